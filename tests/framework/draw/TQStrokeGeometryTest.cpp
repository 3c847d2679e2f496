/*
 * Checks the stroke geometry functions with points whose results can be worked out by hand: step
 * counts for curves, smoothing and control points at a turn, removal of repeats and reduction to
 * key points. Each function is called directly, with no shared state or fixture. line and join
 * build the longer strokes for the key point table.
 */
#include <gtest/gtest.h>

#include "framework/draw/TQStrokeGeometry.h"

namespace {

using eng::Vec2;
using tqstroke::Points;

TEST(TQStrokeGeometryTest, BezierSamplesAQuarterOfItsPolygonAndNeverNone) {
    // The control polygon is 10 + 10 + 20 = 40 long, and a quarter of that is 10.
    EXPECT_EQ(tqstroke::bezierSteps({0, 0}, {10, 0}, {20, 0}, {40, 0}), 10);
    EXPECT_EQ(tqstroke::bezierSteps({5, 5}, {5, 5}, {5, 5}, {5, 5}), 1) << "a curve of no length still has a step";
    EXPECT_EQ(tqstroke::bezierSteps({0, 0}, {1, 0}, {2, 0}, {3, 0}), 1);
}

TEST(TQStrokeGeometryTest, SmoothingFollowsTheTurn) {
    // The second leg climbs 1 in 10, a turn of about 6 degrees.
    EXPECT_FLOAT_EQ(tqstroke::autoSmoothing({0, 0}, {10, 0}, {20, 1}), 0.f) << "under 15 degrees";
    // A turn of 90 degrees gives 75 / 90 / 3 = 0.278; sharper turns stop at 1/3.
    EXPECT_FLOAT_EQ(tqstroke::autoSmoothing({0, 0}, {10, 0}, {10, 10}), (90.f - 15.f) / 90.f / 3.f);
    EXPECT_FLOAT_EQ(tqstroke::autoSmoothing({0, 0}, {10, 0}, {0, 1}), 1.f / 3.f) << "a turn back";
    Vec2 before, after;
    tqstroke::controlPoints({0, 0}, {10, 0}, {30, 0}, 0.3f, before, after);
    // t = 0.3 * 10 / 30 = 0.1 of (a - c) = (-30, 0) before b, the remaining 0.2 after.
    EXPECT_NEAR(before.x, 7.f, 1e-4f);
    EXPECT_NEAR(after.x, 16.f, 1e-4f);
}

TEST(TQStrokeGeometryTest, RepeatedPointsAreDropped) {
    Points out;
    tqstroke::dropRepeats({{1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {1, 1}}, out);
    // The last (1, 1) stays, because only neighbouring equals count as repeats.
    EXPECT_EQ(out, (Points{{1, 1}, {2, 2}, {1, 1}}));
}

struct KeyCase {
    const char* name;
    Points stroke;
    Points keys;
};

Points line(Vec2 from, Vec2 step, int count) {
    Points points;
    for (int i = 0; i < count; ++i) points.push_back(from + step * static_cast<float>(i));
    return points;
}

Points join(Points a, const Points& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(TQStrokeGeometryTest, KeyPointsKeepTheEndsAndTheSharpestTurns) {
    const std::vector<KeyCase> cases = {
        {"two points", {{0, 0}, {5, 5}}, {{0, 0}, {5, 5}}},
        {"straight", line({0, 0}, {6, 0}, 10), {{0, 0}, {54, 0}}},
        {"corner", join(line({0, 0}, {6, 0}, 6), line({30, 6}, {0, 6}, 5)), {{0, 0}, {30, 0}, {30, 30}}},
        // The turn comes at the second last point: its corner needs the last point, no further.
        {"turn at the end", join(line({0, 0}, {6, 0}, 6), {{30, 12}}), {{0, 0}, {30, 0}, {30, 12}}},
    };
    for (const KeyCase& c : cases) {
        Points keys;
        tqstroke::keyPoints(c.stroke, keys);
        EXPECT_EQ(keys, c.keys) << c.name;
    }
}

}  // namespace
