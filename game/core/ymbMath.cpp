/*
 * Takes a node's box from its parent's space to the world, and joins such boxes for a list of
 * nodes.
 */
#include "game/core/ymbMath.h"

#include "engine/scene/Node.h"

eng::Rect ymbMath::calculateAABBInWorld(const eng::Node* node) {
    if (!node) return {};
    const eng::Node* parent = node->getParent();
    return parent ? parent->nodeToWorldTransform().apply(node->boundingBox()) : node->boundingBox();
}

eng::Rect ymbMath::combineAABBInWorld(eng::Rect& rect, const eng::Node* node) {
    if (node) rect = rect.unionWithRect(calculateAABBInWorld(node));
    return rect;
}

eng::Rect ymbMath::combineList(std::initializer_list<const eng::Node*> nodes) {
    eng::Rect box;
    bool first = true;
    for (const eng::Node* node : nodes) {
        if (!node) break;
        // The first box replaces the empty start value, as a union with the zero rectangle could
        // stretch the result to the origin.
        box = first ? calculateAABBInWorld(node) : combineAABBInWorld(box, node);
        first = false;
    }
    return box;
}
