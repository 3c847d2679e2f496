#pragma once

#include <string>

namespace eng {
class Node;
}

namespace host {

// Looking at the scene tree from outside, as scripts and dumps do.
class NodeQuery {
public:
    // The first node named `name` below `root` (root included), depth first in child order.
    static eng::Node* findByName(eng::Node* root, const std::string& name);
    // The node's class without namespace, e.g. "LayerColor", "Splash".
    static std::string className(const eng::Node& node);
    // The text of a label node; false for other nodes.
    static bool labelText(const eng::Node& node, std::string& text);
    // Where the node's position lies in the world (design points).
    static void worldPosition(const eng::Node& node, float& x, float& y);
};

}  // namespace host
