#pragma once

#include <cstdint>

namespace eng {
class Touch;
}

// What move, end and cancel handlers receive. Made for one handler call and gone when it
// returns: handlers copy what they need and never keep the pointer.
struct TQTouchEvent {
    float x = 0.f, y = 0.f;              // parent space; for will-move-to and moving, where the node goes
    float offsetX = 0.f, offsetY = 0.f;  // location - begin location, parent space
    float worldOffsetX = 0.f, worldOffsetY = 0.f;  // the same in world space
    float maxOffsetX = 0.f, maxOffsetY = 0.f;      // largest absolute world offsets of this touch
    float deltaX = 0.f, deltaY = 0.f;              // world movement since the previous move
    float segmentX = 0.f, segmentY = 0.f;          // world location - start of the direction segment
    int64_t duration = 0;                          // milliseconds since the touch began
    eng::Touch* touch = nullptr;
};
