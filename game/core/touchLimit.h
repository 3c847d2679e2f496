#pragma once

#include "engine/base/Geometry.h"

// A window of the tutorial mask: its centre in the station layout's space and its scale.
struct touchLimit {
    eng::Vec2 centre;
    float scaleX = 1.f;
    float scaleY = 1.f;
};
