/*
 * Installs a log sink that counts error and warning lines and prints what reaches the threshold to
 * stderr. The sink is a plain function without an object, so its counters are shared by the whole
 * file, and each new watch sets them back to zero.
 */
#include "host/scripted/LogWatch.h"

#include <atomic>
#include <cstdio>

#include "engine/base/Log.h"

namespace host {

namespace {

std::atomic<int> g_errors{0};
std::atomic<int> g_warnings{0};
eng::LogLevel g_threshold = eng::LogLevel::Info;

const char* levelName(eng::LogLevel level) {
    switch (level) {
        case eng::LogLevel::Debug:
            return "D";
        case eng::LogLevel::Info:
            return "I";
        case eng::LogLevel::Warning:
            return "W";
        case eng::LogLevel::Error:
            return "E";
        case eng::LogLevel::Silent:
            break;
    }
    return "?";
}

// Counts before it tests the threshold, so a line that is not printed still counts.
void sink(eng::LogLevel level, const char* tag, const char* message) {
    if (level == eng::LogLevel::Error) ++g_errors;
    if (level == eng::LogLevel::Warning) ++g_warnings;
    if (level >= g_threshold) std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag, message);
}

}  // namespace

LogWatch::LogWatch() {
    g_errors = 0;
    g_warnings = 0;
    // A copy taken once: a threshold changed later does not alter what the sink prints.
    g_threshold = eng::getLogThreshold();
    eng::setLogSink(&sink);
}

LogWatch::~LogWatch() {
    eng::setLogSink(nullptr);
}

int LogWatch::errors() const {
    return g_errors.load();
}

int LogWatch::warnings() const {
    return g_warnings.load();
}

}  // namespace host
