#pragma once

#include <cstdint>

namespace eng {

// CPU time the calling thread has used so far, in microseconds. Frame counters measure with it
// so that time the thread spends waiting (for a driver's worker threads, for other processes on
// a busy machine) is not counted as work.
int64_t threadCpuMicros();

}  // namespace eng
