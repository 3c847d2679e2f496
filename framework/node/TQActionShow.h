#pragma once

#include "framework/node/TQActionSetVisible.h"

// Makes the node given at creation visible when reached.
class TQActionShow : public TQActionSetVisible {
public:
    static TQActionShow* create(eng::Node* node);  // null for a null node
    TQActionShow* clone() const override { return create(getNode()); }
    const char* getName() const override { return "TQActionShow"; }
};
