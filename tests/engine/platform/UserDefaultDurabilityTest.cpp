/*
 * Runs the shared durability helpers with small settings and checks the figures they return. The
 * three tests stop a flush in different ways: by killing the writer, by making one file call fail,
 * and by simulating a power cut between calls.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/engine/platform/durability/StoreDurability.h"
#include "tests/support/TempFolder.h"

// Short versions of the long runs (scripts/durability-long).
namespace {

TEST(UserDefaultDurabilityTest, WritersKilledAtRandomPointsOfAFlushLeaveTheOldOrTheNewValuesWhole) {
    TempFolder temp;
    const unsigned seed = std::random_device()();
    // Values of 48 KB take a dozen write calls, so kills land inside the writing too.
    KillRunFigures figures = runKillRounds(temp.path(), 50, 48 * 1024, seed);
    EXPECT_EQ(figures.rounds, 50);
    EXPECT_EQ(figures.lost, 0) << figures.firstProblem;
    EXPECT_EQ(figures.torn, 0) << figures.firstProblem;
    // Without a confirmed flush, a loss count of zero would prove nothing.
    EXPECT_GT(figures.flushesConfirmed, 0) << "seed " << seed;
}

TEST(UserDefaultDurabilityTest, AFlushWhoseNthFileCallFailsIsReportedLoggedAndWrittenAtTheNextChance) {
    // The small size should fit one write call, while the large one exceeds 4096 bytes and must
    // take at least two.
    for (size_t valueSize : {size_t{16}, size_t{20000}}) {
        SCOPED_TRACE("values of " + std::to_string(valueSize) + " bytes");
        TempFolder temp;
        FaultRunFigures figures = runFaultInjection(temp.path(), valueSize);
        // Only data synced before the rename, and a folder synced after it, survive a power cut.
        const int writes = figures.failuresAt["write"];
        EXPECT_GE(writes, valueSize > 4096 ? 2 : 1);
        std::vector<std::string> order{"open temporary"};
        order.insert(order.end(), static_cast<size_t>(writes), "write");
        order.insert(order.end(), {"fsync temporary", "close temporary", "rename", "open folder",
                                   "fsync folder", "close folder"});
        // With two writes the order has nine calls: the open, both writes and six more that finish
        // the flush.
        EXPECT_EQ(figures.callsOfAFlush, order);
        EXPECT_EQ(figures.failuresInjected, static_cast<int>(order.size()));
        EXPECT_EQ(figures.lost + figures.torn, 0) << figures.firstProblem;
        // This covers the folder calls after the rename too, where the new file is already in
        // place but the flush must still report failure.
        EXPECT_EQ(figures.reportedAsSuccess, 0) << figures.firstProblem;
        EXPECT_EQ(figures.notLoggedOnce, 0) << figures.firstProblem;
        EXPECT_EQ(figures.notRetried, 0) << figures.firstProblem;
    }
}

TEST(UserDefaultDurabilityTest, APowerCutBetweenAnyTwoFileCallsOfAFlushLeavesTheOldOrTheNewValuesWhole) {
    for (size_t valueSize : {size_t{16}, size_t{20000}}) {
        SCOPED_TRACE("values of " + std::to_string(valueSize) + " bytes");
        TempFolder temp;
        PowerCutFigures figures = runPowerCutCheck(temp.path(), valueSize);
        EXPECT_EQ(figures.tally.torn, 0);
        EXPECT_EQ(figures.tally.gone, 0);
        // Both outcomes have to occur, which shows that the simulated cuts fell before and after
        // the switch to the new file.
        EXPECT_GT(figures.tally.leaveOld, 0);
        EXPECT_GT(figures.tally.leaveNew, 0);
        EXPECT_TRUE(figures.reportedDone);
        EXPECT_TRUE(figures.onlyNewWhenDone)
            << "a flush reported done could still come back old after a power cut";
    }
}

}  // namespace
