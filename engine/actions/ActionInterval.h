#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Seconds of slack when deciding that an action reached its end, far below a frame, so
// that float sums of frame times (60 x 1/60 s) end on the frame they should.
inline constexpr double kTimeEpsilon = 1e-5;

// An action spread over its duration. The first frame after the start already advances
// it by that frame's dt; the frame that reaches the duration applies progress exactly 1.
// A zero duration completes in its first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

    // Seconds since the start.
    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    ActionInterval() = default;
    bool initWithDuration(float seconds);

private:
    double m_elapsed = 0.0;
    bool m_done = false;
};

}  // namespace eng
