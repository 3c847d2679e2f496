/*
 * Passes host calls between threads under one mutex. Posting sorts a call into the event queue or
 * the single answer slot, and taking empties them. The atomic flag lets the main thread see
 * without locking whether anything waits.
 */
#include "app/bridge/HostInbox.h"

#include "app/bridge/HostActionCodes.h"

HostInbox& HostInbox::shared() {
    static HostInbox inbox;
    return inbox;
}

bool HostInbox::isControlEvent(int tag, int action) {
    return tag == kHostTagLowMemory || action == HostAction::PostNotification ||
           action == HostAction::PauseAudio || action == HostAction::ResumeAudio ||
           action == HostAction::RestoreVolumes;
}

void HostInbox::post(int tag, const char* value, int action) {
    // Copies the text before the lock is taken, so the caller's buffer may go away after the call
    // and a null becomes empty text.
    Event event{tag, action, value ? value : ""};
    std::lock_guard<std::mutex> lock(m_mutex);
    if (isControlEvent(tag, action)) {
        m_events.push_back(std::move(event));
    } else {
        m_answer = std::move(event);
        m_hasAnswer = true;
    }
    // Set while the lock is still held, so a take running at the same time cannot clear the flag
    // for a call it did not see.
    m_pending.store(true, std::memory_order_release);
}

bool HostInbox::take(std::vector<Event>& events, Event& answer) {
    events.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    events.swap(m_events);
    bool hadAnswer = m_hasAnswer;
    if (hadAnswer) answer = std::move(m_answer);
    m_answer = Event{};
    m_hasAnswer = false;
    m_pending.store(false, std::memory_order_release);
    return hadAnswer;
}

void HostInbox::takeEvents(std::vector<Event>& events) {
    events.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    events.swap(m_events);
    // The flag stays up while an answer is left behind, or the next check would overlook it.
    m_pending.store(m_hasAnswer, std::memory_order_release);
}

void HostInbox::clear() {
    std::vector<Event> events;
    Event answer;
    take(events, answer);
}
