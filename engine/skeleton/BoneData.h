#pragma once

#include <string>

namespace eng {

// Setup pose of one bone, in its parent's space. Rotation in degrees, counter-clockwise.
struct BoneData {
    std::string name;
    const BoneData* parent = nullptr;  // null for a root bone
    int index = 0;                     // position in the skeleton data (parents come first)
    float length = 0.f;
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
    bool inheritScale = true;
    bool inheritRotation = true;
};

}  // namespace eng
