/*
 * Flushes numbered generations of values through the settings store, disturbs the flushes and
 * reads the file back. All values of a generation derive from its number, so readGeneration can
 * tell an old, a new and a mixed file apart. The kill rounds compare that number with what a
 * forked writer reported through a pipe, the fault run fails one call after another in this
 * process, and the power cut check leaves the judging to a model. Rounds share one file, each
 * building on what the last one left.
 */
#include "tests/engine/platform/durability/StoreDurability.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "engine/platform/UserDefault.h"
#include "tests/engine/platform/durability/FaultyFileOperations.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::UserDefault;
using Call = FaultyFileOperations::Call;
using Action = FaultyFileOperations::Action;

// Small enough that a value of a few kilobytes takes several write calls.
constexpr size_t kWriteChunk = 4096;

std::string textOf(int n, size_t size) {
    // For n = 7 and size 16 this gives "7:" and fourteen times 'h'. The number in front tells
    // apart generations whose letters coincide, such as 1 and 27, and the max below keeps it whole
    // when size is smaller.
    std::string text = std::to_string(n) + ":";
    text.resize(std::max(size, text.size()), static_cast<char>('a' + n % 26));
    return text;
}

// Carries what the file format must escape.
std::string nameOf(int n) {
    return "<&\"\t\n" + std::to_string(n);
}

// Every key derived from `n`.
void storeGeneration(UserDefault& store, int n, size_t valueSize) {
    // readGeneration recomputes these values, so the two must change together. For n = 3, half is
    // 1.5 and odd is true.
    store.setIntegerForKey("counter", n);
    store.setStringForKey("text", textOf(n, valueSize));
    store.setDoubleForKey("half", n / 2.0);
    store.setBoolForKey("odd", n % 2 == 1);
    store.setStringForKey("name", nameOf(n));
}

// The flush number the store at `path` holds (0: never flushed), or -1 with `problem` said. Read
// as the game reads it at start, stale temporary file removed.
int readGeneration(const std::string& path, size_t valueSize, std::string& problem) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Asked before the store opens the path, so that it describes what the writer left.
    bool exists = fs::exists(path, error);
    if (exists && fs::file_size(path, error) == 0) {
        problem = "empty file";
        return -1;
    }
    UserDefault store(path);
    if (fs::exists(path + ".corrupt", error)) {
        problem = "file unreadable, moved aside";
        return -1;
    }
    // No flush stores a negative counter, so -1 means the key is missing. That is fine only when
    // there was no file to begin with.
    int n = store.getIntegerForKey("counter", -1);
    if (n < 0) {
        if (!exists) return 0;
        problem = "counter missing, read as the default";
        return -1;
    }
    // Defaults that no flush stores, so a missing key shows too.
    const std::pair<const char*, bool> keys[] = {
        {"text", store.getStringForKey("text", "-") == textOf(n, valueSize)},
        {"half", store.getDoubleForKey("half", -1.0) == n / 2.0},
        {"odd", store.getBoolForKey("odd", n % 2 == 0) == (n % 2 == 1)},
        {"name", store.getStringForKey("name", "-") == nameOf(n)},
    };
    // The counter says which flush the file claims to hold; any other key that disagrees means a
    // mixed or incomplete file. The default for odd is the opposite of the expected value, so a
    // missing key fails there too.
    for (const auto& [key, matches] : keys) {
        if (matches) continue;
        problem = std::string("key ") + key + " not from flush " + std::to_string(n) + " like the counter";
        return -1;
    }
    return n;
}

void noteProblem(std::string& first, const std::string& problem) {
    // Later problems show only in the counts.
    if (first.empty()) first = problem;
}

