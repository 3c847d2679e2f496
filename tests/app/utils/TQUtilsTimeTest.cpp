/*
 * Tests the clock, date, click throttle and random helpers with time under the test's control.
 * SetUp fixes the engine clock at kStart, at() moves it to an offset from there, and TearDown
 * returns to wall time so other tests are not left with a frozen clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "app/utils/TQUtils.h"
#include "engine/base/Clock.h"

namespace {

class TQUtilsTimeTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Clock::useManual(kStart); }
    void TearDown() override { eng::Clock::useWall(); }
    static void at(int64_t offset) { eng::Clock::useManual(kStart + offset); }

    static constexpr int64_t kStart = 1'777'629'600'000;  // 2026-05-01 10:00:00 UTC
};

TEST_F(TQUtilsTimeTest, MillisecondFollowsTheEngineClock) {
    EXPECT_EQ(TQUtils::millisecond(), kStart);
    // The clock moves by a fraction, but the result is whole milliseconds: 16.6 counts as 16.
    eng::Clock::advanceMillis(16.6);
    EXPECT_EQ(TQUtils::millisecond(), kStart + 16);
}

TEST_F(TQUtilsTimeTest, DatesAreLocalTimeOfTheClock) {
    // Local time depends on the zone of the machine, so it is set to UTC, and tzset() makes the C
    // library take it up.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(TQUtils::getSystemYMD(), "20260501");
    // Fourteen hours after 10:00 is midnight, so the date moves on to 2 May and the time is
    // 00:05:09.
    at(14 * 3600 * 1000 + 5 * 60 * 1000 + 9 * 1000);
    EXPECT_EQ(TQUtils::getSystemYMDHMS(), "20260502000509");
}

TEST_F(TQUtilsTimeTest, ClickThrottleAcceptsOnlyAfterTheInterval) {
    struct Step {
        int64_t at;
        bool accepted;
    };
    // A refused click does not move the window: 1001 counts from 0, not from 500. A clock set back
    // (2002 -> 1500) opens the window at once and counts on from there.
    const Step steps[] = {{0, true},    {500, false}, {1000, false}, {1001, true}, {2001, false},
                          {2002, true}, {1500, true}, {2400, false}, {2501, true}};
    for (const Step& step : steps) {
        at(step.at);
        EXPECT_EQ(TQUtils::canClick("throttle", 1000), step.accepted) << "at " << step.at;
    }
}

TEST_F(TQUtilsTimeTest, ClickThrottleKeepsOneWindowPerKey) {
    at(100'000);
    EXPECT_TRUE(TQUtils::canClick(1000));
    EXPECT_TRUE(TQUtils::canClick("playClick", 3000));
    // 1500 ms have passed: more than the 1000 of the window without a key, less than the 3000 of
    // "playClick".
    at(101'500);
    EXPECT_TRUE(TQUtils::canClick(1000));
    EXPECT_FALSE(TQUtils::canClick("playClick", 3000));
}

TEST_F(TQUtilsTimeTest, RandomIntOfZeroDrawsNothing) {
    TQUtils::randomize(7);
    int first = TQUtils::randomInt(1000);
    int second = TQUtils::randomInt(1000);
    TQUtils::randomize(7);
    EXPECT_EQ(TQUtils::randomInt(1000), first);
    // Sits between two draws of the replayed sequence; had it used up a number, the next line
    // would not get second.
    EXPECT_EQ(TQUtils::randomInt(0), 0);
    EXPECT_EQ(TQUtils::randomInt(1000), second);
}

TEST_F(TQUtilsTimeTest, RandomIntStaysInRange) {
    TQUtils::randomize(42);
    bool seen[3] = {};
    for (int i = 0; i < 300; ++i) {
        int value = TQUtils::randomInt(3);
        // These must be fatal checks, because value is used as an index into seen just below.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        seen[value] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

}  // namespace
