#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

LogLevel initialThreshold() {
    const char* env = std::getenv("YUMBLY_LOG");
    if (!env) return LogLevel::Info;
    if (!std::strcmp(env, "debug")) return LogLevel::Debug;
    if (!std::strcmp(env, "warning")) return LogLevel::Warning;
    if (!std::strcmp(env, "error")) return LogLevel::Error;
    if (!std::strcmp(env, "silent")) return LogLevel::Silent;
    return LogLevel::Info;
}

std::atomic<LogLevel> g_threshold{initialThreshold()};
std::atomic<LogSink> g_sink{nullptr};

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
        case LogLevel::Silent: break;
    }
    return "?";
}

}  // namespace

void log(LogLevel level, const char* tag, const char* format, ...) {
    LogSink sink = g_sink.load();
    if (!sink && level < g_threshold.load()) return;
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    if (sink) {
        sink(level, tag, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag, message);
}

void setLogThreshold(LogLevel level) { g_threshold = level; }

LogLevel getLogThreshold() { return g_threshold.load(); }

void setLogSink(LogSink sink) { g_sink = sink; }

}  // namespace eng
