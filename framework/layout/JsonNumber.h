#pragma once

// Number reading of the JSON tree reader, in single precision as the layout documents were written for.

#include <cstdint>

namespace zv {

// Reads a number at text (an optional '-', digits, a fraction, an exponent) into value and returns the
// first byte not consumed. The mantissa accumulates in single precision, so 16777217 reads 16777216.
const char* readJsonNumber(const char* text, float* value);

// Truncates toward zero; NaN reads 0 and values beyond the int range saturate.
int32_t truncateJsonNumber(float value);

}  // namespace zv
