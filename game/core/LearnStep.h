#pragma once

#include "engine/base/Geometry.h"

// One step of a station's tutorial: the hand's gesture and the mask window, in layout space.
struct LearnStep {
    eng::Vec2 handFrom, handTo;
    eng::Vec2 window;
    float scaleX = 1.f, scaleY = 1.f;
    // s the hand waits parked out of sight before it points, while something cooks first; 0 at once.
    float handDelay = 0.f;
};
