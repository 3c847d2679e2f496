/*
 * Interpolates a node's two scale axes independently, from the values read in startWithTarget() to
 * an end that ScaleBy works out only at that moment.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    // Setting the end values directly avoids the rounding error of start + (end - start).
    if (t == 1.f) {
        target->setScaleX(m_endX);
        target->setScaleY(m_endY);
        return;
    }
    target->setScaleX(m_startX + (m_endX - m_startX) * t);
    target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    ScaleBy* action = createAutoreleased<ScaleBy>(duration, factorX, factorY);
    // The inherited init() puts the factors into the end values, which each start overwrites, so
    // they are kept here as well.
    if (action) {
        action->m_factorX = factorX;
        action->m_factorY = factorY;
    }
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no reciprocal. Otherwise 2 scaled by 4 gives 8, and the reverse's 0.25
    // brings 8 back to 2.
    if (m_factorX == 0.f || m_factorY == 0.f) {
        logNoReverse();
        return nullptr;
    }
    return create(getDuration(), 1.f / m_factorX, 1.f / m_factorY);
}

}  // namespace eng
