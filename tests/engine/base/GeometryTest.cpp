/*
 * Checks rectangles and affine transforms with small worked cases: which edges count as inside,
 * the order in which transforms combine, inverses and bounding boxes.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"

namespace {

using eng::AffineTransform;
using eng::Rect;
using eng::Vec2;

TEST(GeometryTest, RectContainsItsEdgesAndIntersectsWhenTouching) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    // r spans x from 10 to 40 and y from 20 to 60, so the two share only the corner (40, 60), and
    // that is enough.
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 60, 5, 5)));
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 40, 60));
}

TEST(GeometryTest, TransformRoundTripsThroughItsInverse) {
    AffineTransform t = AffineTransform::identity().translate(100, 50).rotate(0.7f).scale(2.f, 0.5f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{3, -4}, Vec2{-250, 1000}}) {
        Vec2 back = t.invert().apply(t.apply(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

TEST(GeometryTest, ConcatAppliesLeftOperandFirst) {
    AffineTransform scale = AffineTransform::identity().scale(2, 2);
    AffineTransform move = AffineTransform::translation(10, 0);
    // Scaling first takes (1, 1) to (2, 2) and then (12, 2). Moving first gives (11, 1) and then
    // (22, 2).
    EXPECT_EQ(scale.concat(move).apply(Vec2{1, 1}), Vec2(12, 2));
    EXPECT_EQ(move.concat(scale).apply(Vec2{1, 1}), Vec2(22, 2));
}

TEST(GeometryTest, TransformedRectIsTheBoundingBoxOfItsCorners) {
    // A quarter turn takes (x, y) to (-y, x), so the 10 by 20 rectangle covers x from -20 to 0 and
    // y from 0 to 10.
    AffineTransform quarterTurn = AffineTransform::identity().rotate(eng::degreesToRadians(90));
    Rect box = quarterTurn.apply(Rect(0, 0, 10, 20));
    EXPECT_NEAR(box.getMinX(), -20, 1e-4);
    EXPECT_NEAR(box.getMaxX(), 0, 1e-4);
    EXPECT_NEAR(box.size.height, 10, 1e-4);
}

}  // namespace
