#pragma once

#include <string>
#include <vector>

namespace eng {
class Scene;
}

// Scenes by name, so the splash can lead to the home scene without knowing the game layer,
// and a scripted run can start at any registered scene ("--scene P001").
class SceneRegistry {
public:
    using Factory = eng::Scene* (*)();

    static void registerScene(const std::string& name, Factory factory);  // replaces a same-named one
    static bool hasScene(const std::string& name);
    // Autoreleased and named after its entry unless it named itself; null (and a log line) when unknown.
    static eng::Scene* create(const std::string& name);
    static std::vector<std::string> names();  // in registration order
};
