/*
 * Answers questions about scene nodes for scripts and dumps. The search by name is recursive and
 * ends at the first match, so a second node of the same name is not reached.
 */
#include "host/scripted/NodeQuery.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"

namespace host {

eng::Node* NodeQuery::findByName(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* child : root->getChildren()) {
        if (eng::Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

std::string NodeQuery::className(const eng::Node& node) {
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter. If it fails, the raw type
    // name serves instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(node).name();
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool NodeQuery::labelText(const eng::Node& node, std::string& text) {
    if (const auto* label = dynamic_cast<const eng::LabelTTF*>(&node)) {
        text = label->getString();
        return true;
    }
    return false;
}

void NodeQuery::worldPosition(const eng::Node& node, float& x, float& y) {
    // A position is relative to the parent, so the parent converts it; a node without one is taken
    // to be in world space already.
    eng::Vec2 world =
        node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
    x = world.x;
    y = world.y;
}

}  // namespace host
