/*
 * Serves time from one of two sources, the system clock or a stored microsecond counter, chosen by
 * a shared flag. nowMillis goes through now, so both readers agree on the source, and useManual
 * must come before advanceMillis for a step to count.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

#include "engine/base/Log.h"

namespace eng {

namespace {
std::atomic<bool> g_manual{false};
// Microseconds, so 1/60 s steps do not drift.
std::atomic<int64_t> g_manualMicros{0};
double g_fraction = 0.0;
}  // namespace

void Clock::now(int64_t& seconds, int64_t& microseconds) {
    int64_t micros;
    if (g_manual) {
        micros = g_manualMicros.load();
    } else {
        micros = std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    }
    seconds = micros / 1000000;
    microseconds = micros % 1000000;
}

int64_t Clock::nowMillis() {
    int64_t seconds, microseconds;
    now(seconds, microseconds);
    return seconds * 1000 + microseconds / 1000;
}

void Clock::useManual(int64_t startMillis) {
    // The start time is stored before the flag is raised, so a switch from the wall clock does not
    // expose an old counter.
    g_manualMicros = startMillis * 1000;
    g_fraction = 0.0;
    g_manual = true;
}

void Clock::useWall() { g_manual = false; }

bool Clock::isManual() { return g_manual; }

void Clock::advanceMillis(double millis) {
    if (!g_manual) {
        ENG_LOGW("Clock", "advanceMillis ignored: the wall clock is running");
        return;
    }
    // A step of 16.6667 ms adds 16666 whole microseconds and carries about 0.7 into the next step.
    double micros = millis * 1000.0 + g_fraction;
    auto whole = static_cast<int64_t>(micros);
    g_fraction = micros - static_cast<double>(whole);
    g_manualMicros += whole;
}

}  // namespace eng
