#pragma once

namespace host {

// While alive, log lines still go to stderr (above the usual threshold) and error lines are
// counted, so a driven run can report the errors it caused.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    int errors() const;
    int warnings() const;
};

}  // namespace host
