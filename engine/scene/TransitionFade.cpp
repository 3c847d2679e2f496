/*
 * Fades through a colour with one action sequence on an overlay child: fade in, swap the scenes
 * while they are covered, fade out, then finish(). Each fade takes half the duration, so a 2
 * second transition swaps at 1 second and finishes at 2.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/LayerColor.h"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* inScene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(duration, inScene, color);
}

bool TransitionFade::init(float duration, Scene* inScene, const Color3B& color) {
    if (!initWithDuration(duration, inScene)) return false;
    m_color = color;
    return true;
}

Node* TransitionFade::createOverlay(const Color3B& color, const Size& size) {
    return LayerColor::create({color.r, color.g, color.b, 255}, size.width, size.height);
}

void TransitionFade::startEffect() {
    if (!m_overlay) {
        m_overlay = createOverlay(m_color, getContentSize());
        addChild(m_overlay, 1);
    }
    m_overlay->setOpacity(0);
    // The base class draws the incoming scene on top by default, so it must stay hidden until
    // onHalfway() or it would cover the outgoing one.
    getInScene()->setVisible(false);
    float half = getDuration() * 0.5f;
    m_overlay->runAction(Sequence::create(
        FadeIn::create(half), CallFunc::create(this, callfunc_selector(TransitionFade::onHalfway)),
        FadeOut::create(half), CallFunc::create(this, callfunc_selector(TransitionFade::onFaded)), nullptr));
}

void TransitionFade::onHalfway() {
    hideOutShowIn();
}

void TransitionFade::onFaded() {
    finish();
}

}  // namespace eng
