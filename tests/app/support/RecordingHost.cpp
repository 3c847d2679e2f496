/*
 * Appends each host action to one list under a mutex, so that actions may arrive on other threads
 * while a test reads the list.
 */
#include "tests/app/support/RecordingHost.h"

void RecordingHost::actionVoid(int action, const std::string& parameter) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back({Call::Void, action, 0, parameter});
}

void RecordingHost::actionVoidCallback(int action, int tag, const std::string& parameter) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back({Call::Callback, action, tag, parameter});
}

std::string RecordingHost::actionRetString(int action, const std::string& parameter) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back({Call::RetString, action, 0, parameter});
    // The call is recorded either way; an action without an answer gives the same empty string as
    // one answered with "".
    auto answer = m_answers.find(action);
    return answer == m_answers.end() ? std::string() : answer->second;
}

std::vector<RecordingHost::Call> RecordingHost::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy is made under the lock, so later calls do not change the caller's list.
    return m_calls;
}

void RecordingHost::clearCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}
