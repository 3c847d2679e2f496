#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {
class Image;
}

// Operations on a decoded RGBA image in memory: alpha premultiplication both ways, single-pixel
// access and a tolerance-based flood fill. A packed colour holds R in the lowest byte, then G, B
// and A, as the four bytes lie in the image.
class TQGraphics {
public:
    // --- Alpha ---
    // Premultiplies every pixel: each of R, G, B becomes value * A / 255, truncated.
    static void blendAlpha(eng::Image* image);
    // The inverse: value * 255 / A, truncated and capped at 255; pixels with A = 0 stay as they are.
    static void unblendAlpha(eng::Image* image);

    // --- Single pixels (no bounds checks: callers stay inside the image) ---
    static uint32_t getImagePointColor(const eng::Image* image, int x, int y);
    static void getImagePointColor(const eng::Image* image, int x, int y, eng::Color4B* colour);
    static void setImagePointColor(eng::Image* image, int x, int y, const eng::Color4B& colour);

    // --- Flood fill ---
    // Scanline seed fill from `seed` (clamped into the image) up to the pixels that match a border:
    // |dR| + |dG| + |dB| + |dA| <= tolerance for at least one border colour. The outermost columns
    // are never filled, and only runs on rows 1 .. height-2 spread to the rows beside them.
    // False for a missing or empty image.
    static bool fillColor(eng::Image* image, const eng::Vec2& seed, const eng::Color4B& fillColour,
                          const std::vector<eng::Color4B>& borderColours, int tolerance);
    static bool fillColor(eng::Image* image, const eng::Vec2& seed, const eng::Color4B& fillColour,
                          const eng::Color4B& borderColour, int tolerance);

    // Whether `colour` lies within `tolerance` (sum of the channel differences) of one of `borders`.
    static bool matchesBorder(const eng::Color4B& colour, const std::vector<eng::Color4B>& borders,
                              int tolerance);
};
