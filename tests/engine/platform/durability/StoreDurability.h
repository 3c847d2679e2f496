#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/platform/durability/PowerCutFileOperations.h"

// Proofs that the settings store neither loses nor tears a value when its writer is killed in
// the middle of a flush, when one file call of a flush fails, or when the power goes. Shared by the test, which runs
// short versions, and the long runs (store_durability_long).

// Writers killed with SIGKILL at random points of a flush, one per round, each starting from
// what the one before left: a kill at a chosen call of a chosen flush (a write dies halfway
// through its bytes), or from outside after a random stretch of work once that call began.
struct KillRunFigures {
    int rounds = 0;
    int flushesConfirmed = 0;            // flushes the writers reported done
    std::map<std::string, int> killsAt;  // "<call>, killed itself" / "<call> began, killed from outside"
    int readLastReported = 0;            // read back: the last flush reported done
    int readUnreported = 0;              // read back: a flush finished but killed before reporting it
    int lost = 0;                        // read back older than a flush reported done
    int torn = 0;                        // moved aside, empty, a key at its default or from another flush
    std::string firstProblem;
};
KillRunFigures runKillRounds(const std::string& folder, int rounds, size_t valueSize, unsigned seed);

// One flush per call number N = 1, 2, ... whose Nth file call fails, until a flush makes fewer
// calls than N. After each: the file holds the flush before or the failed one whole, the failure
// was answered false and logged in one line, and the changes are written at the next chance (the
// next change's flush, a flush again, or the store's end, taken in turn).
struct FaultRunFigures {
    std::vector<std::string> callsOfAFlush;  // named in order, from the flush that failed nowhere
    int failuresInjected = 0;
    std::map<std::string, int> failuresAt;          // by kind of call
    std::map<std::string, std::string> sampleLine;  // the line logged, by kind of call
    int readOld = 0;                                // read back after a failure: the flush before
    int readNew = 0;  // the failed one (its new values in place, but not yet sure to survive a power cut)
    int lost = 0;
    int torn = 0;
    int reportedAsSuccess = 0;
    int notLoggedOnce = 0;
    int notRetried = 0;
    std::string firstProblem;
};
FaultRunFigures runFaultInjection(const std::string& folder, size_t valueSize);

// One flush judged at every point between two of its file calls by what a power cut there could
// leave (PowerCutFileOperations): never torn bytes or no file, and once the flush is reported
// done, only the new values.
struct PowerCutFigures {
    PowerCutFileOperations::Tally tally;
    bool reportedDone = false;
    bool onlyNewWhenDone = false;
};
PowerCutFigures runPowerCutCheck(const std::string& folder, size_t valueSize);
