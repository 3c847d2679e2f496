#pragma once

#include "engine/actions/ActionInterval.h"

// A wait of a random length in [min, max) seconds, in steps of 1/10000 s (exactly min when
// max <= min). The length is drawn at creation and again at every start, so a repeat-forever
// around it waits differently each round. A sequence fixes its steps' lengths when it is made,
// so inside a sequence the first draw holds.
class TQActionDelayTimeRandom : public eng::ActionInterval {
public:
    static TQActionDelayTimeRandom* create(float minSeconds, float maxSeconds);
    bool init(float minSeconds, float maxSeconds);
    void startWithTarget(eng::Node* target) override;
    TQActionDelayTimeRandom* clone() const override { return create(m_min, m_max); }
    TQActionDelayTimeRandom* reverse() const override { return clone(); }
    const char* getName() const override { return "TQActionDelayTimeRandom"; }

private:
    void drawDuration();

    float m_min = 0.f;
    float m_max = 0.f;
};
