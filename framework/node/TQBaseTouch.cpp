// The one-finger procedures of TQBase: begin, move, end and cancel, in the order game code relies on.

#include <algorithm>
#include <cmath>

#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "framework/node/TQBase.h"

namespace {

// World units a finger may stray from where it came down and still click.
constexpr float kClickTolerance = 15.f;
// World units a move must make along an axis to count as a direction.
constexpr float kDirectionStep = 20.f;

}  // namespace

eng::Vec2 TQBase::toParentSpace(const eng::Vec2& world) {
    eng::Node* parent = nodeInstance()->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

eng::Rect TQBase::getTouchRect() {
    const eng::Rect rect = m_hasCustomTouchRect ? m_customTouchRect : getContentRectNotTransform();
    const float p = m_touchPadding;
    return {rect.origin.x - p, rect.origin.y - p, rect.size.width + 2.f * p, rect.size.height + 2.f * p};
}

bool TQBase::containsTouchLocation(eng::Touch* touch) {
    const eng::Vec2& world = touch->getLocation();
    return getTouchRect().containsPoint(isTouchRectInNodeSpace() ? nodeInstance()->convertToNodeSpace(world) : world);
}

bool TQBase::takesTouchAt(eng::Touch* touch) {
    if (!touch || !(moveAble || clickAble) || !m_enabled) return false;
    if (!m_invisibleTouchAble && !TQUtils::isVisibleInParent(nodeInstance())) return false;
    return containsTouchLocation(touch);
}

bool TQBase::touchBegan(eng::Touch* touch) {
    if (!takesTouchAt(touch)) return false;
    // One finger may be taken by several nodes, a second finger by none while the first holds one.
    if (globalMovingTouchId != -1 && globalMovingTouchId != touch->getID() && exclusiveTouch) return false;
    if (m_touch.touching || m_touch.multiTouched) return false;

    eng::Node* node = nodeInstance();
    const eng::Vec2& world = touch->getLocation();
    m_touch.touchId = m_touch.primaryTouchId = globalMovingTouchId = touch->getID();
    m_touch.touching = true;
    m_touch.beginNodePosition = node->getPosition();
    m_touch.beginLocation = m_touch.lastLocation = toParentSpace(world);
    m_touch.beginWorld = m_touch.lastWorld = m_touch.segmentStart = world;
    m_touch.maxOffset = {};
    m_touch.beginTime = TQUtils::millisecond();
    m_touch.previousDistance = m_touch.previousAngle = 0.0;
    m_touch.directionX = m_touch.directionY = -1;
    m_touch.firstMove = true;
    if (showsPressedLook()) setEffect(true);
    m_touch.maybeClick = true;
    doEventTouchAble(touch);
    return true;
}

void TQBase::touchMoved(eng::Touch* touch) {
    if (!touch) return;
    const eng::Vec2 world = touch->getLocation();
    const eng::Vec2 inParent = toParentSpace(world);
    if (!m_touch.gestureActive) {
        // Recomputed on every move: coming back near the start makes it a click again.
        m_touch.maybeClick = !m_touch.multiTouched &&
                             std::fabs(world.x - m_touch.beginWorld.x) < kClickTolerance &&
                             std::fabs(world.y - m_touch.beginWorld.y) < kClickTolerance;
        // A vetoed drag skips the rest of this move, so the held look stays until the next one.
        if (doEventBeforeMoving(touch) && (!moveAble || dragTo(touch, world, inParent))) {
            // A press that strayed loses its look for good, even if it comes back.
            if (clickAble && !m_touch.maybeClick && !moveAble && (clickEffect || hasSelectedSuffix())) {
                setEffect(m_isSelected);
            }
        }
    }
    m_touch.lastWorld = world;
    m_touch.lastLocation = inParent;
}

bool TQBase::dragTo(eng::Touch* touch, const eng::Vec2& world, const eng::Vec2& inParent) {
    TQTouchEvent event = newTouchEndedEvent(touch);
    updateDirection(world);
    if (!moveAbleX && !moveAbleY) {
        event.x = inParent.x;
        event.y = inParent.y;
    } else {
        eng::Node* node = nodeInstance();
        eng::Vec2 target = m_relativeMove ? node->getPosition() : m_touch.beginNodePosition;
        const eng::Vec2& from = m_relativeMove ? m_touch.lastLocation : m_touch.beginLocation;
        if (moveAbleX) target.x += inParent.x - from.x;
        if (moveAbleY) target.y += inParent.y - from.y;
        const eng::Rect& rect = m_moveAbleRect;
        if (rect.size.width != 0.f || rect.size.height != 0.f) {
            target.x = std::clamp(target.x, rect.getMinX(), std::max(rect.getMinX(), rect.getMaxX()));
            target.y = std::clamp(target.y, rect.getMinY(), std::max(rect.getMinY(), rect.getMaxY()));
        }
        event.x = target.x;
        event.y = target.y;
        if (!doEventWillMoveTo(&event) || !moveAble) return false;
        // Will-move-to may move the target (the scroll layers' rubber band).
        node->setPosition({event.x, event.y});
    }
    doEventMoving(&event);
    return true;
}

void TQBase::updateDirection(const eng::Vec2& world) {
    auto direction = [](float delta, int current) {
        return delta > kDirectionStep ? 1 : delta < -kDirectionStep ? 0 : current;
    };
    int x = direction(world.x - m_touch.lastWorld.x, m_touch.directionX);
    int y = direction(world.y - m_touch.lastWorld.y, m_touch.directionY);
    if (!m_touch.firstMove && (x != m_touch.directionX || y != m_touch.directionY)) {
        m_touch.segmentStart = m_touch.lastWorld;
    }
    m_touch.directionX = x;
    m_touch.directionY = y;
    m_touch.firstMove = false;
}

void TQBase::touchEnded(eng::Touch* touch) {
    if (!touch) return;
    if (showsPressedLook()) setEffect(m_isSelected);
    if (clickAble && m_touch.maybeClick && !m_touch.multiTouched && m_enabled) raiseClick(touch);
    TQTouchEvent event = newTouchEndedEvent(touch);
    // A movable node that also clicks raises either the click or move-ended, never both.
    if (moveAble && (!m_touch.maybeClick || !clickAble)) {
        if (toggleSelectAble) setIsSelected(true);
        doEventMoveEnded(&event);
    }
    if (globalMovingTouchId == m_touch.touchId) globalMovingTouchId = -1;
    m_touch.touchId = -1;
    m_touch.touching = false;
    m_touch.multiTouched = false;
    doEventTouchEnded(&event);
}

void TQBase::raiseClick(eng::Touch* touch) {
    if (toggleSelectAble) setIsSelected(!m_isSelected);
    const int64_t now = TQUtils::millisecond();
    const bool hasDblClick = m_target && m_handlers.dblClick;
    // The first click of a pair is always a click.
    if (!hasDblClick || m_lastClickTime == kNoClickYet || now - m_lastClickTime > doubleClickInterval) {
        doEventClick(touch);
    } else {
        doEventDblClick(touch);
    }
    m_lastClickTime = now;
}

void TQBase::touchCancelled(eng::Touch* touch) {
    if (!touch) return;
    ENG_LOGD("TQUtils", "%s: %s", "touchCancelled", "touch cancelled");
    TQTouchEvent event = newTouchEndedEvent(touch);
    doEventTouchCancelled(&event);
    touchEnded(touch);
}

TQTouchEvent TQBase::newTouchEndedEvent(eng::Touch* touch) {
    TQTouchEvent event;
    if (!touch) return event;
    const eng::Vec2& world = touch->getLocation();
    const eng::Vec2 inParent = toParentSpace(world);
    const eng::Vec2 worldOffset = world - m_touch.beginWorld;
    m_touch.maxOffset.x = std::max(m_touch.maxOffset.x, std::fabs(worldOffset.x));
    m_touch.maxOffset.y = std::max(m_touch.maxOffset.y, std::fabs(worldOffset.y));
    event.x = inParent.x;
    event.y = inParent.y;
    event.offsetX = inParent.x - m_touch.beginLocation.x;
    event.offsetY = inParent.y - m_touch.beginLocation.y;
    event.worldOffsetX = worldOffset.x;
    event.worldOffsetY = worldOffset.y;
    event.maxOffsetX = m_touch.maxOffset.x;
    event.maxOffsetY = m_touch.maxOffset.y;
    event.deltaX = world.x - m_touch.lastWorld.x;
    event.deltaY = world.y - m_touch.lastWorld.y;
    event.segmentX = world.x - m_touch.segmentStart.x;
    event.segmentY = world.y - m_touch.segmentStart.y;
    event.duration = TQUtils::millisecond() - m_touch.beginTime;
    event.touch = touch;
    return event;
}

void TQBase::resetTouchState() {
    if (m_touch.touchId != -1 && globalMovingTouchId == m_touch.touchId) globalMovingTouchId = -1;
    m_touch = TouchState{};
}
