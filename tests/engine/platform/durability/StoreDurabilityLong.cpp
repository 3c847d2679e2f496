// store_durability_long [--rounds N] [--seed S]: the settings store's long runs (README, "Long
// runs"). Kills N writers (default 2,000) at random points of a flush, then, for values of several
// sizes, fails every file call of a flush in turn and judges a power cut between any two calls;
// prints the figures and exits 1 when any value was lost or torn, a failure went unreported or
// unlogged, changes were not written later, or a flush reported done could still come back old.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "tests/engine/platform/durability/StoreDurability.h"
#include "tests/support/TempFolder.h"

namespace {

std::string listOf(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [name, count] : counts)
        text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    return text;
}

int usage() {
    std::fprintf(stderr, "usage: store_durability_long [--rounds N] [--seed S]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 2000;
    unsigned seed = std::random_device()();
    // Options come in pairs: a name and a whole number.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return usage();
        char* end = nullptr;
        unsigned long value = std::strtoul(argv[i + 1], &end, 10);
        if (*end != '\0' || end == argv[i + 1]) return usage();
        if (std::strcmp(argv[i], "--rounds") == 0) {
            rounds = static_cast<int>(value);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = static_cast<unsigned>(value);
        } else {
            return usage();
        }
    }

    int problems = 0;
    {
        TempFolder temp;
        const size_t size = 48 * 1024;
        KillRunFigures kills = runKillRounds(temp.path(), rounds, size, seed);
        std::printf("kills: %d rounds (seed %u, values of %zu bytes), %d flushes reported done\n",
                    kills.rounds, seed, size, kills.flushesConfirmed);
        for (const auto& [where, count] : kills.killsAt) std::printf("  at %s: %d\n", where.c_str(), count);
        std::printf(
            "  read back the last flush reported done %d times, a finished one not yet reported %d times\n",
            kills.readLastReported, kills.readUnreported);
        std::printf("  values lost %d, torn %d%s%s\n", kills.lost, kills.torn,
                    kills.firstProblem.empty() ? "" : "; first: ", kills.firstProblem.c_str());
        problems += kills.lost + kills.torn;
    }
    for (size_t size : {size_t{16}, size_t{4096}, size_t{64 * 1024}, size_t{1024 * 1024}}) {
        TempFolder temp;
        FaultRunFigures faults = runFaultInjection(temp.path(), size);
        std::printf("failures, values of %zu bytes: %zu calls a flush, %d failures injected (%s)\n", size,
                    faults.callsOfAFlush.size(), faults.failuresInjected, listOf(faults.failuresAt).c_str());
        std::printf("  read back the values before %d times, the failed flush's %d times\n", faults.readOld,
                    faults.readNew);
        std::printf(
            "  values lost %d, torn %d; reported as success %d, not logged in one line %d, not written later "
            "%d%s%s\n",
            faults.lost, faults.torn, faults.reportedAsSuccess, faults.notLoggedOnce, faults.notRetried,
            faults.firstProblem.empty() ? "" : "; first: ", faults.firstProblem.c_str());
        if (size == 16) {
            for (const auto& [call, line] : faults.sampleLine)
                std::printf("  logged at %s: %s\n", call.c_str(), line.c_str());
        }
        problems +=
            faults.lost + faults.torn + faults.reportedAsSuccess + faults.notLoggedOnce + faults.notRetried;

        TempFolder cutTemp;
        PowerCutFigures cuts = runPowerCutCheck(cutTemp.path(), size);
        const PowerCutFileOperations::Tally& tally = cuts.tally;
        std::printf(
            "  power cut between two calls: %d points, the old values can stay at %d, the new at %d, torn "
            "at %d, no file at %d; reported done: %s, then only the new values can stay: %s\n",
            tally.cutPoints, tally.leaveOld, tally.leaveNew, tally.torn, tally.gone,
            cuts.reportedDone ? "yes" : "no", cuts.onlyNewWhenDone ? "yes" : "no");
        problems += tally.torn + tally.gone + (cuts.reportedDone && cuts.onlyNewWhenDone ? 0 : 1);
    }
    std::printf("store_durability_long: %s\n", problems == 0 ? "no value lost or torn" : "PROBLEMS FOUND");
    return problems == 0 ? 0 : 1;
}
