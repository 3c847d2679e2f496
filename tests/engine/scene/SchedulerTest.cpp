/*
 * Checks when the scheduler calls its targets, with which time step, and how it copes with changes
 * made from inside a callback. Each test drives a scheduler of its own by calling update()
 * directly, so neither the director nor the clock takes part. Targets record their calls, and a
 * one-time hook lets a test act in the middle of a tick. The scheduler retains its targets, so the
 * tear-down order matters to the fixture's count of live objects.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/CreateFunc.h"
#include "tests/engine/scene/DirectorFixture.h"

using namespace eng;

namespace {

// A plain target whose callbacks record (name, dt) and can run a hook first.
class Target : public Ref {
public:
    // Without a log the target still counts calls and keeps time steps; the log is for tests that
    // compare the order across targets.
    Target(std::vector<std::string>* log = nullptr) : journal(log) {}
    void a(float dt) { record("a", dt); }
    void b(float dt) { record("b", dt); }
    void update(float dt) { record("update", dt); }

    std::vector<std::string>* journal = nullptr;
    std::vector<float> dts;
    int calls = 0;
    std::function<void()> hook;  // runs inside the next call

private:
    // The call is recorded before the hook runs, so anything the hook logs follows the entry of
    // the call that triggered it.
    void record(const char* name, float dt) {
        ++calls;
        dts.push_back(dt);
        if (journal) journal->push_back(name);
        if (hook) {
            // The hook is moved out and cleared before it runs, so it fires once and may set a new
            // hook for the next call without being overwritten.
            auto run = std::move(hook);
            hook = nullptr;
            run();
        }
    }
};

}  // namespace

class SchedulerTest : public DirectorFixture {
protected:
    // Its own scheduler, so only what the test schedules runs.
    void SetUp() override {
        DirectorFixture::SetUp();
        scheduler = new Scheduler;
    }
    void TearDown() override {
        // The scheduler goes first and gives up its references, then the test's own are released.
        // The base tear-down comes last because it counts the objects still alive.
        scheduler->release();
        for (Target* t : targets) t->release();
        DirectorFixture::TearDown();
    }
    Target* make(std::vector<std::string>* log = nullptr) {
        // The reference from new belongs to the targets list and is given back in TearDown().
        targets.push_back(new Target(log));
        return targets.back();
    }
    void tick(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) scheduler->update(dt);
    }

    Scheduler* scheduler = nullptr;
    std::vector<Target*> targets;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayCountCalls) {
    struct Case {
        const char* name;
        float interval;
        // Counts the calls after the first one, so 2 means three calls and 0 means one.
        unsigned int repeat;
        float delay;
        int frames;  // at 1/60 s
        int expectedCalls;
    };
    // The 0.5 s delay is probed on both sides: 29 frames are 0.483 s and give nothing, 30 frames
    // reach 0.5 s and must give the call despite the rounding of summed 1/60 steps.
    const Case cases[] = {
        {"every frame", 0.f, kRepeatForever, 0.f, 10, 10},
        {"every 0.1 s over 1 s", 0.1f, kRepeatForever, 0.f, 60, 10},
        {"repeat 2 is three calls", 0.1f, 2, 0.f, 120, 3},
        {"once after a delay", 0.f, 0, 0.5f, 29, 0},
        {"once after a delay, due", 0.f, 0, 0.5f, 30, 1},
        {"once after a delay, not again", 0.f, 0, 0.5f, 120, 1},
        {"delay then interval", 0.25f, kRepeatForever, 0.5f, 60, 3},  // 0.5, 0.75, 1.0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target* t = make();
        scheduler->schedule(schedule_selector(Target::a), t, c.interval, c.repeat, c.delay, false);
        tick(c.frames);
        EXPECT_EQ(t->calls, c.expectedCalls);
        // Later cases share this scheduler, so the finished target is taken off it first.
        scheduler->unscheduleAllForTarget(t);
    }
}

TEST_F(SchedulerTest, ATimerFiresAtMostOncePerFrameWithTheTimeSinceItsLastCall) {
    struct Case {
        const char* name;
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<float> frames;  // the dt of each frame
        std::vector<float> dts;     // what the callback is handed
    };
    const float f = kFrame;
    // In the 0.5 s cases, a frame of 1.75 s spans three intervals but yields one call that is
    // handed all of 1.75. Counting then restarts from zero, so the next call needs 0.25 + 0.25. In
    // the delay case, 0.3 is too early and 0.6 is due, and the call gets the full 0.6.
    const Case cases[] = {
        {"shorter than a frame: every frame", 0.01f, kRepeatForever, 0.f, {f, f, f}, {f, f, f}},
        {"two frames long", 2 * f, kRepeatForever, 0.f, {f, f, f, f}, {2 * f, 2 * f}},
        {"a long frame is one call", 0.5f, 4, 0.f, {1.75f}, {1.75f}},
        {"no catching up after it", 0.5f, 4, 0.f, {1.75f, 0.25f, 0.25f}, {1.75f, 0.5f}},
        {"interval 0: the frame's dt", 0.f, kRepeatForever, 0.f, {0.75f, f}, {0.75f, f}},
        {"after a delay, the time since scheduling", 0.f, 0, 0.5f, {0.3f, 0.3f, 0.3f}, {0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target* t = make();
        scheduler->schedule(schedule_selector(Target::a), t, c.interval, c.repeat, c.delay, false);
        for (float dt : c.frames) tick(1, dt);
        // Stops the test here on a mismatch, since the loop below would read past the end of the
        // shorter list.
        ASSERT_EQ(t->dts.size(), c.dts.size());
        for (std::size_t i = 0; i < c.dts.size(); ++i) EXPECT_FLOAT_EQ(t->dts[i], c.dts[i]) << "call " << i;
        scheduler->unscheduleAllForTarget(t);
    }
}

TEST_F(SchedulerTest, UnschedulingItselfInsideItsCallbackStopsAtOnce) {
    Target* t = make();
    scheduler->schedule(schedule_selector(Target::a), t, 0.1f, false);
    // The timer is removed while the scheduler is still inside its call, so the scheduler must be
    // able to lose the entry it is working on.
    t->hook = [&] { scheduler->unschedule(schedule_selector(Target::a), t); };
    tick(1, 1.f);  // ten calls were due; the first one unschedules
    EXPECT_EQ(t->calls, 1);
    EXPECT_FALSE(scheduler->isScheduled(schedule_selector(Target::a), t));
}

TEST_F(SchedulerTest, UnschedulingAnotherTimerInTheSameTickSkipsIt) {
    std::vector<std::string> log;
    Target* first = make(&log);
    Target* second = make(&log);
    scheduler->schedule(schedule_selector(Target::a), first, 0.f, false);
    scheduler->schedule(schedule_selector(Target::b), second, 0.f, false);
    // The first target was scheduled earlier and so runs earlier; the second is due in the same
    // tick but is gone before its turn.
    first->hook = [&] { scheduler->unschedule(schedule_selector(Target::b), second); };
    tick(2);
    // Two ticks give two calls of the first target and not a single "b".
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
}

TEST_F(SchedulerTest, TimersScheduledDuringATickStartInTheNextOne) {
    std::vector<std::string> log;
    Target* t = make(&log);
    Target* late = make(&log);
    scheduler->schedule(schedule_selector(Target::a), t, 0.f, 0, 0.f, false);
    // The timer is added while the list is being worked through; waiting for the next tick keeps a
    // callback from extending the tick it runs in.
    t->hook = [&] { scheduler->schedule(schedule_selector(Target::b), late, 0.f, 0, 0.f, false); };
    tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SchedulerTest, RescheduleFromItsOwnLastCallStartsAfresh) {
    Target* t = make();
    scheduler->schedule(schedule_selector(Target::a), t, 0.f, 0, 0.f, false);
    // The old timer is on its last call and about to end, so the new request for the same selector
    // and target must not be discarded along with it. The hook fires once, so the second call asks
    // for nothing and the third tick is silent.
    t->hook = [&] { scheduler->schedule(schedule_selector(Target::a), t, 0.f, 0, 0.f, false); };
    tick(3);
    EXPECT_EQ(t->calls, 2);  // the once-timer ran, was rescheduled, ran once more
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    std::vector<std::string> log;
    Target* late = make(&log);
    Target* early = make(&log);
    Target* timer = make(&log);
    // Scheduled first, yet it has to run last, because updates come before timers whatever the
    // order of the requests.
    scheduler->schedule(schedule_selector(Target::a), timer, 0.f, false);
    scheduler->scheduleUpdate(late, 5, false);
    scheduler->scheduleUpdate(early, -5, false);
    early->hook = [&] { log.push_back("early-hook"); };
    tick(1);
    // The target with priority -5 goes before the one with 5, though it was added later.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "early-hook", "update", "a"}));
    EXPECT_EQ(early->calls, 1);
    EXPECT_EQ(late->calls, 1);
}

TEST_F(SchedulerTest, PausedTargetsKeepTheirTimeUntilResumed) {
    Target* t = make();
    scheduler->schedule(schedule_selector(Target::a), t, 0.5f, false);
    scheduler->scheduleUpdate(t, 0, false);
    tick(15);  // 0.25 s
    scheduler->pauseTarget(t);
    EXPECT_TRUE(scheduler->isTargetPaused(t));
    tick(600);
    // All 15 calls are updates; the timer is only halfway to its 0.5 s, and the ten paused seconds
    // add nothing to that.
    EXPECT_EQ(t->calls, 15);
    scheduler->resumeTarget(t);
    tick(15);
    EXPECT_EQ(t->calls, 31);  // 15 more updates and the timer at 0.5 s
}

TEST_F(SchedulerTest, TargetsAreRetainedWhileScheduled) {
    Target* t = make();
    scheduler->schedule(schedule_selector(Target::a), t, 1.f, false);
    scheduler->scheduleUpdate(t, 0, false);
    // One reference from the test, one for the timer and one for the update.
    EXPECT_EQ(t->getReferenceCount(), 3);
    scheduler->unscheduleAllForTarget(t);
    // Clears the pool before counting, so that references handed to it while unscheduling are gone
    // as well.
    AutoreleasePool::current().clear();
    EXPECT_EQ(t->getReferenceCount(), 1);
}

TEST_F(SchedulerTest, KeyedCallbacksAndNullInputs) {
    Target* t = make();
    int calls = 0;
    // A function object cannot be compared like a selector, so the key together with the target
    // names the timer when it is queried or removed. It captures a local by reference and
    // therefore has to be unscheduled before the test body ends.
    scheduler->schedule([&](float) { ++calls; }, t, "poll", 0.f, kRepeatForever, 0.f, false);
    tick(3);
    EXPECT_TRUE(scheduler->isScheduled("poll", t));
    scheduler->unschedule("poll", t);
    tick(3);
    EXPECT_EQ(calls, 3);

    // Neither a null selector nor a null target may leave an entry behind, or the tick below would
    // call through it.
    scheduler->schedule(nullptr, t, 0.f, false);
    scheduler->schedule(schedule_selector(Target::a), nullptr, 0.f, false);
    tick(1);
    EXPECT_EQ(t->calls, 0);
}
