/*
 * Checks the arithmetic behind the train's glide: where a released train comes to rest, how a
 * saved position is brought back between the two ends, and how far a landscape layer moves along
 * with the train. The functions are called with plain numbers and no train is built, so the tests
 * share no state and can run in any order.
 */
#include "game/home/WelcomeTrainGlide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Glide = WelcomeTrainGlide;

TEST(WelcomeTrainGlideTest, ReleaseTargets) {
    struct Case {
        const char* what;
        float x, dxWorld, dxLayout;
        int64_t ms;
        float expected;
    };
    // A flick throws the layout distance times 200 / ms, divided in whole numbers: 200 / 100 = 2,
    // so 1000 - 80 * 2 = 840. The 0 ms case also guards that division.
    const Case cases[] = {
        {"a 100 ms flick of 80 to the left throws twice as far", 1000, -80, -80, 100, 840},
        {"... and stops at the end of the train", -50, -80, -80, 100, Glide::kRestMinX},
        {"a flick of 40 ms throws five times as far", 2000, 40, 40, 40, 2200},
        {"201 ms: 200 / 201 is 0 in whole milliseconds", 1000, -80, -80, 201, 1000},
        {"250 ms adds nothing", 1000, -80, -80, 250, 1000},
        {"300 ms is no flick", 1000, -80, -80, 300, 1000},
        {"30 points is too short to be a flick", 1000, 30, 30, 50, 1000},
        {"on 16:9 the layout distance is thrown, the screen distance decides", 1000, -60, -80, 100, 840},
        {"0 ms is no flick", 1000, -80, -80, 0, 1000},
        {"a clock that went back is no flick", 1000, -80, -80, -5, 1000},
        {"a drag that ends at 3450 springs back to 3382", 3450, 10, 10, 800, Glide::kRestMaxX},
        {"a drag past the last carriage springs back", -250, -10, -10, 800, Glide::kRestMinX},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Glide::releaseTarget(c.x, c.dxWorld, c.dxLayout, c.ms), c.expected) << c.what;
    }
}

TEST(WelcomeTrainGlideTest, ASavedPositionComesBackWithinTheEnds) {
    EXPECT_FLOAT_EQ(Glide::clampRest(3470.f), Glide::kRestMaxX);
    EXPECT_FLOAT_EQ(Glide::clampRest(-260.f), Glide::kRestMinX);
    EXPECT_FLOAT_EQ(Glide::clampRest(1200.f), 1200.f);
    // NaN compares false with both ends, so plain bounds checks could let it through; it has to
    // land on kRestMaxX.
    EXPECT_FLOAT_EQ(Glide::clampRest(std::numeric_limits<float>::quiet_NaN()), Glide::kRestMaxX);
}

TEST(WelcomeTrainGlideTest, TheLandscapeFollowsAtHalfAndOneFifth) {
    // Layers standing at x 0 in the layout: with the train at rest they stand there too.
    const float diff = 0.f - Glide::kRestMaxX;
    EXPECT_FLOAT_EQ(Glide::parallaxX(Glide::kRestMaxX, diff, 0.5f), 0.f);
    // 100 points of train travel become 50 at factor 0.5 and 120 at 1.2.
    EXPECT_FLOAT_EQ(Glide::parallaxX(Glide::kRestMaxX - 100.f, diff, 0.5f), -50.f);
    EXPECT_FLOAT_EQ(Glide::parallaxX(Glide::kRestMaxX - 100.f, diff, 1.2f), -120.f);
}

}  // namespace