// Sets and flushes one generation after another from what the file holds, reporting each
// finished flush's number to `reportFd`, until killed.
[[noreturn]] void writeForever(const std::string& path, size_t valueSize, FaultyFileOperations& files,
                               int reportFd) {
    UserDefault store(path, files);
    // Numbering goes on from the file: a store holding 5 gets 6 next, an empty one gets 1.
    for (int n = store.getIntegerForKey("counter", 0) + 1;; ++n) {
        storeGeneration(store, n, valueSize);
        // _exit ends the forked child without running destructors or writing out stdio buffers
        // copied from the parent. The caller sees an exit code instead of SIGKILL and counts the
        // round as a problem.
        if (!store.flush()) _exit(2);
        // Sent only after flush answered true, so a number in the pipe stands for a finished
        // flush. A kill between the two leaves the file one ahead of the reports.
        if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
    }
}

// Each call's name with what it acts on: the temporary file until the rename, the folder after.
std::vector<std::string> namesOf(const std::vector<Call>& calls) {
    std::vector<std::string> names;
    bool renamed = false;
    for (Call call : calls) {
        std::string name = FaultyFileOperations::getCallName(call);
        if (call != Call::Write && call != Call::Rename) name += renamed ? " folder" : " temporary";
        // Updated after the name is built, so the suffix changes from the call after the rename.
        // Open, Write, Rename, Open become "open temporary", "write", "rename", "open folder".
        renamed = renamed || call == Call::Rename;
        names.push_back(std::move(name));
    }
    return names;
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Flushes generation `n` into a fresh store beside the one under test, through `files`;
// answers the file it wrote.
std::string flushInScratch(const std::string& folder, int n, size_t valueSize, eng::FileOperations& files) {
    std::string scratch = folder + "/scratch";
    std::filesystem::create_directories(scratch);
    std::string path = scratch + "/" + UserDefault::kFileName;
    {
        // The inner scope ends the store before its file is read and the scratch folder removed.
        UserDefault store(path, files);
        storeGeneration(store, n, valueSize);
        store.flush();
    }
    std::string contents = contentsOf(path);
    std::filesystem::remove_all(scratch);
    return contents;
}

// The calls one flush of `valueSize` makes, named in order.
std::vector<std::string> callsOfOneFlush(const std::string& folder, size_t valueSize) {
    FaultyFileOperations files(kWriteChunk);
    // Nothing is armed on these files, so the flush runs undisturbed and only its calls are
    // recorded.
    flushInScratch(folder, 1, valueSize, files);
    return namesOf(files.getCalls());
}

// Runs one writer until it dies; answers its end status and raises `confirmed` to the last
// flush it reported done.
int killOneWriter(const std::string& path, size_t valueSize, long callNumber, Action action, int spin,
                  int& confirmed) {
    int report[2];
    if (::pipe(report) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        FaultyFileOperations files(kWriteChunk);
        // Armed before the store is opened, so file calls made while opening would count towards
        // callNumber as well.
        files.actAt(callNumber, action, report[1]);
        writeForever(path, valueSize, files, report[1]);
    }
    ::close(report[1]);
    // The parent had to close its own write end first; with it open, read would wait forever once
    // the writer is dead.
    int message = 0;
    // Reports come until the writer is dead and its end of the pipe closed.
    while (pid > 0 && ::read(report[0], &message, sizeof message) == sizeof message) {
        // A positive message is a finished flush; zero says that the chosen call is about to
        // begin.
        if (message > 0) {
            confirmed = std::max(confirmed, message);
            continue;
        }
        // Volatile keeps the compiler from dropping the empty loop. The writer runs on meanwhile,
        // so the kill lands at a varying point, and the outer loop then reads what it still
        // reported.
        volatile int left = spin;
        while (left > 0) left = left - 1;
        ::kill(pid, SIGKILL);
    }
    ::close(report[0]);
    // Stays -1 when fork or waitpid fails, which the caller does not take for a death by SIGKILL.
    int status = -1;
    if (pid > 0 && ::waitpid(pid, &status, 0) != pid) status = -1;
    return status;
}

}  // namespace

