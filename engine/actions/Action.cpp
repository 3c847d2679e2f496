/*
 * Gives actions their shared defaults: starting stores the target and counts the run, stopping
 * clears the target, and reversing logs a line and returns null.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"

namespace eng {

Action* Action::reverse() const {
    logNoReverse();
    return nullptr;
}

void Action::logNoReverse() const {
    ENG_LOGW("Action", "reverse has no meaning for this action (%s)", getName());
}

void Action::startWithTarget(Node* target) {
    m_target = target;
    ++m_runId;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::update(float) {}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    logNoReverse();
    return nullptr;
}

}  // namespace eng
