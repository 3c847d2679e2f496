/*
 * Checks the gold total kept under the setting "gold" and the on-screen counter that shows it.
 * Adding and subtracting change the total, write it to disk and post a notification, and the
 * counter's label follows while the counter is in the scene. The tests compare the total Gold
 * reports with a second copy of the settings read from the file.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "game/core/Gold.h"
#include "tests/game/core/support/CoreFixture.h"

namespace {

class GoldTest : public yumbly::test::CoreFixture {
protected:
    // Counts "goldChanged" posts.
    class Listener : public eng::Ref {
    public:
        // Registers under the name Gold posts with. The destructor must take the observer out
        // again, or the centre would keep a pointer to a listener that has left the test's stack.
        Listener() {
            eng::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(Listener::heard),
                                                                Gold::kNotification);
        }
        ~Listener() override { eng::NotificationCenter::getInstance()->removeAllObservers(this); }
        void heard(eng::Ref*) { ++posts; }
        int posts = 0;
    };

    // Reads the file through a fresh UserDefault, because the shared one would also show a total
    // that had not been flushed. A missing key reads as -1, which no total equals.
    static int storedOnDisk() {
        eng::UserDefault fromDisk(eng::FileUtils::getInstance()->getWritablePath() +
                                  eng::UserDefault::kFileName);
        return fromDisk.getIntegerForKey("gold", -1);
    }
};

TEST_F(GoldTest, TotalIsStoredFlushedAndPosted) {
    Listener listener;
    EXPECT_EQ(Gold::getTotalGold(), 0);
    Gold::addGold(15);
    Gold::addGold(5);
    EXPECT_EQ(Gold::getTotalGold(), 20);
    EXPECT_EQ(storedOnDisk(), 20);
    Gold::subGold(7);
    EXPECT_EQ(Gold::getTotalGold(), 13);
    EXPECT_EQ(listener.posts, 3);
}

TEST_F(GoldTest, TotalNeverGoesNegativeNorOverflows) {
    struct Case {
        const char* name;
        int start;
        bool add;
        int n;
        int total;
    } cases[] = {
        {"sub more than the total", 10, false, 11, 0},
        {"sub all of it", 10, false, 10, 0},
        {"sub from nothing", 0, false, 1, 0},
        {"add past the largest total", INT_MAX - 5, true, 10, INT_MAX},
        {"sub a negative amount past the largest total", INT_MAX - 5, false, -10, INT_MAX},
        {"add a negative amount below zero", 3, true, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the start value straight into the setting, so a case does not depend on the one
        // before it.
        eng::UserDefault::getInstance()->setIntegerForKey("gold", c.start);
        // INT_MAX - 5 plus 10 does not fit an int, and subtracting -10 is the same sum; both must
        // stop at INT_MAX. 3 plus -10 stops at 0.
        c.add ? Gold::addGold(c.n) : Gold::subGold(c.n);
        EXPECT_EQ(Gold::getTotalGold(), c.total);
        EXPECT_EQ(storedOnDisk(), c.total);
    }
}

TEST_F(GoldTest, CounterFollowsTheTotalWhileInTheScene) {
    Gold::addGold(42);
    Gold* counter = Gold::create();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getLabel()->getString(), "42");
    place(counter, {874, 738});
    Gold::addGold(8);
    EXPECT_EQ(counter->getLabel()->getString(), "50");
    Gold::subGold(100);
    EXPECT_EQ(counter->getLabel()->getString(), "0");

    // The extra reference keeps the counter alive after its parent lets go, so its label can still
    // be read.
    counter->retain();
    counter->removeFromParent();
    Gold::addGold(3);
    EXPECT_EQ(counter->getLabel()->getString(), "0") << "a counter out of the scene stops listening";
    EXPECT_EQ(eng::NotificationCenter::getInstance()->getObserverCount(), 0);
    counter->release();
}

TEST_F(GoldTest, CounterIsSizedByItsPictureAndTouchedInItsRectangle) {
    Gold* counter = Gold::create();
    ASSERT_NE(counter, nullptr);
    const eng::Size picture = counter->getContentSize();
    EXPECT_GT(picture.width, 0);
    EXPECT_FALSE(counter->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(counter->getAnchorPoint().x, 0.5f);
    EXPECT_TRUE(counter->hasCustomizeTouchRect());
    EXPECT_EQ(counter->getCustomizeTouchRect().size.width, 150);
    EXPECT_EQ(counter->getCustomizeTouchRect().size.height, 76);
    EXPECT_EQ(counter->getLabel()->getPositionX(), picture.width + 10);
    EXPECT_EQ(counter->getLabel()->getPositionY(), picture.height / 2);
}

}  // namespace
