#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"

// What every reader's fuzz target does first: no log output (a fault is a crash or a sanitizer
// report, not a line).
inline void fuzzQuietLog() {
    static const bool quiet = (eng::setLogThreshold(eng::LogLevel::Silent), true);
    (void)quiet;
}

// The input as text, the log quiet.
inline std::string fuzzText(const uint8_t* data, size_t size) {
    fuzzQuietLog();
    return std::string(reinterpret_cast<const char*>(data), size);
}
