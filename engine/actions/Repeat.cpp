/*
 * Plays an inner action a fixed number of times by mapping the progress given to update() onto
 * rounds. startWithTarget() only resets the counters, and update() starts each round when its turn
 * comes. Rounds whose time has passed are finished and stopped there, while the last one is left
 * open for stop().
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!action || times == 0) {
        ENG_LOGE("Repeat", "needs an action and at least one round");
        return false;
    }
    assignRetained(m_inner, action);
    m_times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_roundStarted = false;
}

void Repeat::stop() {
    if (m_roundStarted) m_inner->stop();
    m_roundStarted = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const unsigned int id = runId();
    const double round = m_inner->getDuration();
    const bool final = t >= 1.f;
    const double elapsed = t * static_cast<double>(getDuration());
    // Rounds whose end this moment has reached (all of them at the end).
    unsigned int due = m_times;
    // With 3 rounds of 2 s, t = 0.75 gives elapsed 4.5 and due 2: two rounds are finished and the
    // third gets (4.5 - 4) / 2 = 0.25. A zero-length round keeps due at m_times, so neither
    // division by round is reached.
    if (!final && round > 0.0) {
        due = static_cast<unsigned int>(std::floor(std::max(0.0, elapsed + kTimeEpsilon) / round));
    }
    while (m_completed < m_times) {
        if (!m_roundStarted) {
            m_roundStarted = true;
            m_inner->startWithTarget(getTarget());
            // Starting the inner action may end this run, and the counters then no longer belong
            // to this call.
            if (interrupted(id)) return;
        }
        if (m_completed >= due) {
            m_inner->update(static_cast<float>((elapsed - m_completed * round) / round));
            return;
        }
        m_inner->update(1.f);
        if (interrupted(id)) return;
        // The last round stays started; stop() ends it.
        if (++m_completed == m_times) return;
        m_inner->stop();
        m_roundStarted = false;
    }
}

Repeat* Repeat::clone() const {
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = m_inner->reverse();
    return reversed ? create(reversed, m_times) : nullptr;
}

}  // namespace eng
