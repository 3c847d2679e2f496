#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

// Grows the touch areas of a station's tools so a small finger hits them on every screen: at 16:9
// the layout is drawn at 0.75, so a 64-point picture would be 48 on screen. Each tool gets the
// padding that brings its short side to kMinSide layout points, but never more than keeps
// kMinGap to every other tool, so the padding never takes a touch meant for a neighbour.
class TouchPadding {
public:
    static constexpr float kMinSide = 75.f;  // 56.25 on screen at 0.75: the 56 a finger needs
    static constexpr float kMinGap = 11.f;   // 8.25 on screen at 0.75

    // The padding of each box (same space for all), in that space's points; pairs for which
    // `nested(i, j)` holds (one target inside the other) keep no gap between them.
    static std::vector<float> compute(const std::vector<eng::Rect>& boxes,
                                      const std::function<bool(size_t, size_t)>& nested = {});

    // Pads every clickable or movable framework node under `layout`, measured in its space as
    // the tools stand now.
    static void padTools(eng::Node* layout);
};
