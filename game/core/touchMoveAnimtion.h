#pragma once

#include "engine/base/Geometry.h"

// A gesture of the tutorial hand: from one point to another, in the station layout's space.
struct touchMoveAnimtion {
    eng::Vec2 from;
    eng::Vec2 to;
    bool valid = false;  // whether a gesture is set; a stage command keeps the flag of its copy

    void operator()(const eng::Vec2& from_, const eng::Vec2& to_) {
        from = from_;
        to = to_;
    }
};
