/*
 * Composes fade sequences from engine actions, each passed through afterDelay so that a delay of
 * zero or less adds no extra step.
 */
#include "framework/node/TQActionSteps.h"

#include <vector>

#include "engine/actions/Actions.h"

namespace tqsteps {

eng::FiniteTimeAction* afterDelay(float delay, eng::FiniteTimeAction* action) {
    if (delay <= 0.f) return action;
    return eng::Sequence::create({eng::DelayTime::create(delay), action});
}

eng::FiniteTimeAction* fadeOut(float duration, float delay, bool hideAfter) {
    eng::FiniteTimeAction* fade = eng::FadeOut::create(duration);
    // Hiding is joined to the fade before the delay is added: fadeOut(0.5, 1, true) waits 1
    // second, fades for 0.5 and then hides.
    if (hideAfter) fade = eng::Sequence::create({fade, eng::Hide::create()});
    return afterDelay(delay, fade);
}

eng::FiniteTimeAction* showAndFadeIn(float duration, float delay) {
    return afterDelay(delay, eng::Sequence::create({eng::Show::create(), eng::FadeIn::create(duration)}));
}

}  // namespace tqsteps
