/*
 * Forks a child that keeps flushing a UserDefault store, kills it at a random moment, then reopens
 * the file and checks that the values belong together. The child reports a counter through a pipe
 * after each finished flush, which gives the parent a lower bound for what must be on disk. Rounds
 * share one file, so the counter carries on from round to round.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/platform/UserDefault.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::UserDefault;

// Large enough that one flush takes many write calls, so kills land inside a write too.
std::string bulkyText(int n) {
    // The letter changes with n and the number is appended, so 1 and 27 share the letter b but
    // still differ at the end.
    return std::string(48 * 1024, static_cast<char>('a' + n % 26)) + std::to_string(n);
}

// Sets and flushes values derived from one counter, forever, reporting each finished flush.
[[noreturn]] void writeForever(const std::string& path, int reportFd) {
    UserDefault store(path);
    for (int n = store.getIntegerForKey("counter", 0) + 1;; ++n) {
        store.setIntegerForKey("counter", n);
        store.setStringForKey("text", bulkyText(n));
        store.setDoubleForKey("half", n / 2.0);
        store.setBoolForKey("odd", n % 2 == 1);
        // _exit skips the destructors and exit handlers that the child inherited from the test
        // program. The codes 2 and 3 tell a failed flush from a failed report.
        if (!store.flush()) _exit(2);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
    }
}

// Kills and reaps the child whatever happens to the test.
struct Child {
    pid_t pid = -1;
    ~Child() {
        // kill with 0 or -1 would signal a whole group of processes.
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

TEST(UserDefaultCrashTest, AWriterKilledAtRandomMomentsLeavesEitherTheOldOrTheNewValues) {
    TempFolder temp;
    const std::string path = temp / UserDefault::kFileName;
    std::random_device device;
    const unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> flushesToWait(0, 4);
    std::uniform_int_distribution<int> spinBeforeKill(0, 400000);

    int confirmed = 0;
    for (int round = 0; round < 20; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        Child child;
        child.pid = fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            close(report[0]);
            writeForever(path, report[1]);
        }
        // With the parent's copy of the write end closed, read returns 0 when the writer dies
        // instead of blocking for good.
        close(report[1]);
        for (int i = flushesToWait(random); i > 0; --i) {
            int n = 0;
            ASSERT_EQ(read(report[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
            confirmed = n;
        }
        // volatile keeps the compiler from dropping the empty loop.
        volatile int spin = spinBeforeKill(random);
        while (spin > 0) spin = spin - 1;
        kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        // The child is reaped and its number may be reused, so the destructor must not signal it.
        child.pid = -1;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
        close(report[0]);

        UserDefault store(path);
        ASSERT_FALSE(std::filesystem::exists(path + ".corrupt")) << "round " << round;
        int n = store.getIntegerForKey("counter", 0);
        // A flush may finish without its report being read: with 3 confirmed, finding 5 is fine
        // and finding 2 is a loss.
        ASSERT_GE(n, confirmed) << "a confirmed flush was lost in round " << round;
        EXPECT_EQ(store.getStringForKey("text"), n ? bulkyText(n) : "");
        EXPECT_EQ(store.getDoubleForKey("half"), n / 2.0);
        EXPECT_EQ(store.getBoolForKey("odd", n % 2 == 1), n % 2 == 1);
        confirmed = n;
    }
    EXPECT_GT(confirmed, 0);
}

}  // namespace
