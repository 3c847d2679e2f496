#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/bridge/HostActions.h"

// A host for tests: records every call and answers string actions from a table.
class RecordingHost : public HostActions {
public:
    struct Call {
        enum Kind { Void, Callback, RetString } kind;
        int action;
        int tag;  // callback calls only
        std::string parameter;
    };

    void actionVoid(int action, const std::string& parameter) override;
    void actionVoidCallback(int action, int tag, const std::string& parameter) override;
    std::string actionRetString(int action, const std::string& parameter) override;

    void setAnswer(int action, const std::string& answer) { m_answers[action] = answer; }
    std::vector<Call> calls() const;
    void clearCalls();

private:
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::map<int, std::string> m_answers;
};
