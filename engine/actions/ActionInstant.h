#pragma once

#include "engine/actions/Action.h"

namespace eng {

// An action that takes effect once, in the first step after its start.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    ActionInstant* clone() const override = 0;

    // The init of instant actions without settings.
    bool init() { return true; }

protected:
    ActionInstant() = default;

private:
    bool m_done = false;
};

}  // namespace eng
