/*
 * Moves the opacity between two byte values. FadeTo reads its start value when it begins to run,
 * not when it is created; FadeIn and FadeOut then replace it with a fixed one.
 */
#include "engine/actions/FadeActions.h"

#include "engine/actions/MixByte.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    m_end = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    // From 255 to 0, t = 0.25 gives 191.25, stored as 191.
    getTarget()->setOpacity(mixByte(m_start, m_end, t));
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must follow the base call, which writes the current opacity into m_start.
    m_start = 0;
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_start = 255;
}

}  // namespace eng
