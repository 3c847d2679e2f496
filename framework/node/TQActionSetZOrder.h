#pragma once

#include "engine/actions/ActionInstant.h"

// Sets the z-order of the node running it (which reorders it among its siblings).
class TQActionSetZOrder : public eng::ActionInstant {
public:
    static TQActionSetZOrder* create(int zOrder);
    bool init(int zOrder);
    void update(float t) override;
    TQActionSetZOrder* clone() const override { return create(m_zOrder); }
    const char* getName() const override { return "TQActionSetZOrder"; }

private:
    int m_zOrder = 0;
};
