/*
 * Checks how Common maps button names to lock numbers, stored flags, train stations and goods
 * names. The lock tests share the settings singleton, and unlocking one name can open another
 * because two names may lead to the same flag. Unknown names get fixed fallback answers instead of
 * an error.
 */
#include <gtest/gtest.h>

#include "app/Common.h"
#include "engine/platform/UserDefault.h"
#include "tests/app/support/AppServicesFixture.h"

namespace {

class CommonLocksTest : public AppServicesFixture {
protected:
    eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }
};

TEST_F(CommonLocksTest, KeysWithoutAnEntryStayLockedAndScrollToTheFarEnd) {
    // Even a stored "unknow" flag (a shared fallback once written by mistake) opens nothing.
    settings()->setBoolForKey(Common::kNoLockFlagKey, true);
    // These are the near misses: an empty name, numbers past the end of the yellow and blue
    // tables, a number with two digits, and a name of neither kind.
    for (const char* key : {"", "yellowButton016", "blueButton008", "yellowButton01", "nothing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Common::getLockStartNo(key), 99999);
        EXPECT_EQ(Common::getLockFlagKey(key), "unknow");
        EXPECT_FALSE(Common::isUnlocked(key));
        EXPECT_FALSE(Common::setUnlocked(key));
    }
    // The failed unlocks above must neither have changed the fallback flag nor have written an
    // entry under the empty name.
    EXPECT_EQ(settings()->getBoolForKey(Common::kNoLockFlagKey), true);
    EXPECT_FALSE(settings()->hasKey(""));
}

TEST_F(CommonLocksTest, UnlockingGoodsOpensTheCarriageLockThatSharesItsFlag) {
    EXPECT_EQ(Common::getLockStartNo("yellowButton005"), 5);
    EXPECT_EQ(Common::getLockStartNo("blueButton006"), 14);
    // blueButton006 starts at 14, the number in yellowButton014, and both use one flag, so
    // unlocking the yellow name opens the blue one.
    EXPECT_EQ(Common::getLockFlagKey("blueButton006"), Common::getLockFlagKey("yellowButton014"));
    EXPECT_FALSE(Common::isUnlocked("blueButton006"));
    ASSERT_TRUE(Common::setUnlocked("yellowButton014"));
    EXPECT_TRUE(Common::isUnlocked("blueButton006"));
    EXPECT_FALSE(Common::isUnlocked("blueButton005"));
    // Set in memory only: the caller flushes it together with the gold it costs.
    EXPECT_EQ(storedInteger("gold", -1), -1);
}

TEST_F(CommonLocksTest, EveryLockedStationNamesAnEntryAndTheOpenOnesNone) {
    // Indexed by station - 1, as stations count from 1. Stations 1 and 3 have no lock.
    const char* const expected[9] = {"",
                                     "blueButton003",
                                     "",
                                     "blueButton007",
                                     "blueButton001",
                                     "blueButton005",
                                     "blueButton006",
                                     "blueButton004",
                                     "blueButton002"};
    for (int station = 1; station <= 9; ++station) {
        SCOPED_TRACE(station);
        const std::string key = Common::getTrainLockKey(station);
        EXPECT_EQ(key, expected[station - 1]);
        if (!key.empty()) {
            EXPECT_NE(Common::getLockStartNo(key), Common::kNoLockStartNo);
        }
    }
    // One below and one above the valid range of 1 to 9.
    EXPECT_EQ(Common::getTrainLockKey(0), "");
    EXPECT_EQ(Common::getTrainLockKey(10), "");
}

TEST_F(CommonLocksTest, GoodsNamesByTheLastThreeDigits) {
    // The prefix does not matter, so a bare "015" works. Numbers 000 and 016 lie outside the
    // table, and "x-01" fails because its last three characters are not all digits.
    const std::pair<const char*, const char*> cases[] = {
        {"yellowButton001", "streetLamp"},
        {"yellowButton008", "fountain"},
        {"yellowButton014", "cottonCandy"},
        {"blueButton015", "iceCream"},
        {"015", "iceCream"},
        {"yellowButton000", "error"},
        {"yellowButton016", "error"},
        {"yellowButton01a", "error"},
        {"01", "error"},
        {"", "error"},
        {"x-01", "error"},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(Common::getGoodsName(key), name) << key;
}

}  // namespace
