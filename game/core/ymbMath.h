#pragma once

#include <initializer_list>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

// World bounding boxes of nodes, for hit tests of nodes made of several parts.
class ymbMath {
public:
    // The node's bounding box through its parent's node-to-world transform (the plain box without a
    // parent); the zero rectangle for null.
    static eng::Rect calculateAABBInWorld(const eng::Node* node);
    // Grows `rect` to hold the node's world box too and answers it; a null node changes nothing.
    static eng::Rect combineAABBInWorld(eng::Rect& rect, const eng::Node* node);
    // The union of the world boxes of the nodes up to the first null: (cone, ball, nullptr).
    template <typename... Rest>
    static eng::Rect combineAABBInWorld(const eng::Node* first, Rest... rest) {
        return combineList({first, static_cast<const eng::Node*>(rest)...});
    }

private:
    static eng::Rect combineList(std::initializer_list<const eng::Node*> nodes);
};
