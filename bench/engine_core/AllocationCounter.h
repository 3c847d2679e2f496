#pragma once

#include <cstdint>

// Heap allocations made through global operator new since the program started; this
// bench replaces the global operators to count them.
uint64_t allocationCount();
