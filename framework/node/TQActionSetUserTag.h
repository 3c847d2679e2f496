#pragma once

#include "engine/actions/ActionInstant.h"

// Sets the user tag of the node running it through its TQBase part (nothing for other nodes).
class TQActionSetUserTag : public eng::ActionInstant {
public:
    static TQActionSetUserTag* create(float tag);
    bool init(float tag);
    void update(float t) override;
    TQActionSetUserTag* clone() const override { return create(m_tag); }
    const char* getName() const override { return "TQActionSetUserTag"; }

private:
    float m_tag = -1.f;
};
