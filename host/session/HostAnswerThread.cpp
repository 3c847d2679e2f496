/*
 * Passes queued messages to the game's callback, in the order posted, on one worker thread. One
 * mutex guards the queue and both flags; m_wake rouses the worker and m_idle rouses callers of
 * drain.
 */
#include "host/session/HostAnswerThread.h"

#include "app/utils/TQUtils.h"

namespace host {

// The thread is the last member declared, so the mutex, conditions and flags exist before run()
// touches them.
HostAnswerThread::HostAnswerThread() : m_thread([this] { run(); }) {}

HostAnswerThread::~HostAnswerThread() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void HostAnswerThread::post(int tag, const std::string& value, int action) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back({tag, value, action});
    }
    m_wake.notify_one();
}

void HostAnswerThread::drain() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty queue is not enough, since the last message may have been taken out but still be in
    // the callback.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void HostAnswerThread::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) return;  // stopping with nothing left
        Message message = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Unlocked during the callback, so the game may post again from inside it without a
        // deadlock. Calling drain there would wait for itself.
        lock.unlock();
        TQUtils::cppcallback(message.tag, message.value.c_str(), message.action);
        lock.lock();
        m_busy = false;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

}  // namespace host
