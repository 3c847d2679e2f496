#pragma once

#include <string>

#include "engine/base/Color.h"

namespace eng {

struct BoneData;

// Setup pose of one slot: the bone it follows, its tint and the attachment it shows.
struct SlotData {
    std::string name;
    const BoneData* bone = nullptr;
    int index = 0;  // position in the setup draw order
    Color4F color;
    std::string attachmentName;  // empty: the slot shows nothing in the setup pose
    bool additive = false;
};

}  // namespace eng
