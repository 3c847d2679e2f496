#pragma once

#include "engine/scene/Node.h"

namespace eng {

// The root of what the director shows: as large as the design window, anchored in its
// centre but positioned by its bottom-left corner.
class Scene : public Node {
public:
    Scene() = default;
    static Scene* create();
    bool init() override;
};

}  // namespace eng
