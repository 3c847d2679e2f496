#include "game/core/TouchPadding.h"

#include <algorithm>
#include <functional>

#include "engine/scene/Node.h"
#include "framework/node/TQBase.h"

namespace {

// The bounding box of `rect` (in `node`'s space) in `space`'s space.
eng::Rect boxIn(const eng::Node* space, const eng::Node* node, const eng::Rect& rect) {
    return space->worldToNodeTransform().apply(node->nodeToWorldTransform().apply(rect));
}

bool isAncestor(const eng::Node* ancestor, const eng::Node* node) {
    for (const eng::Node* n = node->getParent(); n; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

struct Tool {
    TQBase* base;
    eng::Rect box;       // in the layout's space, without padding
    float layoutPerNode;  // layout points per node point
};

void gatherTools(eng::Node* layout, eng::Node* node, std::vector<Tool>& out) {
    for (eng::Node* child : node->getChildren()) {
        TQBase* base = TQBase::convertToTQBase(child);
        // A world-space touch rectangle is a mask or a strip's own, not a tool's.
        if (base && (base->clickAble || base->moveAble) && base->isTouchRectInNodeSpace()) {
            base->setTouchPadding(0.f);
            const eng::Rect rect = base->getTouchRect();
            const eng::Rect box = boxIn(layout, child, rect);
            if (rect.size.width > 0.f && box.size.width > 0.f) out.push_back({base, box, box.size.width / rect.size.width});
        }
        gatherTools(layout, child, out);
    }
}

}  // namespace

std::vector<float> TouchPadding::compute(const std::vector<eng::Rect>& boxes,
                                         const std::function<bool(size_t, size_t)>& nested) {
    std::vector<float> padding(boxes.size(), 0.f);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const float shortSide = std::min(boxes[i].size.width, boxes[i].size.height);
        float want = std::max(0.f, (kMinSide - shortSide) / 2.f);
        // Half of what the nearest neighbour leaves beyond kMinGap: that neighbour takes at most
        // the other half, so the gap between any two stays at least kMinGap.
        for (size_t j = 0; j < boxes.size(); ++j) {
            if (j == i || (nested && nested(i, j))) continue;
            want = std::min(want, std::max(0.f, (boxes[i].distanceTo(boxes[j]) - kMinGap) / 2.f));
        }
        padding[i] = want;
    }
    return padding;
}

void TouchPadding::padTools(eng::Node* layout) {
    if (!layout) return;
    std::vector<Tool> tools;
    gatherTools(layout, layout, tools);
    std::vector<eng::Rect> boxes;
    boxes.reserve(tools.size());
    for (const Tool& tool : tools) boxes.push_back(tool.box);
    // A button on its own panel is hit first where they overlap: no neighbour to keep clear of.
    const std::vector<float> padding = compute(boxes, [&](size_t i, size_t j) {
        const eng::Node* a = tools[i].base->nodeInstance();
        const eng::Node* b = tools[j].base->nodeInstance();
        return isAncestor(a, b) || isAncestor(b, a);
    });
    for (size_t i = 0; i < tools.size(); ++i) tools[i].base->setTouchPadding(padding[i] / tools[i].layoutPerNode);
}
