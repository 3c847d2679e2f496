/*
 * Runs steps back to back by converting overall progress into seconds and comparing them with the
 * running sums in m_ends. startWithTarget() rewinds to the first step without starting it.
 * update() then starts, finishes and stops as many steps as the time covers, moving m_current
 * forward only. stop() ends the step that is still open.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        ENG_LOGE("Sequence", "no steps");
        return false;
    }
    double end = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            ENG_LOGE("Sequence", "null step");
            return false;
        }
        // Steps of 1 s and 3 s give the ends 1 and 4.
        end += action->getDuration();
        m_ends.push_back(end);
    }
    m_actions = actions;
    // References are taken only after the null checks, so a failed init() leaves m_actions empty
    // and the destructor releases nothing that was not retained.
    for (FiniteTimeAction* action : m_actions) action->retain();
    return initWithDuration(static_cast<float>(end));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : m_actions) action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const unsigned int id = runId();
    const bool final = t >= 1.f;
    const double elapsed = t * static_cast<double>(getDuration());
    const std::size_t last = m_actions.size() - 1;
    while (m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_current];
        if (!m_currentStarted) {
            m_currentStarted = true;
            action->startWithTarget(getTarget());
            if (interrupted(id)) return;
        }
        // With ends 1 and 4, t = 0.5 is 2 s, so the second step gets (2 - 1) / 3, about 0.33. At t
        // = 1.1 it gets 3.4 / 3, about 1.13.
        double start = m_current == 0 ? 0.0 : m_ends[m_current - 1];
        double end = m_ends[m_current];
        bool reachedEnd = final || elapsed + kTimeEpsilon >= end;
        // The last timed step stays open until the sequence stops, so an overshooting
        // ease around the sequence reaches it.
        if (!reachedEnd || (m_current == last && end > start)) {
            // Exactly 1 at the end, whatever the rounding of the summed step lengths.
            float local =
                t == 1.f || end <= start ? 1.f : static_cast<float>((elapsed - start) / (end - start));
            action->update(local);
            return;
        }
        // A zero-length last step also comes through here, so it is stopped at once and the loop
        // ends.
        action->update(1.f);
        // The step may have ended this run, so m_current must not be changed after that.
        if (interrupted(id)) return;
        action->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(m_actions.size());
    for (FiniteTimeAction* action : m_actions) copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(m_actions.size());
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* action = (*it)->reverse();
        // One step without a reverse makes the whole sequence irreversible.
        if (!action) return nullptr;
        reversed.push_back(action);
    }
    return create(reversed);
}

}  // namespace eng
