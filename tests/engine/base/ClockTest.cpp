/*
 * Checks that the manual clock moves only by the time it is given and that the wall clock ignores
 * such advances.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"

namespace {

TEST(ClockTest, ManualClockAccumulatesFractionalFrames) {
    eng::Clock::useManual(1000);
    // A step is 16.67 ms. Cutting each to whole milliseconds would lose 40 ms and end at 1960.
    for (int i = 0; i < 60; ++i) eng::Clock::advanceSeconds(1.0 / 60.0);
    EXPECT_EQ(eng::Clock::nowMillis(), 2000);
    int64_t seconds, micros;
    eng::Clock::now(seconds, micros);
    EXPECT_EQ(seconds * 1000 + micros / 1000, eng::Clock::nowMillis());
    // The clock's mode is shared by the whole process, so it is put back for other tests.
    eng::Clock::useWall();
}

TEST(ClockTest, WallClockIsNotMovedByAdvance) {
    eng::Clock::useWall();
    int64_t before = eng::Clock::nowMillis();
    eng::Clock::advanceSeconds(3600);
    EXPECT_LT(eng::Clock::nowMillis() - before, 3600 * 1000);
}

}  // namespace
