/*
 * Checks the angle helpers against known directions, and the array helpers for independent copies
 * and clean-up. The angle tests are tables of inputs and expected values, compared with a small
 * tolerance where rounding can occur.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "app/utils/TQUtils.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(TQUtilsAnglesTest, DirectionFromBToAIsInZeroToTwoPi) {
    struct Case {
        eng::Vec2 a;
        float expected;
    };
    const Case cases[] = {
        {{1, 0}, 0.f},  {{1, 1}, kPi / 4},       {{0, 1}, kPi / 2},      {{-1, 1}, 3 * kPi / 4},
        {{-1, 0}, kPi}, {{-1, -1}, 5 * kPi / 4}, {{0, -1}, 3 * kPi / 2}, {{1, -1}, 7 * kPi / 4},
    };
    for (const Case& c : cases) {
        // With b at the origin, a itself is the direction, and the table goes round the circle in
        // steps of 45 degrees.
        EXPECT_NEAR(TQUtils::twoPointRadianNormal(c.a, {0, 0}), c.expected, 1e-5f) << c.a.x << "," << c.a.y;
    }
}

TEST(TQUtilsAnglesTest, RawRadianHandlesAxisCases) {
    EXPECT_FLOAT_EQ(TQUtils::twoPointRadian({5, 2}, {1, 2}), 0.f);
    EXPECT_FLOAT_EQ(TQUtils::twoPointRadian({1, -4}, {1, 2}), kPi / 2);
    // Both differences are -1, so their quotient is 1 and the raw angle is pi/4; the normalised
    // helper gives 5 * pi/4 for the same points.
    EXPECT_NEAR(TQUtils::twoPointRadian({-1, -1}, {0, 0}), kPi / 4, 1e-6f);
}

TEST(TQUtilsAnglesTest, SubDegreeIsTheUnsignedAngleBetweenDirections) {
    struct Case {
        float a, b, expected;
    };
    // 10 and 350 differ by 340, which is more than half a turn, so the answer is 360 - 340 = 20.
    const Case cases[] = {{10, 350, 20}, {350, 10, 20}, {30, 10, 20},
                          {10, 30, 20},  {0, 180, 180}, {180, 0, 180}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TQUtils::subDegree(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(TQUtilsAnglesTest, DegreeConversions) {
    EXPECT_NEAR(TQUtils::radianToDegree(kPi), 180.f, 1e-4f);
    EXPECT_NEAR(TQUtils::degreeToRadian(90.f), kPi / 2, 1e-6f);
}

TEST(TQUtilsContainersTest, ColourArraysAreDeepCopies) {
    eng::Color4F colours[2] = {{1, 0, 0, 1}, {0, 0, 1, 0.5f}};
    eng::Color4F** copies = TQUtils::cloneColorArray(colours, 2);
    ASSERT_NE(copies, nullptr);
    // Changing the source after cloning would show through if the copies shared its storage.
    colours[1].b = 0.f;
    EXPECT_FLOAT_EQ(copies[1]->b, 1.f);
    EXPECT_FLOAT_EQ(copies[1]->a, 0.5f);
    TQUtils::deleteColorArray(copies, 2);

    auto* points = new std::vector<eng::Vec2*>{new eng::Vec2(1, 2), new eng::Vec2(3, 4)};
    TQUtils::clearCcpArray(*points);
    EXPECT_TRUE(points->empty());
    TQUtils::releaseCcpArray(points);
}

}  // namespace
