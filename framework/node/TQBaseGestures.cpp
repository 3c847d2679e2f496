// Two-finger pinch and twist of TQBase, fed by the all-touches delivery.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "framework/node/TQBase.h"

namespace {

// The first finger of the set that is not the one holding the node.
eng::Touch* secondFinger(const std::vector<eng::Touch*>& touches, int primaryId) {
    for (eng::Touch* touch : touches) {
        // Null entries are skipped too, and an empty set or one with just the holding finger
        // yields null.
        if (touch && touch->getID() != primaryId) return touch;
    }
    return nullptr;
}

}  // namespace

void TQBase::touchesBegan(const std::vector<eng::Touch*>& touches) {
    // Needs touchBegan to have accepted a first finger; otherwise there is no primary id to
    // measure against.
    if (!m_touch.touching || !secondFinger(touches, m_touch.primaryTouchId)) return;
    m_touch.gestureActive = true;
    m_touch.multiTouched = true;
    // While gestureActive is set, touchMoved neither drags nor recomputes this, and multiTouched
    // keeps it false until touchEnded.
    m_touch.maybeClick = false;
}

void TQBase::touchesMoved(const std::vector<eng::Touch*>& touches) {
    if (!m_touch.touching || !m_touch.gestureActive) return;
    eng::Touch* second = secondFinger(touches, m_touch.primaryTouchId);
    if (!second) return;
    // lastWorld is the first finger's place as touchMoved last stored it, so the span runs from
    // the first finger to the second.
    const eng::Vec2 span = second->getLocation() - m_touch.lastWorld;
    const double distance = std::hypot(static_cast<double>(span.x), static_cast<double>(span.y));
    // A previous distance of 0 means no sample yet, so the first move of a gesture only records
    // one.
    if (m_touch.previousDistance != 0.0 && scaleAble) pinch(distance);
    if (rotateAble) twist(span);
    m_touch.previousDistance = distance;
}

void TQBase::pinch(double distance) {
    eng::Node* node = nodeInstance();
    const double width = eng::Director::getInstance()->getWinSize().width;
    if (width <= 0.0) return;
    // On a window 1000 wide, spreading the fingers from 200 to 250 gives 1 + 2 * 50 / 1000 = 1.1.
    const float factor = static_cast<float>(1.0 + 2.0 * (distance - m_touch.previousDistance) / width);
    // The magnitude is bounded, the sign (a flip) kept.
    auto bounded = [this](float scale) {
        // The inner max keeps the clamp range valid when maxScale is set below minScale.
        float magnitude = std::clamp(std::fabs(scale), minScale, std::max(minScale, maxScale));
        return std::copysign(magnitude, scale);
    };
    const float scaleX = bounded(node->getScaleX() * factor);
    if (node->getScaleX() == node->getScaleY()) {
        node->setScale(scaleX);
    } else {
        const float scaleY = bounded(node->getScaleY() * factor);
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }
}

void TQBase::twist(const eng::Vec2& fromPrimary) {
    const double dx = fromPrimary.x, dy = fromPrimary.y;
    // Absolute values fold the angle into 0 to 90, and the branches unfold it by quadrant: (-1, 1)
    // gives 45, then 135.
    const double a = std::atan2(std::fabs(dy), std::fabs(dx)) * 180.0 / std::numbers::pi;
    double angle = a;  // counter-clockwise from the x axis, 0 ... 360
    if (dy > 0 && dx < 0) {
        angle = 180.0 - a;
    } else if (dy < 0 && dx < 0) {
        angle = 180.0 + a;
    } else if (dy < 0 && dx > 0) {
        angle = 360.0 - a;
    }
    if (m_touch.previousAngle != 0.0) {
        eng::Node* node = nodeInstance();
        // The finger turns counter-clockwise, the node's rotation counts clockwise.
        double rotation = node->getRotation() - (angle - m_touch.previousAngle);
        // Also absorbs the jump at the x axis: from 359 to 1 degrees, a node at 10 gets 10 + 358 =
        // 368, then 8.
        if (rotation > 360.0) {
            rotation -= 360.0;
        } else if (rotation < 0.0) {
            rotation += 360.0;
        }
        node->setRotation(static_cast<float>(rotation));
    }
    m_touch.previousAngle = angle;
}

void TQBase::touchesEnded(const std::vector<eng::Touch*>&) {
    // Any lifted finger ends the gesture, and the zeroed samples keep the next one from comparing
    // with this one.
    m_touch.gestureActive = false;
    m_touch.previousDistance = 0.0;
    m_touch.previousAngle = 0.0;
}

void TQBase::touchesCancelled(const std::vector<eng::Touch*>&) {
    ENG_LOGD("TQUtils", "%s: %s", "touchesCancelled", "touches cancelled");
    resetTouchState();
}
