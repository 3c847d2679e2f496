#pragma once

// Action steps that the node classes share (internal to framework/node).

namespace eng {
class FiniteTimeAction;
}

namespace tqsteps {

// `action` after a delay, or alone when there is none.
eng::FiniteTimeAction* afterDelay(float delay, eng::FiniteTimeAction* action);
// [delay], fade-out, [hide].
eng::FiniteTimeAction* fadeOut(float duration, float delay, bool hideAfter);
// [delay], show, fade-in.
eng::FiniteTimeAction* showAndFadeIn(float duration, float delay);

}  // namespace tqsteps