KillRunFigures runKillRounds(const std::string& folder, int rounds, size_t valueSize, unsigned seed) {
    KillRunFigures figures;
    const std::string path = folder + "/" + UserDefault::kFileName;
    // Measured first, since the number of calls in a flush sets the range of the random call and
    // their names label the kills.
    const std::vector<std::string> calls = callsOfOneFlush(folder, valueSize);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> flushesFirst(0, 2);
    std::uniform_int_distribution<long> callInFlush(1, static_cast<long>(calls.size()));
    std::uniform_int_distribution<int> spin(0, 200000);
    std::bernoulli_distribution itself(0.5);

    int confirmed = 0;
    for (int round = 0; round < rounds; ++round) {
        long call = callInFlush(random);
        Action action = itself(random) ? Action::Die : Action::Tell;
        // With 9 calls a flush, 2 flushes first and call 3 give 21, the third call of the third
        // flush. This holds while each flush makes as many calls as the measured one.
        long callNumber = flushesFirst(random) * static_cast<long>(calls.size()) + call;
        const std::string& callName = calls[static_cast<size_t>(call - 1)];
        figures.killsAt[callName +
                        (action == Action::Die ? ", killed itself" : " began, killed from outside")]++;

        int before = confirmed;
        // The spin is drawn even when the writer kills itself, so every round takes the same kinds
        // of draws. The call raises confirmed, and the difference from before is the number of
        // flushes this writer reported.
        int status = killOneWriter(path, valueSize, callNumber, action, spin(random), confirmed);
        figures.rounds++;
        figures.flushesConfirmed += confirmed - before;
        std::string where = " (round " + std::to_string(round) + ", seed " + std::to_string(seed) + ")";
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            noteProblem(figures.firstProblem,
                        "the writer ended by itself, status " + std::to_string(status) + where);
            figures.torn++;
            continue;
        }
        std::string problem;
        int n = readGeneration(path, valueSize, problem);
        if (n < 0) {
            figures.torn++;
            noteProblem(figures.firstProblem, problem + where);
        } else if (n < confirmed) {
            // After flush 7 was reported, reading 6 is a loss, while reading 8 means that the
            // writer died before it could report 8.
            figures.lost++;
            noteProblem(figures.firstProblem, "read back flush " + std::to_string(n) + " after flush " +
                                                  std::to_string(confirmed) + " was reported done" + where);
        } else {
            (n == confirmed ? figures.readLastReported : figures.readUnreported)++;
        }
        // The next writer starts from what the file holds, so the expectation does too. Without
        // this, one lost flush could be counted again in later rounds. An unreadable store
        // restarts at 0.
        confirmed = std::max(n, 0);
    }
    return figures;
}

