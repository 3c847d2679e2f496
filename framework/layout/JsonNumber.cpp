#include "framework/layout/JsonNumber.h"

#include <array>
#include <cmath>
#include <limits>

namespace zv {

namespace {

// Beyond these exponents every float power of ten is 0 or infinity, so clamping changes no result.
constexpr int kLowestExponent = -64;
constexpr int kHighestExponent = 64;
// Scale and exponent stop counting here, so that their sum stays inside an int on any text.
constexpr int kScaleFloor = -1000000000;
constexpr int kExponentCeiling = 100000000;

// 10^n computed in double precision, then rounded to single.
float powerOfTen(int exponent) {
    static const auto table = [] {
        std::array<float, kHighestExponent - kLowestExponent + 1> powers{};
        for (int n = kLowestExponent; n <= kHighestExponent; ++n) {
            powers[n - kLowestExponent] = static_cast<float>(std::pow(10.0, n));
        }
        return powers;
    }();
    if (exponent < kLowestExponent) exponent = kLowestExponent;
    if (exponent > kHighestExponent) exponent = kHighestExponent;
    return table[exponent - kLowestExponent];
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// mantissa * 10 + digit in single precision. Below 2^24 every step is exact in a float too, so the
// integer fast path gives the same bits.
class Mantissa {
public:
    void append(char digit) {
        uint32_t d = static_cast<uint32_t>(digit - '0');
        if (!inFloat_) {
            if (exact_ <= kExactLimit) {
                exact_ = exact_ * 10 + d;
                return;
            }
            inFloat_ = true;
            value_ = static_cast<float>(exact_);
        }
        value_ = value_ * 10.0f + static_cast<float>(d);
    }
    float value() const { return inFloat_ ? value_ : static_cast<float>(exact_); }

private:
    static constexpr uint32_t kExactLimit = ((1u << 24) - 9) / 10;
    uint32_t exact_ = 0;
    float value_ = 0.0f;
    bool inFloat_ = false;
};

int appendExponentDigit(int exponent, char digit) {
    return exponent > kExponentCeiling ? exponent : exponent * 10 + (digit - '0');
}

}  // namespace

const char* readJsonNumber(const char* text, float* value) {
    const char* p = text;
    float sign = 1.0f;
    if (*p == '-') {
        sign = -1.0f;
        ++p;
    }
    if (*p == '0') ++p;
    Mantissa mantissa;
    int scale = 0;
    if (*p >= '1' && *p <= '9') {
        while (isDigit(*p)) mantissa.append(*p++);
    }
    if (*p == '.' && isDigit(p[1])) {
        ++p;
        while (isDigit(*p)) {
            mantissa.append(*p++);
            if (scale > kScaleFloor) --scale;
        }
    }
    int exponent = 0;
    if (*p == 'e' || *p == 'E') {
        ++p;
        int exponentSign = 1;
        if (*p == '+') {
            ++p;
        } else if (*p == '-') {
            exponentSign = -1;
            ++p;
        }
        while (isDigit(*p)) exponent = appendExponentDigit(exponent, *p++);
        exponent *= exponentSign;
    }
    float digits = mantissa.value();
    // A zero mantissa stays zero: 0e99 would otherwise read 0 * infinity = NaN.
    *value = digits == 0.0f ? sign * 0.0f : sign * digits * powerOfTen(scale + exponent);
    return p;
}

int32_t truncateJsonNumber(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace zv
