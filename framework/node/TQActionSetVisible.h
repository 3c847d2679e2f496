#pragma once

#include "engine/actions/ActionInstant.h"

namespace eng {
class Node;
}

// The shared shape of TQActionShow and TQActionHide: sets the visibility of the node given at
// creation, not of the node running the action.
class TQActionSetVisible : public eng::ActionInstant {
public:
    bool init(eng::Node* node, bool visible);  // false for a null node
    ~TQActionSetVisible() override;
    void update(float t) override;

protected:
    eng::Node* getNode() const { return m_node; }

private:
    eng::Node* m_node = nullptr;  // retained: the action may outlive the node's parent
    bool m_visible = true;
};
