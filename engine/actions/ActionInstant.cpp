/*
 * Finishes in one step at full progress, ignoring frame time.
 */
#include "engine/actions/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    // Set first, so isDone() is already true during update().
    m_done = true;
    update(1.f);
}

}  // namespace eng
