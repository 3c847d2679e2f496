/*
 * Bends the time passed to an inner action: update() maps t through the curve and hands the result
 * on. That result can leave [0, 1] if y1 or y2 does.
 */
#include "engine/actions/EaseBezier.h"

#include "engine/base/CreateFunc.h"

namespace eng {

EaseBezier* EaseBezier::create(FiniteTimeAction* inner, float x1, float y1, float x2, float y2) {
    return createAutoreleased<EaseBezier>(inner, x1, y1, x2, y2);
}

bool EaseBezier::init(FiniteTimeAction* inner, float x1, float y1, float x2, float y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    return initWithAction(inner);
}

void EaseBezier::update(float t) {
    getInnerAction()->update(cubicBezierEase(t, m_x1, m_y1, m_x2, m_y2));
}

EaseBezier* EaseBezier::clone() const {
    return create(getInnerAction()->clone(), m_x1, m_y1, m_x2, m_y2);
}

EaseBezier* EaseBezier::reverse() const {
    FiniteTimeAction* reversed = getInnerAction()->reverse();
    // The half turn also swaps the points: (0.2, 0, 0.6, 1) becomes (0.4, 0, 0.8, 1). An inner
    // action without a reverse gives null.
    return reversed ? create(reversed, 1.f - m_x2, 1.f - m_y2, 1.f - m_x1, 1.f - m_y1) : nullptr;
}

}  // namespace eng