FaultRunFigures runFaultInjection(const std::string& folder, size_t valueSize) {
    FaultRunFigures figures;
    const std::string path = folder + "/" + UserDefault::kFileName;
    {
        // Generation 1 goes in through a store with no faults, so that the first failure has older
        // values to fall back on.
        UserDefault first(path);
        storeGeneration(first, 1, valueSize);
        first.flush();
    }
    LogCapture log;
    // generation is what the file holds when a round starts, and the round tries to write the next
    // one. Both numbers advance together because each round ends by getting its changes written:
    // round 3 starts from 3 and flushes 4.
    for (int n = 1, generation = 1;; ++n, ++generation) {
        const std::string where =
            " (call " + std::to_string(n) + ", values of " + std::to_string(valueSize) + " bytes)";
        FaultyFileOperations files(kWriteChunk);
        // Held in an optional so that the store can be ended at a chosen moment further down.
        std::optional<UserDefault> store(std::in_place, path, files);
        storeGeneration(*store, generation + 1, valueSize);
        files.actAt(n, Action::Fail);
        // Cleared right before the flush, so only lines logged by that flush are counted.
        log.clear();
        bool reported = store->flush();
        std::string problem;
        // The flush made fewer than n calls, so every call has had its turn to fail. This is the
        // loop's only way out: with 9 calls, round 10 ends it.
        if (!files.hasActed()) {
            figures.callsOfAFlush = namesOf(files.getCalls());
            if (!reported || readGeneration(path, valueSize, problem) != generation + 1) {
                figures.notRetried++;
                noteProblem(figures.firstProblem, "a flush with no failure did not write" + where);
            }
            return figures;
        }
        // The log begins when files is built, while n counts from actAt, so this index fits only
        // if opening the store and setting values make no file calls.
        std::string callName = namesOf(files.getCalls())[static_cast<size_t>(n - 1)];
        figures.failuresInjected++;
        figures.failuresAt[callName]++;
        if (!log.getLines().empty()) figures.sampleLine.try_emplace(callName, log.getLines().front());
        if (reported) {
            figures.reportedAsSuccess++;
            noteProblem(figures.firstProblem, "a failed " + callName + " was reported as success" + where);
        }
        // Both checks are needed: the first rules out extra lines, the second a single line that
        // says something else.
        if (log.getLines().size() != 1 || log.count("UserDefault: settings not saved") != 1) {
            figures.notLoggedOnce++;
            noteProblem(figures.firstProblem, std::to_string(log.getLines().size()) +
                                                  " lines logged for a failed " + callName + where);
        }
        // Read before any retry, which would cover up what the failure left behind.
        int onDisk = readGeneration(path, valueSize, problem);
        if (onDisk < 0) {
            figures.torn++;
            noteProblem(figures.firstProblem, problem + " after a failed " + callName + where);
        } else if (onDisk != generation && onDisk != generation + 1) {
            // Either generation is whole and acceptable: a call that fails before the rename
            // leaves the old one, a later one can leave the new.
            figures.lost++;
            noteProblem(figures.firstProblem,
                        "read back flush " + std::to_string(onDisk) + " after a failed " + callName + where);
        } else {
            (onDisk == generation ? figures.readOld : figures.readNew)++;
        }

        // Disarmed, so the retry runs without failures.
        files.actAt(0, Action::Fail);
        // The next chance to write: the next change's flush, a flush again, or the store's end.
        bool retried = true;
        // Call 3 is followed by a new change and a flush, call 4 by a plain flush, and call 5 by
        // nothing but the store's end.
        if (n % 3 == 0) {
            store->setIntegerForKey("changes", n);
            retried = store->flush();
        } else if (n % 3 == 1) {
            retried = store->flush();
        }
        // Must come before the check below, since in every third round the changes are written
        // only here.
        store.reset();
        bool written = retried && readGeneration(path, valueSize, problem) == generation + 1 &&
                       (n % 3 != 0 || UserDefault(path).getIntegerForKey("changes", -1) == n) &&
                       !std::filesystem::exists(path + ".tmp");
        if (!written) {
            figures.notRetried++;
            noteProblem(figures.firstProblem,
                        "the changes of a failed " + callName + " were not written later" + where);
        }
    }
}

PowerCutFigures runPowerCutCheck(const std::string& folder, size_t valueSize) {
    // The writer names the file by its real path; the model must too.
    const std::string path = std::filesystem::canonical(folder).string() + "/" + UserDefault::kFileName;
    {
        UserDefault first(path);
        storeGeneration(first, 1, valueSize);
        first.flush();
    }
    // The model compares whole contents, so the expected new bytes come from a real flush of
    // generation 2 in a scratch folder. This needs equal values to give equal bytes in both
    // stores.
    PowerCutFileOperations files(path, contentsOf(path),
                                 flushInScratch(folder, 2, valueSize, eng::FileOperations::posix()));
    PowerCutFigures figures;
    {
        UserDefault store(path, files);
        storeGeneration(store, 2, valueSize);
        figures.reportedDone = store.flush();
        // Counts the point after the flush's last call, which no later call would judge in time.
        // It and the next check run while the store is alive, so nothing written at its end can be
        // credited to the flush.
        files.checkNow();
        figures.onlyNewWhenDone = files.isOnlyNewLeft();
    }
    // Taken after the store has ended, so any file calls it makes then are judged too.
    figures.tally = files.getTally();
    return figures;
}
