/*
 * Formats a message, escapes its control characters and hands it to a sink or to stderr. Threshold
 * and sink are process-wide atomics, so they can be changed while other threads log. The starting
 * threshold comes from the environment, read once during static initialization.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

LogLevel initialThreshold() {
    // Matching is exact and lower-case; an unset or unknown value gives Info.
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

// Copies `text` into `out`, control characters and DEL as \xNN; truncates to fit.
void escapeControls(const char* text, char* out, size_t size) {
    static const char kHex[] = "0123456789abcdef";
    size_t used = 0;
    for (const char* c = text; *c && used + 1 < size; ++c) {
        // Unsigned, so bytes from 0x80 up pass the test below and UTF-8 text stays intact.
        auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte != 0x7f) {
            out[used++] = *c;
            continue;
        }
        // An escape takes four bytes plus the terminator; stopping here avoids a half-written one.
        if (used + 5 > size) break;
        out[used++] = '\\';
        out[used++] = 'x';
        out[used++] = kHex[byte >> 4];
        out[used++] = kHex[byte & 15];
    }
    out[used] = '\0';
}

}  // namespace

void log(LogLevel level, const char* tag, const char* format, ...) {
    LogSink sink = g_sink.load();
    // With a sink set the threshold is not applied, so the sink gets every level.
    if (!sink && level < g_threshold.load()) return;
    char formatted[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(formatted, sizeof formatted, format, args);
    va_end(args);
    // The worst case is 1023 characters, each grown to four bytes: 4092 plus the terminator fits
    // in 4096.
    char message[sizeof formatted * 4];
    escapeControls(formatted, message, sizeof message);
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
