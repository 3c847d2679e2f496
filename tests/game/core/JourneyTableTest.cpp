/*
 * Pins the lookup tables of a journey at their thresholds and beyond their ends.
 */
#include <gtest/gtest.h>

#include "game/core/JourneyTable.h"

namespace {

TEST(JourneyTableTest, StarsByLevelAndFedCustomers) {
    // Rows sit on both sides of a threshold: at level 4, 2 fed customers give no star, 3 give one,
    // 6 give two and 12 give three.
    struct Case {
        int level, fed, stars;
    } cases[] = {
        {0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 2}, {0, 4, 3},  {1, 2, 1},  {1, 3, 2},
        {1, 6, 3}, {2, 1, 0}, {2, 2, 1}, {2, 5, 2}, {2, 8, 3},  {3, 9, 2},  {3, 10, 3},
        {4, 2, 0}, {4, 3, 1}, {4, 5, 1}, {4, 6, 2}, {4, 11, 2}, {4, 12, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", fed " << c.fed);
        EXPECT_EQ(JourneyTable::getStars(c.level, c.fed), c.stars);
    }
}

TEST(JourneyTableTest, GuestsBonusesAndGoldOutsideTheTablesAreSafe) {
    EXPECT_EQ(JourneyTable::getGuestCount(0), 4);
    EXPECT_EQ(JourneyTable::getGuestCount(4), 12);
    // Guest counts outside the levels hold to the nearest end, 12 for level 9 and 4 for level -1,
    // whereas the bonus and gold lookups below answer 0.
    EXPECT_EQ(JourneyTable::getGuestCount(9), 12);
    EXPECT_EQ(JourneyTable::getGuestCount(-1), 4);
    EXPECT_EQ(JourneyTable::getStarBonus(0), 0);
    EXPECT_EQ(JourneyTable::getStarBonus(2), 50);
    EXPECT_EQ(JourneyTable::getStarBonus(3), 100);
    EXPECT_EQ(JourneyTable::getStarBonus(4), 0);
    EXPECT_EQ(JourneyTable::getGoldPerGuest(4), 5);
    EXPECT_EQ(JourneyTable::getGoldPerGuest(0), 0);
    EXPECT_EQ(JourneyTable::getGoldPerGuest(10), 0);
    EXPECT_EQ(JourneyTable::getDailyBonus(7), 500);
    EXPECT_EQ(JourneyTable::getDailyBonus(8), 0);
}

}  // namespace
