#pragma once

#include "engine/actions/ActionInstant.h"

// Removes the node running it from its parent, stopping its actions and timers, which also ends
// the sequence it belongs to. Reusable by repeat actions.
class TQActionRemove : public eng::ActionInstant {
public:
    static TQActionRemove* create();
    void update(float t) override;
    TQActionRemove* clone() const override { return create(); }
    const char* getName() const override { return "TQActionRemove"; }
};
