#pragma once

#include <string>

namespace eng {
class Node;
}

namespace host {

// The scene tree as JSON: for every node its class, layout name, tag, world position, size,
// visibility, opacity, z-order and children (and a label's text).
std::string dumpSceneTree(eng::Node* root);
// Writes it to `path`; false (one log line) when the file cannot be written.
bool saveSceneDump(eng::Node* root, const std::string& path);

}  // namespace host
