#pragma once

#include "engine/actions/ActionInstant.h"

// Enables or disables the node running it through its TQBase part (nothing for other nodes).
class TQActionSetEnabled : public eng::ActionInstant {
public:
    static TQActionSetEnabled* create(bool enabled, bool recursive);
    bool init(bool enabled, bool recursive);
    void update(float t) override;
    TQActionSetEnabled* clone() const override { return create(m_enabled, m_recursive); }
    const char* getName() const override { return "TQActionSetEnabled"; }

private:
    bool m_enabled = true;
    bool m_recursive = false;
};
