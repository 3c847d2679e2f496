/*
 * Blends a node's colour channel by channel through mixByte(), from the colour read in
 * startWithTarget() to the one stored by init().
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/MixByte.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

namespace eng {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createAutoreleased<TintTo>(duration, Color3B{red, green, blue});
}

bool TintTo::init(float duration, const Color3B& color) {
    m_end = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so running the action again blends from the colour the target has by
    // then.
    m_start = target->getColor();
}

void TintTo::update(float t) {
    getTarget()->setColor(
        {mixByte(m_start.r, m_end.r, t), mixByte(m_start.g, m_end.g, t), mixByte(m_start.b, m_end.b, t)});
}

}  // namespace eng
