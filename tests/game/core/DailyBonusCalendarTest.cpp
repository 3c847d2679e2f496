/*
 * Runs the daily bonus on chosen dates and checks which day of the seven-day week is paid and how
 * much gold it brings. The helper measures gold as a difference, so the total may grow from call
 * to call. The last paid date and day are kept between calls, so the order of the dates within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/UserDefault.h"
#include "game/core/DailyBonusCalendar.h"
#include "game/core/Gold.h"
#include "tests/game/core/support/CoreFixture.h"

namespace {

class DailyBonusCalendarTest : public yumbly::test::CoreFixture {
protected:
    // Pays the bonus on a date; answers the day paid and the gold it brought.
    std::pair<int, int> payOn(const std::string& date) {
        setDate(date);
        const int before = Gold::getTotalGold();
        const int day = DailyBonusCalendar::checkDays();
        return {day, Gold::getTotalGold() - before};
    }
};

TEST_F(DailyBonusCalendarTest, ConsecutiveDatesWalkTheWeekAndStartAgain) {
    const int expected[][2] = {{1, 15}, {2, 25}, {3, 30}, {4, 50}, {5, 100}, {6, 200}, {7, 500}, {1, 15}};
    for (int i = 0; i < 8; ++i) {
        // Pads the day to two digits: i = 0 gives 20260501 and i = 7 gives 20260508.
        const std::string date = "202605" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        SCOPED_TRACE(date);
        EXPECT_EQ(payOn(date), std::make_pair(expected[i][0], expected[i][1]));
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("lastDay"), date);
        EXPECT_EQ(DailyBonusCalendar::getDays(), expected[i][0]);
    }
}

TEST_F(DailyBonusCalendarTest, FirstStartSameDateGapsAndMonthEnds) {
    EXPECT_EQ(payOn("20260530"), std::make_pair(1, 15)) << "first start";
    EXPECT_EQ(payOn("20260530"), std::make_pair(0, 0)) << "twice on one date";
    EXPECT_EQ(payOn("20260531"), std::make_pair(2, 25));
    EXPECT_EQ(payOn("20260601"), std::make_pair(1, 15)) << "a month end counts as a gap";
    EXPECT_EQ(payOn("20260602"), std::make_pair(2, 25));
    EXPECT_EQ(payOn("20260604"), std::make_pair(1, 15)) << "a missed day";
    // The last paid date is 20260604 here, so an earlier date answers day 0 and leaves the gold
    // alone.
    EXPECT_EQ(payOn("20260603"), std::make_pair(0, 0)) << "the clock went back";
    EXPECT_EQ(payOn("20261231"), std::make_pair(1, 15));
    EXPECT_EQ(payOn("20270101"), std::make_pair(1, 15)) << "a year end";
}

TEST_F(DailyBonusCalendarTest, DamagedSettingsRestartTheWeek) {
    struct Case {
        const char* lastDay;
        int days;
        int expected;
    } cases[] = {
        {"garbage", 3, 1}, {"20260501", 0, 1}, {"20260501", -4, 1}, {"20260501", 40, 1}, {"20260501", 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastDay + std::string(" ") + std::to_string(c.days));
        // Asks for the next day without paying. A saved day of 6 leads to 7, while 0, -4 and 40
        // lie outside the week and lead to 1.
        EXPECT_EQ(DailyBonusCalendar::nextDay(c.lastDay, "20260502", c.days), c.expected);
    }
}

}  // namespace
