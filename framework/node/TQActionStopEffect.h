#pragma once

#include "engine/actions/ActionInstant.h"

// Stops a playing sound effect (a loop started earlier) when reached.
class TQActionStopEffect : public eng::ActionInstant {
public:
    static TQActionStopEffect* create(unsigned soundId);
    bool init(unsigned soundId);
    void update(float t) override;
    TQActionStopEffect* clone() const override { return create(m_soundId); }
    const char* getName() const override { return "TQActionStopEffect"; }

private:
    unsigned m_soundId = 0;
};
