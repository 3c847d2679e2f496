#pragma once

#include <string>

namespace eng {

// A user event declared by the skeleton, with its default values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

}  // namespace eng
