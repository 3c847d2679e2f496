/*
 * Loops an inner action by driving its step() directly and restarting it whenever it reports done.
 * startWithTarget() opens the first round. step() then closes and reopens rounds, and stop() ends
 * the one in progress.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        ENG_LOGE("RepeatForever", "null action");
        return false;
    }
    assignRetained(m_inner, action);
    return true;
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_inner->getTarget()) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const unsigned int id = runId();
    m_inner->step(dt);
    if (interrupted(id)) return;
    while (m_inner->isDone()) {
        // Read before the restart touches the inner action: an elapsed time of 1.3 on a 1-second
        // round hands 0.3 to the next one.
        double left = static_cast<double>(m_inner->getElapsed()) - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(getTarget());
        if (interrupted(id)) return;
        // A zero-length round would be done again at once and keep this loop from ending, so the
        // new round waits for the next frame.
        if (m_inner->getDuration() <= 0.f || left <= kTimeEpsilon) return;
        m_inner->step(static_cast<float>(left));
        if (interrupted(id)) return;
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(m_inner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

}  // namespace eng
