#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace eng {

// Repeat count of a timer that never stops on its own.
inline constexpr unsigned int kRepeatForever = 0xffffffffu;

// Priority of the engine's own per-frame work (the action manager): before everything else.
inline constexpr int kPrioritySystem = INT_MIN;

// Timers and per-frame update callbacks, grouped by target. Targets are retained while
// they have anything scheduled.
//
// Order within update(dt): per-frame updates by ascending priority (equal priorities in
// the order they were scheduled), then timers target by target in scheduling order.
// Anything scheduled during update(dt) first runs in the next update. Unscheduling
// (also a timer from inside its own callback) takes effect at once.
//
// Timers: the first call comes `delay` seconds after scheduling, then one every
// `interval` seconds, repeat + 1 calls in all. A timer fires at most once per frame and
// is handed the time since its last call (since scheduling for the first), so a 0.01 s
// timer at 60 frames per second runs every frame with 1/60 s and a long frame gives one
// call with the whole time; an interval of 0 means once per frame with the frame's dt.
class Scheduler : public Ref {
public:
    Scheduler();
    ~Scheduler() override;

    void update(float dt);

    // --- Timers ----------------------------------------------------------------------
    // Scheduling a selector the target already has restarts it with the new settings.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    // Engine-internal timers without a selector, identified by `key` per target.
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                  unsigned int repeat, float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const;

    // --- Per-frame updates --------------------------------------------------------------
    // `selector` is called every frame with dt; one per target.
    void scheduleUpdate(Ref* target, SEL_SCHEDULE selector, int priority, bool paused);
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdate(target, static_cast<SEL_SCHEDULE>(&T::update), priority, paused);
    }
    void unscheduleUpdate(Ref* target);

    // --- Targets -------------------------------------------------------------------------
    void unscheduleAllForTarget(Ref* target);
    // Everything except the engine's own (system-priority) work.
    void unscheduleAll();
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Time scale: 1 is normal speed.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

private:
    struct Timer;
    struct TargetTimers;
    struct UpdateEntry;

    TargetTimers* findTimers(const Ref* target) const;
    TargetTimers& timersFor(Ref* target, bool paused);
    Timer* findTimer(TargetTimers& entry, SEL_SCHEDULE selector, const std::string* key) const;
    void removeTimer(Timer& timer);
    void runTimers(TargetTimers& entry, float dt);
    void runTimer(TargetTimers& entry, Timer& timer);
    UpdateEntry* findUpdate(const Ref* target) const;
    void runUpdates(float dt);
    void mergePendingUpdates();
    void compact();

    std::vector<TargetTimers*> m_targets;  // scheduling order
    std::unordered_map<const Ref*, TargetTimers*> m_timersByTarget;
    std::vector<UpdateEntry*> m_updates;         // sorted by priority
    std::vector<UpdateEntry*> m_pendingUpdates;  // scheduled during update(), merged after it
    std::unordered_map<const Ref*, UpdateEntry*> m_updateByTarget;
    uint64_t m_tick = 0;
    bool m_updating = false;
    bool m_needsCompaction = false;
    float m_timeScale = 1.f;
};

}  // namespace eng
