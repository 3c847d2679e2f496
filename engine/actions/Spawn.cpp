/*
 * Runs parts side by side by handing each the overall progress, rescaled for parts shorter than
 * the whole. startWithTarget() starts the parts in list order and clears their ended flags,
 * breaking off if one of them interrupts the run. update() stops a short part as soon as it
 * completes, and the flag keeps it from being updated or stopped again. Parts of full length stay
 * open until stop().
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        ENG_LOGE("Spawn", "no parts");
        return false;
    }
    float duration = 0.f;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            ENG_LOGE("Spawn", "null part");
            return false;
        }
        duration = std::max(duration, action->getDuration());
    }
    // This is a second pass so that nothing has been retained yet when a null part makes init()
    // fail.
    for (FiniteTimeAction* action : actions) {
        action->retain();
        m_parts.push_back({action, false});
    }
    return initWithDuration(duration);
}

Spawn::~Spawn() {
    for (Part& part : m_parts) part.action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned int id = runId();
    for (Part& part : m_parts) {
        part.ended = false;
        part.action->startWithTarget(target);
        if (interrupted(id)) return;
    }
}

void Spawn::stop() {
    for (Part& part : m_parts) {
        if (!part.ended && part.action->getTarget()) part.action->stop();
        part.ended = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const unsigned int id = runId();
    const float duration = getDuration();
    for (Part& part : m_parts) {
        if (part.ended) continue;
        float length = part.action->getDuration();
        if (length >= duration) {
            part.action->update(t);
        } else {
            // Shorter parts end once, when the spawn's time passes their length.
            float local = length > 0.f ? t * duration / length : 1.f;
            // In a 4 s spawn a 1 s part has local 0.5 at t = 0.125 and ends at t = 0.25; a
            // zero-length part ends in the first update.
            bool ends = local + static_cast<float>(kTimeEpsilon) >= 1.f;
            part.action->update(ends ? 1.f : local);
            // Checked before the part is marked and stopped, since its update may already have
            // ended this run.
            if (interrupted(id)) return;
            if (ends) {
                part.ended = true;
                part.action->stop();
            }
        }
        if (interrupted(id)) return;
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(m_parts.size());
    for (const Part& part : m_parts) copies.push_back(part.action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(m_parts.size());
    for (const Part& part : m_parts) {
        FiniteTimeAction* action = part.action->reverse();
        if (!action) return nullptr;
        // A short part ran at the start, so undoing it happens at the end.
        float wait = getDuration() - part.action->getDuration();
        // A 1 s part in a 4 s spawn waits 3 s before its reverse runs.
        if (wait > 0.f) action = Sequence::create(DelayTime::create(wait), action, nullptr);
        reversed.push_back(action);
    }
    return create(reversed);
}

}  // namespace eng
