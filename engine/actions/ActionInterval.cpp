/*
 * Turns frame times into progress from 0 to 1 by summing them since the start and dividing by the
 * duration.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float seconds) {
    setDuration(std::max(0.f, seconds));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    m_done = false;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    double duration = getDuration();
    m_done = m_elapsed + kTimeEpsilon >= duration;
    // Being done is tested first, which also keeps a zero duration from being a divisor.
    update(m_done ? 1.f : static_cast<float>(m_elapsed / duration));
}

bool ActionInterval::isDone() const {
    return m_done;
}

ActionInterval* ActionInterval::reverse() const {
    logNoReverse();
    return nullptr;
}

}  // namespace eng
