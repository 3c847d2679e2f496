#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/Log.h"

namespace eng {

// Lines about content files that cannot be used. A damaged file is named once for the whole run,
// however often and through however many readers it is asked for: the first line that names it is
// logged, later ones about it are dropped. A file is named as its reader was asked for it (the name
// relative to the search paths), so a reader and the cache above it share one line.
void logContentFault(LogLevel level, const char* tag, const std::string& file, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Logs a line about a piece that could not be made from `files`, unless one of them was named
// already: the reader said what is wrong, and what it leaves out follows from that.
void logContentConsequence(LogLevel level, const char* tag, std::initializer_list<std::string> files,
                           const char* format, ...) __attribute__((format(printf, 4, 5)));

// Starts the record over (a test that watches the log).
void forgetContentFaults();

}  // namespace eng
