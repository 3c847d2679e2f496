#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Clips its subtree to a rectangle of its own space with the scissor test. The rectangle
// goes to world space through the node's transform (a rotated node clips to the
// bounding box) and to pixels through the renderer's view (scale and viewport of the
// screen, or of a render target). Nested clips intersect.
class ClippingNode : public Node {
public:
    static ClippingNode* create();  // clips to its content size
    static ClippingNode* create(const Rect& clippingRect);

    // Also switches clipping on.
    void setClippingRect(const Rect& rect);
    // The explicit rectangle, or (0, 0, content size) when none was set.
    Rect getClippingRect() const;
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }
    bool isClippingEnabled() const { return m_enabled; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ClippingNode() = default;

private:
    Rect m_rect;
    bool m_hasRect = false;
    bool m_enabled = true;
};

}  // namespace eng
