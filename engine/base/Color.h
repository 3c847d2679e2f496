/*
 * Holds colors as bytes or floats, and blend factor pairs, as plain values that compare field by
 * field. Byte colors turn into floats through Color4F::from, which maps 0..255 to 0..1. The
 * defaults are opaque white and premultiplied alpha blending.
 */
#pragma once

#include <cstdint>

namespace eng {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here because the type is incomplete until its closing brace; the values follow
    // below, inline so that several source files can include them.
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, GRAY;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    // Dividing by 255.f keeps the fraction: 51 becomes 0.2, where integer division would give 0.
    // The color channels are not multiplied by alpha.
    static constexpr Color4F from(const Color4B& c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    static constexpr Color4F from(const Color3B& c, uint8_t alpha = 255) {
        return {c.r / 255.f, c.g / 255.f, c.b / 255.f, alpha / 255.f};
    }
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

// Blend factors as GL enum values, so the renderer passes them straight to glBlendFunc.
struct BlendFunc {
    uint32_t src = 1;       // GL_ONE
    uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc ALPHA_PREMULTIPLIED;      // ONE, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;                 // SRC_ALPHA, ONE
    static const BlendFunc DISABLE;                  // ONE, ZERO
};

// Here the source color already contains its alpha, so it is added as is; the non-premultiplied
// pair scales it by alpha while blending.
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
inline constexpr BlendFunc BlendFunc::ADDITIVE{0x0302, 1};
// The source replaces the destination: source * 1 + destination * 0.
inline constexpr BlendFunc BlendFunc::DISABLE{1, 0};

}  // namespace eng
