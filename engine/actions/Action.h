#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// A change of a node over time, run by the action manager once per frame.
// Life of a run: startWithTarget(node) -> step(dt) every frame until isDone() -> stop().
// An action object may be run again after it stopped; it starts over from its beginning.
class Action : public Ref {
public:
    // A fresh, autoreleased action with the same settings, not running.
    virtual Action* clone() const = 0;
    // The action that undoes this one, autoreleased; null (with a log line) where that has
    // no meaning.
    virtual Action* reverse() const;

    virtual void startWithTarget(Node* target);
    // Leaves the target where the action put it; the action forgets its target.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t, 0 at the start, 1 at the end (eases may step outside).
    virtual void update(float t);
    virtual bool isDone() const = 0;

    // The node the action runs on; null when not running (or stopped by a callback).
    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // Short class name for log lines.
    virtual const char* getName() const = 0;

protected:
    Action() = default;
    void logNoReverse() const;
    // Composites call their parts, whose call-backs may stop or restart this very action.
    // Take runId() before such a call; interrupted(id) afterwards says to return at once.
    unsigned int runId() const { return m_runId; }
    bool interrupted(unsigned int id) const { return !m_target || m_runId != id; }

private:
    Node* m_target = nullptr;
    int m_tag = -1;
    unsigned int m_runId = 0;  // counts starts
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    FiniteTimeAction() = default;

private:
    float m_duration = 0.f;
};

}  // namespace eng
