/*
 * Moves a target along a straight line. MoveTo reuses MoveBy by turning its end point into a delta
 * once the start is known. Each step is computed from the stored start, so position changes made
 * elsewhere during the move are overwritten.
 */
#include "engine/actions/MoveActions.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    m_delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    getTarget()->setPosition(m_start + m_delta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    m_end = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs m_start from the base call: from (10, 0) to (50, 0) the delta is (40, 0).
    m_delta = m_end - m_start;
}

// Lands exactly on the end point, whatever the rounding of start + delta.
void MoveTo::update(float t) {
    // An overshooting ease, say t = 1.1, takes the other branch and passes the end point.
    if (t == 1.f) {
        getTarget()->setPosition(m_end);
    } else {
        MoveBy::update(t);
    }
}

MoveTo* MoveTo::reverse() const {
    logNoReverse();
    return nullptr;
}

}  // namespace eng
