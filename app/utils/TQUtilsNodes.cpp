/*
 * Changes a node's anchor without moving it on screen, and tests visibility up the parent chain.
 */
#include "app/utils/TQUtils.h"
#include "engine/scene/Node.h"

void TQUtils::setNodeAnchorPoint(eng::Node* node, const eng::Vec2& anchor) {
    if (!node) return;
    // A node placed by its corner does not move when the anchor changes.
    if (node->isIgnoreAnchorPointForPosition()) {
        node->setAnchorPoint(anchor);
        return;
    }
    const eng::Vec2& old = node->getAnchorPoint();
    const eng::Size& size = node->getContentSize();
    // For width 100 at scale 1, moving the anchor from 0 to 0.5 gives a shift of -50, so x grows
    // by 50 below.
    eng::Vec2 shift((old.x - anchor.x) * size.width * node->getScaleX(),
                    (old.y - anchor.y) * size.height * node->getScaleY());
    node->setPosition(node->getPosition() - shift);
    node->setAnchorPoint(anchor);
}

bool TQUtils::isVisibleInParent(eng::Node* node) {
    for (eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    // The loop does not run for a null node, which counts as not visible.
    return node != nullptr;
}
