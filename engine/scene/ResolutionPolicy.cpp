/*
 * Fits a design area into a window. compute() picks the scales for a policy, centres the scaled
 * design in the window and works out which part of it stays visible; toDesign() then runs that
 * mapping backwards for pixel positions.
 */
#include "engine/scene/ResolutionPolicy.h"

#include <algorithm>

namespace eng {

ViewGeometry ViewGeometry::compute(const Size& frameSize, const Size& designSize, ResolutionPolicy policy) {
    ViewGeometry view;
    view.frameSize = frameSize;
    view.designSize = designSize;
    // An empty size returns with both scales still 1, so nothing here or in toDesign() divides by
    // zero.
    if (designSize.width <= 0.f || designSize.height <= 0.f || frameSize.width <= 0.f ||
        frameSize.height <= 0.f) {
        view.viewport = {0.f, 0.f, frameSize.width, frameSize.height};
        view.visibleSize = designSize;
        return view;
    }
    float sx = frameSize.width / designSize.width;
    float sy = frameSize.height / designSize.height;
    if (policy == ResolutionPolicy::NoBorder) sx = sy = std::max(sx, sy);
    if (policy == ResolutionPolicy::ShowAll) sx = sy = std::min(sx, sy);
    if (policy == ResolutionPolicy::FitWidth) sy = sx;
    view.scaleX = sx;
    view.scaleY = sy;
    float width = designSize.width * sx;
    float height = designSize.height * sy;
    // Design 300x200 in a 600x600 window under NoBorder: scale 3, viewport 900 wide at x -150,
    // visible width 200 starting at design x 50.
    view.viewport = {(frameSize.width - width) * 0.5f, (frameSize.height - height) * 0.5f, width, height};
    if (policy == ResolutionPolicy::NoBorder || policy == ResolutionPolicy::FitWidth) {
        // The part of the design area inside the window; bars show nothing of it.
        view.visibleSize = {std::min(designSize.width, frameSize.width / sx),
                            std::min(designSize.height, frameSize.height / sy)};
        view.visibleOrigin = {(designSize.width - view.visibleSize.width) * 0.5f,
                              (designSize.height - view.visibleSize.height) * 0.5f};
    } else {
        view.visibleSize = designSize;
    }
    return view;
}

Vec2 ViewGeometry::toDesign(const Vec2& pixelTopLeft) const {
    float yUp = frameSize.height - pixelTopLeft.y;
    return {(pixelTopLeft.x - viewport.origin.x) / scaleX, (yUp - viewport.origin.y) / scaleY};
}

}  // namespace eng
