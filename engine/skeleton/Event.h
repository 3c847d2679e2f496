#pragma once

#include <string>

namespace eng {

struct EventData;

// One key of an animation's events: when it fires and the values it carries.
struct Event {
    const EventData* data = nullptr;
    float time = 0.f;  // seconds from the start of the animation
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

}  // namespace eng
