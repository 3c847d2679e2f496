/*
 * Starts the locked test station twice on one data folder and searches the scene dumps for the
 * lock and the store. The first run plays the purchase and the second only restarts, so the second
 * dump shows whether the purchase outlived the process. Both runs get the same settings on the
 * command line through play().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

std::string readShot(const char* name) {
    // A file that cannot be opened reads as an empty string, which the callers have to rule out
    // themselves.
    std::ifstream in(std::string(SHOTS_DIR) + "/" + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProgramRun play(const TempFolder& folder, const char* scriptPath, const char* name) {
    const std::string script = folder.write(name, journeyScriptWithShotsIn(scriptPath, SHOTS_DIR));
    return ProgramRun::run({TESTSTATION_BINARY, "--headless", "--strict", "--scene", "LockedTestStation", "--script",
                            script, "--set", "learn2=false", "--set", "gold=5000"},
                           {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / (std::string(name) + ".log"));
}

// Bought once, the carriage stays open: the purchase is in the settings the next start reads.
TEST(LockedStationTest, TheStoreOpensByItselfAndBuyingTheCarriageLiftsTheLockForGood) {
    TempFolder folder;
    std::filesystem::create_directories(SHOTS_DIR);
    ProgramRun first = play(folder, LOCK_SCRIPT, "lock.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string unlocked = readShot("lock-4-unlocked.json");
    // Without this a missing dump would pass the two checks below, as nothing is ever found in an
    // empty string.
    ASSERT_FALSE(unlocked.empty());
    EXPECT_EQ(unlocked.find("\"trainLocked\""), std::string::npos);
    EXPECT_EQ(unlocked.find("\"class\": \"Store\""), std::string::npos);

    ProgramRun restart = play(folder, UNLOCKED_SCRIPT, "unlocked.txt");
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    const std::string reopened = readShot("lock-5-restart.json");
    ASSERT_FALSE(reopened.empty());
    EXPECT_EQ(reopened.find("\"trainLocked\""), std::string::npos);
    EXPECT_EQ(reopened.find("\"class\": \"Store\""), std::string::npos);
    // The two checks before this one only prove absence; this one proves that the dump shows the
    // station at all.
    EXPECT_NE(reopened.find("\"class\": \"TestStation\""), std::string::npos);
}

}  // namespace
