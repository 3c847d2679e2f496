// Touch area, geometry, colour and fades of TQSkeletonAnimation.

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "framework/node/TQActionSteps.h"
#include "framework/skeleton/TQSkeletonAnimation.h"

// --- Touch and geometry -------------------------------------------------------------------------------

void TQSkeletonAnimation::setTouchAbleSize(const eng::Size& size) {
    // The anchor is read now, so changing it later does not move the rectangle. A size of 100 x 40
    // with anchor (0.5, 0) gives x from -50 to 50 and y from 0 to 40.
    const eng::Vec2& anchor = getAnchorPoint();
    setCustomizeTouchRect(eng::Rect(-size.width * anchor.x, -size.height * anchor.y, size.width, size.height),
                          true);
}

bool TQSkeletonAnimation::containsTouchLocation(eng::Touch* touch) {
    if (!touch) return false;
    if (hasCustomizeTouchRect()) return TQBase::containsTouchLocation(touch);
    eng::Node* parent = getParent();
    const eng::Vec2& world = touch->getLocation();
    // The box is in the parent's space, so the touch is brought there first; without a parent the
    // two spaces are taken as one.
    return getSkeletonBoundingBox().containsPoint(parent ? parent->convertToNodeSpace(world) : world);
}

eng::Rect TQSkeletonAnimation::getContentRectInWorld() {
    eng::Node* parent = getParent();
    const eng::Rect box = getSkeletonBoundingBox();
    return parent ? parent->nodeToWorldTransform().apply(box) : box;
}

eng::Rect TQSkeletonAnimation::getContentRectNotTransform() {
    // Going out to world space and back through the node's inverse takes the node's own transform
    // out of the box.
    return worldToNodeTransform().apply(getContentRectInWorld());
}

eng::Size TQSkeletonAnimation::getContentScaleSize() {
    // Measured in parent space, so the node's own scale is already included.
    return getSkeletonBoundingBox().size;
}

// --- Looks and fades ------------------------------------------------------------------------------------

void TQSkeletonAnimation::setColor2(const eng::Color3B& color) {
    // Kept separately because getColor2() and the clones read it; calling setColor() alone would
    // leave it unchanged.
    m_displayColor = color;
    setColor(color);
}

// Restarts the update only while the node is running: outside a scene the scheduler would keep the
// node alive, and onEnter schedules it anyway.
void TQSkeletonAnimation::stopActionsAndTimers() {
    cleanup();
    // cleanup() also ends the per-frame update that animates the skeleton.
    if (isRunning()) scheduleUpdate();
}

void TQSkeletonAnimation::runActionFadeTo(float duration, uint8_t opacity, float delay, bool stopOthers) {
    // Stopping comes first, or the new fade would be stopped along with the others.
    if (stopOthers) stopActionsAndTimers();
    runAction(tqsteps::afterDelay(delay, eng::FadeTo::create(duration, opacity)));
}

void TQSkeletonAnimation::runActionFadeIn(float duration, float delay, bool show, int, bool stopOthers) {
    if (stopOthers) stopActionsAndTimers();
    runAction(show ? tqsteps::showAndFadeIn(duration, delay)
                   : tqsteps::afterDelay(delay, eng::FadeIn::create(duration)));
}

void TQSkeletonAnimation::runActionFadeOut(float duration, float delay, bool hide, int, bool stopOthers) {
    if (stopOthers) stopActionsAndTimers();
    runAction(tqsteps::fadeOut(duration, delay, hide));
}
