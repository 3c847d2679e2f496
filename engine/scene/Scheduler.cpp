/*
 * Runs timers and per-frame callbacks from update(), which calls the per-frame entries first, then
 * each target's timers. Each target has at most one live entry of either kind, found through a
 * map, while vectors hold the running order. Callbacks may schedule or unschedule freely, so
 * during an update entries are only marked dead and new per-frame entries wait in a pending list.
 * Once the loops are over, the pending list is merged and compact() frees what died. A live entry
 * holds one reference to its target, given back when the entry is marked dead.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

namespace {
// Seconds of slack when a timer is due, so float frame times (60 x 1/60 s) fire on time.
constexpr double kDueEpsilon = 1e-5;
}  // namespace

// Heap-allocated so a callback that schedules more timers cannot move the running one.
struct Scheduler::Timer {
    // Null for a timer identified by its key; findTimer() and runTimer() tell the two kinds apart
    // by this.
    SEL_SCHEDULE selector = nullptr;
    std::function<void(float)> callback;
    std::string key;
    float interval = 0.f;
    float delay = 0.f;
    unsigned int repeat = kRepeatForever;
    // Calls made since the last restart.
    unsigned int fired = 0;
    double elapsed = 0.0;
    bool waitingForDelay = false;
    bool dead = false;
    // Tick of the last restart; runTimers() skips the timer while that tick is still running.
    uint64_t startTick = 0;

    // Resets the timing but keeps the selector, key and callback. Negative times become 0, and a
    // delay of 0 makes the first call wait for the interval instead.
    void restart(float newInterval, unsigned int newRepeat, float newDelay, uint64_t tick) {
        interval = std::max(0.f, newInterval);
        repeat = newRepeat;
        delay = std::max(0.f, newDelay);
        fired = 0;
        elapsed = 0.0;
        waitingForDelay = delay > 0.f;
        startTick = tick;
    }
};

// The timers of one target. Pausing works on the whole entry, not on single timers.
struct Scheduler::TargetTimers {
    Ref* target = nullptr;  // retained until the entry dies
    bool paused = false;
    bool dead = false;
    std::vector<Timer*> timers;
};

struct Scheduler::UpdateEntry {
    Ref* target = nullptr;  // retained until the entry dies
    SEL_SCHEDULE selector = nullptr;
    int priority = 0;
    bool paused = false;
    bool dead = false;
};

Scheduler::Scheduler() = default;

// unscheduleAll() spares system-priority entries, so the loop gives back the targets those still
// hold before compact() frees the entries.
Scheduler::~Scheduler() {
    unscheduleAll();
    for (UpdateEntry* entry : m_updates) {
        if (!entry->dead) entry->target->autorelease();
        entry->dead = true;
    }
    m_updateByTarget.clear();
    compact();
}

// --- Frame -----------------------------------------------------------------------------

void Scheduler::update(float dt) {
    dt *= m_timeScale;
    m_updating = true;
    ++m_tick;
    runUpdates(dt);
    // The count is taken before the loop so that targets added by callbacks wait for the next
    // update. Indexing stays valid when the vector grows, and nothing is erased from it while
    // m_updating is set.
    std::size_t targetCount = m_targets.size();
    for (std::size_t i = 0; i < targetCount; ++i) {
        TargetTimers* entry = m_targets[i];
        if (!entry->dead && !entry->paused) runTimers(*entry, dt);
    }
    // The lists may change shape again from here on. Merging comes before compaction because
    // compact() looks for dead per-frame entries in m_updates alone.
    m_updating = false;
    mergePendingUpdates();
    if (m_needsCompaction) compact();
}

void Scheduler::runUpdates(float dt) {
    // Iterating directly is possible because callbacks add to m_pendingUpdates, not to this
    // vector, and an entry that dies on the way stays allocated until compact().
    for (UpdateEntry* entry : m_updates) {
        if (entry->dead || entry->paused) continue;
        (entry->target->*entry->selector)(dt);
    }
}

void Scheduler::runTimers(TargetTimers& entry, float dt) {
    // Timers appended by callbacks wait for the next update (their startTick is this one).
    std::size_t count = entry.timers.size();
    // The entry's flags are read again before each timer, so a callback that pauses or unschedules
    // its own target also stops the timers after it.
    for (std::size_t i = 0; i < count && !entry.dead && !entry.paused; ++i) {
        Timer* timer = entry.timers[i];
        if (timer->dead || timer->startTick == m_tick) continue;
        timer->elapsed += dt;
        runTimer(entry, *timer);
    }
}

void Scheduler::runTimer(TargetTimers& entry, Timer& timer) {
    float due = timer.waitingForDelay ? timer.delay : timer.interval;
    if (timer.elapsed + kDueEpsilon < due) return;
    // One call per frame at most, handed all the time since the last one: a long frame does
    // not catch up with a burst of calls, and the handed times add up to the time that passed.
    const float passed = static_cast<float>(timer.elapsed);
    // Timer state is settled before the callback runs, since the callback may restart this very
    // timer and the fresh values must not be overwritten afterwards.
    timer.elapsed = 0.0;
    timer.waitingForDelay = false;
    // With repeat 2 the calls happen at fired 0, 1 and 2; the third is the last, which gives
    // repeat + 1 calls.
    bool last = timer.repeat != kRepeatForever && timer.fired >= timer.repeat;
    ++timer.fired;
    // Dead before the call, so the callback may schedule the same selector afresh.
    if (last) removeTimer(timer);
    if (timer.selector) {
        (entry.target->*timer.selector)(passed);
    } else {
        timer.callback(passed);
    }
}

void Scheduler::mergePendingUpdates() {
    for (UpdateEntry* entry : m_pendingUpdates) {
        // upper_bound places an entry behind those of equal priority, which keeps them in the
        // order they were scheduled. Entries that died while pending are inserted too, so that
        // compact() can free them.
        auto at = std::upper_bound(
            m_updates.begin(), m_updates.end(), entry,
            [](const UpdateEntry* a, const UpdateEntry* b) { return a->priority < b->priority; });
        m_updates.insert(at, entry);
    }
    m_pendingUpdates.clear();
}

// Frees dead timers and entries. It must not run while update() is walking the lists. Targets are
// not released here; that happened when their entries were marked dead.
void Scheduler::compact() {
    m_needsCompaction = false;
    for (TargetTimers* entry : m_targets) {
        auto& timers = entry->timers;
        auto end = std::remove_if(timers.begin(), timers.end(), [](Timer* t) {
            if (!t->dead) return false;
            delete t;
            return true;
        });
        timers.erase(end, timers.end());
    }
    auto targetsEnd = std::remove_if(m_targets.begin(), m_targets.end(), [](TargetTimers* e) {
        if (!e->dead) return false;
        for (Timer* t : e->timers) delete t;
        delete e;
        return true;
    });
    m_targets.erase(targetsEnd, m_targets.end());
    auto updatesEnd = std::remove_if(m_updates.begin(), m_updates.end(), [](UpdateEntry* e) {
        if (!e->dead) return false;
        delete e;
        return true;
    });
    m_updates.erase(updatesEnd, m_updates.end());
}

// --- Timers ------------------------------------------------------------------------------

Scheduler::TargetTimers* Scheduler::findTimers(const Ref* target) const {
    auto it = m_timersByTarget.find(target);
    return it == m_timersByTarget.end() ? nullptr : it->second;
}

// Returns the target's live entry or makes one. The paused argument counts for a new entry only;
// an existing one keeps its state. An entry that died during this update has already left the map,
// so scheduling again gets a new one.
Scheduler::TargetTimers& Scheduler::timersFor(Ref* target, bool paused) {
    if (TargetTimers* entry = findTimers(target)) return *entry;
    auto* entry = new TargetTimers;
    entry->target = target;
    // A target with per-frame updates is already paused or not; its timers follow it.
    const UpdateEntry* update = findUpdate(target);
    entry->paused = update ? update->paused : paused;
    target->retain();
    m_targets.push_back(entry);
    m_timersByTarget.emplace(target, entry);
    return *entry;
}

Scheduler::Timer* Scheduler::findTimer(TargetTimers& entry, SEL_SCHEDULE selector,
                                       const std::string* key) const {
    // A non-null key searches the keyed timers, otherwise the selector decides. Dead timers are
    // passed over, so a finished timer can be scheduled anew from its own last call.
    for (Timer* timer : entry.timers) {
        if (timer->dead) continue;
        if (key ? (!timer->selector && timer->key == *key) : timer->selector == selector) return timer;
    }
    return nullptr;
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) {
        ENG_LOGE("Scheduler", "schedule: null selector or target");
        return;
    }
    TargetTimers& entry = timersFor(target, paused);
    Timer* timer = findTimer(entry, selector, nullptr);
    if (!timer) {
        timer = new Timer;
        timer->selector = selector;
        entry.timers.push_back(timer);
    }
    // Scheduled during tick 7, a timer is skipped for the rest of tick 7 and starts counting with
    // the dt of tick 8. Outside update() the stored tick is already past, so the next update
    // counts.
    timer->restart(interval, repeat, delay, m_tick);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0.f, paused);
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key,
                         float interval, unsigned int repeat, float delay, bool paused) {
    if (!callback || !target || key.empty()) {
        ENG_LOGE("Scheduler", "schedule: null callback, target or empty key (%s)", key.c_str());
        return;
    }
    TargetTimers& entry = timersFor(target, paused);
    Timer* timer = findTimer(entry, nullptr, &key);
    if (!timer) {
        timer = new Timer;
        timer->key = key;
        entry.timers.push_back(timer);
    }
    // Reusing a key replaces the callback along with the timing.
    timer->callback = std::move(callback);
    timer->restart(interval, repeat, delay, m_tick);
}

// Only marks the timer, because runTimer() may still be using it; compact() deletes it later.
void Scheduler::removeTimer(Timer& timer) {
    timer.dead = true;
    m_needsCompaction = true;
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    TargetTimers* entry = findTimers(target);
    if (!entry || !selector) return;
    if (Timer* timer = findTimer(*entry, selector, nullptr)) removeTimer(*timer);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    TargetTimers* entry = findTimers(target);
    if (!entry) return;
    if (Timer* timer = findTimer(*entry, nullptr, &key)) removeTimer(*timer);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    TargetTimers* entry = findTimers(target);
    return entry && findTimer(*entry, selector, nullptr);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    TargetTimers* entry = findTimers(target);
    return entry && findTimer(*entry, nullptr, &key);
}

// --- Per-frame updates ----------------------------------------------------------------------

Scheduler::UpdateEntry* Scheduler::findUpdate(const Ref* target) const {
    auto it = m_updateByTarget.find(target);
    return it == m_updateByTarget.end() ? nullptr : it->second;
}

void Scheduler::scheduleUpdate(Ref* target, SEL_SCHEDULE selector, int priority, bool paused) {
    if (!target || !selector) {
        ENG_LOGE("Scheduler", "scheduleUpdate: null target or selector");
        return;
    }
    // The old entry is replaced rather than edited, so that a new priority also gets a new place
    // in the sorted list.
    unscheduleUpdate(target);
    auto* entry = new UpdateEntry{target, selector, priority, paused, false};
    // The state of existing timers overrides the paused argument, keeping both kinds of entry in
    // step.
    if (const TargetTimers* timers = findTimers(target)) entry->paused = timers->paused;
    target->retain();
    m_updateByTarget.emplace(target, entry);
    m_pendingUpdates.push_back(entry);
    if (!m_updating) mergePendingUpdates();
}

void Scheduler::unscheduleUpdate(Ref* target) {
    UpdateEntry* entry = findUpdate(target);
    if (!entry) return;
    entry->dead = true;
    m_updateByTarget.erase(target);
    // Autorelease rather than release, since a target may unschedule itself from inside its own
    // update.
    entry->target->autorelease();
    m_needsCompaction = true;
    if (!m_updating) compact();
}

// --- Targets -----------------------------------------------------------------------------------

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (TargetTimers* entry = findTimers(target)) {
        for (Timer* timer : entry->timers) timer->dead = true;
        entry->dead = true;
        m_timersByTarget.erase(target);
        // Autoreleased: the target may be the very object whose callback is running.
        target->autorelease();
        m_needsCompaction = true;
    }
    // The per-frame entry holds a reference of its own and is dropped separately.
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (TargetTimers* entry : m_targets) {
        if (!entry->dead) unscheduleAllForTarget(entry->target);
    }
    // Both lists are walked because entries scheduled during a running update are still pending.
    for (auto* list : {&m_updates, &m_pendingUpdates}) {
        for (UpdateEntry* entry : *list) {
            if (entry->dead || entry->priority == kPrioritySystem) continue;
            entry->dead = true;
            m_updateByTarget.erase(entry->target);
            entry->target->autorelease();
            m_needsCompaction = true;
        }
    }
    if (!m_updating) {
        mergePendingUpdates();
        compact();
    }
}

// Elapsed time stands still while paused: a 1 s timer paused at 0.4 s fires 0.6 s after it is
// resumed.
void Scheduler::pauseTarget(Ref* target) {
    if (TargetTimers* entry = findTimers(target)) entry->paused = true;
    if (UpdateEntry* entry = findUpdate(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (TargetTimers* entry = findTimers(target)) entry->paused = false;
    if (UpdateEntry* entry = findUpdate(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    // Either entry can answer, as pausing and resuming set both. A target with nothing scheduled
    // counts as not paused.
    if (TargetTimers* entry = findTimers(target)) return entry->paused;
    if (UpdateEntry* entry = findUpdate(target)) return entry->paused;
    return false;
}

}  // namespace eng
