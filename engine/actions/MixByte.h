#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// A colour or opacity byte between `from` (t = 0) and `to` (t = 1), rounded; eases that
// overshoot are held inside 0..255.
inline uint8_t mixByte(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::clamp(std::round(from + (to - from) * t), 0.f, 255.f));
}

}  // namespace eng
