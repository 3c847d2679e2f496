/*
 * Keeps a process-wide set of file names already reported and uses it to silence repeats.
 * logContentFault adds to the set while logContentConsequence only reads it, so a consequence is
 * logged again on each call until one of its files is recorded.
 */
#include "engine/base/ContentFaults.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace eng {

namespace {

// Pictures are decoded on a worker thread, so the record is shared.
std::mutex g_mutex;

std::set<std::string>& logged() {
    static std::set<std::string> files;
    return files;
}

void logFormatted(LogLevel level, const char* tag, const char* format, va_list args) {
    char message[1024];
    std::vsnprintf(message, sizeof message, format, args);
    // Passed as an argument, so a percent sign in the finished text is not taken as a format.
    log(level, tag, "%s", message);
}

}  // namespace

void logContentFault(LogLevel level, const char* tag, const std::string& file, const char* format, ...) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // insert tests and records the name in one step under the lock, so two threads cannot both
        // report one file.
        if (!logged().insert(file).second) return;
    }
    va_list args;
    va_start(args, format);
    logFormatted(level, tag, format, args);
    va_end(args);
}

void logContentConsequence(LogLevel level, const char* tag, std::initializer_list<std::string> files,
                           const char* format, ...) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (const std::string& file : files) {
            if (logged().count(file)) return;
        }
    }
    va_list args;
    va_start(args, format);
    logFormatted(level, tag, format, args);
    va_end(args);
}

void forgetContentFaults() {
    std::lock_guard<std::mutex> lock(g_mutex);
    logged().clear();
}

}  // namespace eng
