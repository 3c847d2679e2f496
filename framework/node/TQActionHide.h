#pragma once

#include "framework/node/TQActionSetVisible.h"

// Makes the node given at creation invisible when reached.
class TQActionHide : public TQActionSetVisible {
public:
    static TQActionHide* create(eng::Node* node);  // null for a null node
    TQActionHide* clone() const override { return create(getNode()); }
    const char* getName() const override { return "TQActionHide"; }
};
