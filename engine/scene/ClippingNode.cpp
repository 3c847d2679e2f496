/*
 * Wraps the normal subtree visit in a scissor push and pop, computing the world rectangle afresh
 * on each visit.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/InitOrDrop.h"
#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create() {
    return initOrDrop(new ClippingNode(), [](ClippingNode& n) { return n.init(); });
}

ClippingNode* ClippingNode::create(const Rect& clippingRect) {
    ClippingNode* node = create();
    if (node) node->setClippingRect(clippingRect);
    return node;
}

void ClippingNode::setClippingRect(const Rect& rect) {
    m_rect = rect;
    // From here on, changes of content size no longer move the clip.
    m_hasRect = true;
    m_enabled = true;
}

Rect ClippingNode::getClippingRect() const { return m_hasRect ? m_rect : Rect({}, getContentSize()); }

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!m_enabled) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // Own transform first, then the parent's. This is for the scissor only; Node::visit() still
    // receives the parent's transform.
    AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    renderer.pushScissor(toWorld.apply(getClippingRect()));
    Node::visit(renderer, parentToWorld);
    renderer.popScissor();
}

}  // namespace eng
