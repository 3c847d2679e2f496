/*
 * Turns a scene tree into JSON by recursion, one object per node with its children nested inside,
 * and can write the text to a file. The ordered JSON type keeps keys in the order they are added,
 * so two dumps can be compared line by line.
 */
#include "host/scripted/SceneDump.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "framework/node/TQSprite.h"
#include "host/scripted/NodeQuery.h"

namespace host {

namespace {

nlohmann::ordered_json describe(const eng::Node& node) {
    float x = 0.f, y = 0.f;
    NodeQuery::worldPosition(node, x, y);
    nlohmann::ordered_json entry = {
        {"class", NodeQuery::className(node)},
        {"name", node.getName()},
        {"tag", node.getTag()},
        {"position", {x, y}},
        {"size", {node.getContentSize().width, node.getContentSize().height}},
        {"visible", node.isVisible()},
        {"opacity", node.getOpacity()},
        {"zOrder", node.getZOrder()},
    };
    std::string text;
    // Only labels get this key, so a reader can tell an empty label from another kind of node.
    if (NodeQuery::labelText(node, text)) entry["text"] = text;
    // What a framework sprite shows, so a script can read a picture that carries a meaning.
    if (const auto* sprite = dynamic_cast<const TQSprite*>(&node); sprite && !sprite->getSpriteFileName().empty())
        entry["picture"] = sprite->getSpriteFileName();
    // Made an array up front, so a node without children shows [] and not null.
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const eng::Node* child : node.getChildren()) children.push_back(describe(*child));
    entry["children"] = std::move(children);
    return entry;
}

}  // namespace

std::string dumpSceneTree(eng::Node* root) {
    // Without a root the result is still valid JSON.
    return root ? describe(*root).dump(2) : std::string("null");
}

bool saveSceneDump(eng::Node* root, const std::string& path) {
    std::string failure;
    if (!eng::FileUtils::writeFileAtomically(path, dumpSceneTree(root) + "\n", failure)) {
        ENG_LOGW("SceneDump", "cannot write the scene dump (%s: %s)", path.c_str(), failure.c_str());
        return false;
    }
    return true;
}

}  // namespace host
