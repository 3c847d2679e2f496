/*
 * Turns a node by interpolating from the rotation read in startWithTarget(), so that call must
 * come before update().
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    m_end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // From 350 to 10 the remainder is -340, which becomes +20. fmod stays between -360 and 360, so
    // one correction is enough.
    float delta = std::fmod(m_end - m_start, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    m_delta = delta;
}

void RotateTo::update(float t) {
    // Interpolating from 350 by +20 would end on 370; the last update sets 10 itself.
    getTarget()->setRotation(t == 1.f ? m_end : m_start + m_delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    // The delta is not reduced, so 720 makes two full turns.
    m_delta = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    getTarget()->setRotation(m_start + m_delta * t);
}

}  // namespace eng
