/*
 * Adds no update() of its own to ActionInterval: the duration is the only value used, so clone()
 * and reverse() both build an equal wait.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Waits; a spacer inside sequences.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }
    DelayTime* clone() const override { return create(getDuration()); }
    DelayTime* reverse() const override { return create(getDuration()); }
    const char* getName() const override { return "DelayTime"; }
};

}  // namespace eng
