/*
 * Reads the calling thread's CPU clock and converts it to whole microseconds, dropping the
 * remainder.
 */
#include "engine/base/CpuTime.h"

#include <ctime>

namespace eng {

int64_t threadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace eng
