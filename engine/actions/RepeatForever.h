#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs an action again and again until stopped. Time left over when a round ends goes
// into the next round, so the rhythm does not drift; a long frame completes as many
// rounds as fit (a zero-length round runs once per frame).
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    const char* getName() const override { return "RepeatForever"; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;  // retained
};

}  // namespace eng
