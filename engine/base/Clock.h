#pragma once

#include <cstdint>

namespace eng {

// The one clock of the process. Production reads the wall clock; tests and headless
// runs switch to a manual clock that only moves when told, so every timer, click
// throttle and touch duration is deterministic.
class Clock {
public:
    // Milliseconds since the epoch: seconds * 1000 + microseconds / 1000.
    static int64_t nowMillis();
    // The same instant as seconds and microseconds (what gettimeofday would answer).
    static void now(int64_t& seconds, int64_t& microseconds);

    static void useManual(int64_t startMillis);  // freezes the clock at startMillis
    static void useWall();
    static bool isManual();
    static void advanceMillis(double millis);  // manual clock only; fractions accumulate
    static void advanceSeconds(double seconds) { advanceMillis(seconds * 1000.0); }
};

}  // namespace eng
