#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// How the design area is fitted into the window.
enum class ResolutionPolicy {
    ExactFit,  // stretched to fill the window; x and y scale differently
    NoBorder,  // uniform scale that covers the window; the overflow lies outside it
    ShowAll,   // uniform scale that fits inside the window; bars on one axis
    // The design's width fills the window: a wider window cuts the top and bottom (as NoBorder
    // does), a narrower one shows the whole design with bars above and below, never cut sides.
    FitWidth,
};

// The fit of a design area into a window of frameSize pixels.
struct ViewGeometry {
    Size frameSize;      // pixels
    Size designSize;     // points
    float scaleX = 1.f;  // pixels per point
    float scaleY = 1.f;
    Rect viewport;       // pixels, origin bottom-left; may extend past the frame (no-border)
    Size visibleSize;    // points of the design area that the window shows
    Vec2 visibleOrigin;  // bottom-left design point of what the window shows

    static ViewGeometry compute(const Size& frameSize, const Size& designSize, ResolutionPolicy policy);
    // A window pixel (origin top-left, y down) as a design point (y up).
    Vec2 toDesign(const Vec2& pixelTopLeft) const;
};

}  // namespace eng
