#pragma once

#include <string>
#include <vector>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"

// Collects the engine's log lines ("Tag: message") while alive, instead of printing them. Damaged
// files named before are forgotten, so each capture sees their lines again.
class LogCapture {
public:
    LogCapture() {
        lines().clear();
        eng::forgetContentFaults();
        eng::setLogSink(&sink);
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& getLines() const { return lines(); }
    void clear() { lines().clear(); }
    // Lines that contain `text`.
    size_t count(const std::string& text) const {
        size_t n = 0;
        for (const std::string& line : lines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> captured;
        return captured;
    }
    static void sink(eng::LogLevel, const char* tag, const char* message) {
        lines().push_back(std::string(tag) + ": " + message);
    }
};
