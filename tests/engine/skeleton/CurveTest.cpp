#include <gtest/gtest.h>

#include "engine/skeleton/Curve.h"

namespace {

using eng::Curve;

float cubic(float t, float c1, float c2) {
    float u = 1.f - t;
    return 3.f * u * u * t * c1 + 3.f * u * t * t * c2 + t * t * t;
}

TEST(CurveTest, LinearAndSteppedCurves) {
    const float samples[] = {0.f, 0.25f, 0.5f, 0.999f, 1.f};
    for (float percent : samples) {
        EXPECT_FLOAT_EQ(Curve::linear().apply(percent), percent);
        EXPECT_FLOAT_EQ(Curve::stepped().apply(percent), percent < 1.f ? 0.f : 1.f);
    }
    EXPECT_FLOAT_EQ(Curve::linear().apply(1.5f), 1.f);
}

TEST(CurveTest, BezierFollowsItsControlPoints) {
    struct Case {
        float cx1, cy1, cx2, cy2;
    };
    const Case cases[] = {{0.25f, 0.f, 0.75f, 1.f},
                          {0.f, 0.f, 1.f, 1.f},
                          {0.9f, 0.1f, 0.1f, 0.9f},
                          {0.5f, 1.5f, 0.5f, -0.5f},
                          {0.f, 1.f, 0.f, 1.f}};
    for (const Case& c : cases) {
        Curve curve = Curve::bezier(c.cx1, c.cy1, c.cx2, c.cy2);
        EXPECT_NEAR(curve.apply(0.f), 0.f, 1e-5f);
        EXPECT_NEAR(curve.apply(1.f), 1.f, 1e-5f);
        // A point of the curve at parameter t has time x(t) and value y(t).
        for (float t = 0.05f; t < 1.f; t += 0.1f) {
            EXPECT_NEAR(curve.apply(cubic(t, c.cx1, c.cx2)), cubic(t, c.cy1, c.cy2), 1e-4f)
                << c.cx1 << " " << c.cy1 << " " << c.cx2 << " " << c.cy2 << " at " << t;
        }
    }
    // Control points on the diagonal make a straight line.
    Curve straight = Curve::bezier(1.f / 3.f, 1.f / 3.f, 2.f / 3.f, 2.f / 3.f);
    EXPECT_NEAR(straight.apply(0.3f), 0.3f, 1e-5f);
    // Ease in and out: slow at the ends, symmetric about the middle.
    Curve ease = Curve::bezier(0.25f, 0.f, 0.75f, 1.f);
    EXPECT_NEAR(ease.apply(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(ease.apply(0.1f), 0.1f);
}

}  // namespace
