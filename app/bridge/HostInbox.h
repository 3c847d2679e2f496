#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// Hand-over of host calls from the host's thread to the main thread. The host thread only
// writes here, under the lock; the main thread takes everything once per frame. Events the
// game must never miss (low memory, notifications, audio focus) queue up in order; an
// answer to a callback-style action has one slot, and a newer answer replaces an older one
// that was not taken yet.
class HostInbox {
public:
    struct Event {
        int tag = 0;
        int action = 0;
        std::string value;
    };

    static HostInbox& shared();

    // Any thread.
    void post(int tag, const char* value, int action);
    bool hasPending() const { return m_pending.load(std::memory_order_acquire); }

    // Main thread: moves the queued events into `events` (cleared first) and the answer, if
    // any, into `answer`. Returns whether an answer was taken.
    bool take(std::vector<Event>& events, Event& answer);
    // Main thread: moves only the queued events into `events` (cleared first); an answer stays.
    void takeEvents(std::vector<Event>& events);
    void clear();

    // Events handled on their own rather than delivered to the pending target.
    static bool isControlEvent(int tag, int action);

private:
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
    Event m_answer;
    bool m_hasAnswer = false;
    std::atomic<bool> m_pending{false};
};
