#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace host {

// The desktop's stand-in for a phone's UI thread: host answers and events are sent to the
// game from here, never from the main thread, so the game's hand-over is exercised as on a
// device.
class HostAnswerThread {
public:
    HostAnswerThread();
    ~HostAnswerThread();  // sends what is queued, then stops
    HostAnswerThread(const HostAnswerThread&) = delete;
    HostAnswerThread& operator=(const HostAnswerThread&) = delete;

    // Any thread; the call to the game's entry point happens on the host thread.
    void post(int tag, const std::string& value, int action);
    // Blocks until everything posted so far was handed to the game.
    void drain();

private:
    struct Message {
        int tag;
        std::string value;
        int action;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Message> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace host
