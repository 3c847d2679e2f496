#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs an action `times` times in a row. Within one long frame every completed round
// still ends properly (its call-backs run once per round).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    const char* getName() const override { return "Repeat"; }
    FiniteTimeAction* getInnerAction() const { return m_inner; }

private:
    FiniteTimeAction* m_inner = nullptr;  // retained
    unsigned int m_times = 1;
    unsigned int m_completed = 0;  // rounds ended in this run
    bool m_roundStarted = false;
};

}  // namespace eng
