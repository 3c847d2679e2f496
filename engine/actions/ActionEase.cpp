/*
 * Implements eases by keeping a retained inner action started and stopped together with the
 * wrapper. The inner action is never stepped: each update computes a curved progress and hands it
 * straight to the inner update. Copies and reversals build a new ease around a new inner action.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"

namespace eng {

// --- ActionEase ---------------------------------------------------------------------

bool ActionEase::initWithAction(FiniteTimeAction* inner) {
    if (!inner) {
        ENG_LOGE("ActionEase", "null inner action");
        return false;
    }
    assignRetained(m_inner, inner);
    return initWithDuration(inner->getDuration());
}

ActionEase::~ActionEase() {
    if (m_inner) m_inner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action may have lost its target already, and is then not stopped a second time.
    if (m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

// --- EaseCurve ------------------------------------------------------------------------

EaseCurve* EaseCurve::create(EaseKind kind, FiniteTimeAction* inner, float parameter) {
    return createAutoreleased<EaseCurve>(kind, inner, parameter);
}

bool EaseCurve::init(EaseKind kind, FiniteTimeAction* inner, float parameter) {
    m_kind = kind;
    m_parameter = parameter;
    return initWithAction(inner);
}

void EaseCurve::update(float t) {
    getInnerAction()->update(ease(m_kind, t, m_parameter));
}

EaseCurve* EaseCurve::clone() const {
    return create(m_kind, getInnerAction()->clone(), m_parameter);
}

EaseCurve* EaseCurve::reverse() const {
    FiniteTimeAction* reversed = getInnerAction()->reverse();
    // Both the curve and the inner action are turned round; an inner action without a reverse
    // makes the result null.
    return reversed ? create(reverseEase(m_kind), reversed, m_parameter) : nullptr;
}

}  // namespace eng
