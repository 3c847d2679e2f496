#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/Common.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/core/Gold.h"
#include "game/home/Store.h"
#include "game/home/StorePurchase.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::UserDefault;
using Clock = std::chrono::steady_clock;

int priceOf(int goods) {
    return 100 + 10 * goods;
}

int priceOfAll() {
    int total = 0;
    for (int n = 1; n <= Store::kGoodsCount; ++n) total += priceOf(n);
    return total;
}

// Large enough that one flush takes many write calls, so kills land inside a write too.
void padTheStore(UserDefault& store) {
    for (int i = 0; i < 64; ++i) store.setStringForKey("padding" + std::to_string(i), std::string(1024, 'p'));
}

// Buys goods 1, 2, 3 ... one after another, reporting each finished purchase.
[[noreturn]] void buyEverything(int reportFd) {
    for (int n = 1; n <= Store::kGoodsCount; ++n) {
        if (StorePurchase::buy(Store::getGoodsKey(n), priceOf(n)) != StorePurchase::Result::Bought) _exit(2);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
    }
    _exit(0);
}

struct Child {
    pid_t pid = -1;
    ~Child() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

class StorePurchaseCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserDefault::destroyInstance();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setSearchPaths({YUMBLY_RESOURCES_DIR});
        files->setWritablePath(m_writable.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath("");
    }
    std::string path() const { return m_writable / UserDefault::kFileName; }

    TempFolder m_writable;
};

// Gold plus the price of everything unlocked stays the gold the round began with: a free item
// would raise the sum, gold taken for nothing would lower it.
TEST_F(StorePurchaseCrashTest, ABuyerKilledAtRandomMomentsKeepsEitherTheGoldOrTheUnlock) {
    std::random_device device;
    const unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> purchasesToWait(0, Store::kGoodsCount - 1);
    std::uniform_real_distribution<double> fractionOfAPurchase(0.0, 1.5);
    // How long one purchase takes here (its flush syncs to the disk); measured as the rounds go.
    double purchaseSeconds = 0.005;
    Common::getLockStartNo("");  // the lock table is read before forking, as a running game has it

    int killedMidway = 0;
    for (int round = 0; round < 20; ++round) {
        std::filesystem::remove(path());
        {
            UserDefault start(path());
            padTheStore(start);
            start.setIntegerForKey("gold", priceOfAll());
            ASSERT_TRUE(start.flush());
        }
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        Child child;
        child.pid = fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            close(report[0]);
            buyEverything(report[1]);
        }
        close(report[1]);
        int confirmed = 0;
        const int toWait = purchasesToWait(random);
        const auto started = Clock::now();
        for (int i = toWait; i > 0; --i) {
            ASSERT_EQ(read(report[0], &confirmed, sizeof confirmed), static_cast<ssize_t>(sizeof confirmed));
        }
        if (toWait > 1)
            purchaseSeconds = std::chrono::duration<double>(Clock::now() - started).count() / toWait;
        // Spinning, not sleeping: the kill lands anywhere inside the next purchase or two.
        const auto killAt =
            Clock::now() + std::chrono::duration<double>(purchaseSeconds * fractionOfAPurchase(random));
        while (Clock::now() < killAt) {
        }
        kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        child.pid = -1;
        close(report[0]);
        killedMidway += WIFSIGNALED(status);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        UserDefault after(path());
        ASSERT_FALSE(std::filesystem::exists(path() + ".corrupt")) << "round " << round;
        int spent = 0, unlocked = 0;
        for (int n = 1; n <= Store::kGoodsCount; ++n) {
            if (!after.getBoolForKey(Common::getLockFlagKey(Store::getGoodsKey(n)))) continue;
            spent += priceOf(n);
            EXPECT_EQ(unlocked + 1, n) << "bought out of order in round " << round;
            ++unlocked;
        }
        EXPECT_EQ(after.getIntegerForKey("gold", -1) + spent, priceOfAll()) << "round " << round;
        EXPECT_GE(unlocked, confirmed) << "a confirmed purchase was lost in round " << round;
    }
    EXPECT_GT(killedMidway, 0);
}

}  // namespace
