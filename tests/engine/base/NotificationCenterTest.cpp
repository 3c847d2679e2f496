/*
 * Drives the notification center through its shared instance and compares a journal of handler
 * calls with the expected order. The fixture makes observers that write to one common journal,
 * registers them by name and optional object, and tears down the center after each test. The later
 * tests change registrations or post again from inside a handler, through the observer's hook, to
 * fix what a post in progress may still reach.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"

namespace {

using eng::NotificationCenter;

// Notes each call as "<name> <payload>" where the payload is the String it was handed, or "-".
struct Observer : eng::Ref {
    Observer(std::string name, std::vector<std::string>* journal) : name(std::move(name)), journal(journal) {}
    void onNotice(eng::Ref* object) {
        // The cast gives null for a null object and for one that is not a String, so both are
        // noted as "-".
        auto* text = dynamic_cast<eng::String*>(object);
        journal->push_back(name + " " + (text ? text->getString() : "-"));
        // The hook runs after the note, so when it posts again the journal still shows the outer
        // call before the nested ones.
        if (then) then();
    }
    std::string name;
    std::vector<std::string>* journal;
    std::function<void()> then;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The center goes first, so it is no longer there when the observers lose the reference
        // they got from new.
        NotificationCenter::destroyInstance();
        for (Observer* observer : m_observers) observer->release();
    }
    Observer* observer(const std::string& name) {
        m_observers.push_back(new Observer(name, &m_journal));
        return m_observers.back();
    }
    void observe(Observer* target, const std::string& name, eng::Ref* object = nullptr) {
        center()->addObserver(target, callfuncO_selector(Observer::onNotice), name, object);
    }
    static NotificationCenter* center() { return NotificationCenter::getInstance(); }

    std::vector<std::string> m_journal;
    std::vector<Observer*> m_observers;
};

TEST_F(NotificationCenterTest, PostsReachObserversOfTheNameWithThePostedObject) {
    eng::String* five = eng::String::create("5");
    eng::String* other = eng::String::create("other");
    Observer* any = observer("any");
    Observer* onlyFive = observer("onlyFive");
    observe(any, "gold");
    observe(any, "gold");  // a duplicate is ignored
    observe(onlyFive, "gold", five);
    // This name only begins with "gold". Its absence from the journal shows that names must match
    // as a whole.
    observe(observer("elsewhere"), "goldChanged");

    center()->postNotification("gold", five);
    center()->postNotification("gold", other);
    // A post without an object reaches both observers: "any" is handed null and notes "-", while
    // "onlyFive" is handed the object it registered with and notes "5".
    center()->postNotification("gold");
    EXPECT_EQ(m_journal,
              (std::vector<std::string>{"any 5", "onlyFive 5", "any other", "any -", "onlyFive 5"}))
        << "an observer with an object hears posts of no object with its own";
    eng::AutoreleasePool::current().clear();
}

TEST_F(NotificationCenterTest, RemovingOneNameOrAllOfATarget) {
    Observer* counter = observer("counter");
    observe(counter, "goldChanged");
    observe(counter, "paused");
    observe(counter, "resumed");
    center()->removeObserver(counter, "paused");
    center()->postNotification("paused");
    center()->postNotification("goldChanged");
    // Of three registrations "paused" is already gone, so two are left to remove and count.
    EXPECT_EQ(center()->removeAllObservers(counter), 2);
    center()->postNotification("goldChanged");
    EXPECT_EQ(m_journal, (std::vector<std::string>{"counter -"}));
    EXPECT_EQ(center()->getObserverCount(), 0);
}

TEST_F(NotificationCenterTest, ChangesDuringAPostApplyAtOnceForRemovalAndNextTimeForAdditions) {
    Observer* first = observer("first");
    Observer* second = observer("second");
    Observer* late = observer("late");
    bool done = false;
    first->then = [&] {
        // The second post calls this hook again; without the flag it would try to register "late"
        // once more.
        if (done) return;
        done = true;
        center()->removeAllObservers(second);
        observe(late, "tick");
    };
    second->then = [&] { center()->removeAllObservers(second); };
    observe(first, "tick");
    observe(second, "tick");
    // During this post "second" is removed before its turn and hears nothing, and "late" is added
    // too late to hear it. The next post reaches "first" and then "late".
    center()->postNotification("tick");
    EXPECT_EQ(m_journal, (std::vector<std::string>{"first -"}));
    center()->postNotification("tick");
    EXPECT_EQ(m_journal, (std::vector<std::string>{"first -", "first -", "late -"}));
}

TEST_F(NotificationCenterTest, AnObserverMayRemoveItselfAndPostAgainFromItsHandler) {
    Observer* once = observer("once");
    Observer* after = observer("after");
    once->then = [&] {
        // Removal has to come before the nested post, or that post would call this handler again
        // without end.
        center()->removeObserver(once, "tick");
        center()->postNotification("tick");
    };
    observe(once, "tick");
    observe(after, "tick");
    center()->postNotification("tick");
    // "after" is heard twice: first from the nested post, then when the outer post goes on to it.
    // Only its registration remains.
    EXPECT_EQ(m_journal, (std::vector<std::string>{"once -", "after -", "after -"}));
    EXPECT_EQ(center()->getObserverCount(), 1);
}

}  // namespace
