/*
 * Keeps a list of scene names with the functions that build them. Registering, checking and
 * creating all search this one list by exact name, and a scene is built only when it is asked for.
 */
#include "app/SceneRegistry.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace {

std::vector<std::pair<std::string, SceneRegistry::Factory>>& entries() {
    // Created on first use, so registration also works from static initialisers of other source
    // files, whose order is not fixed.
    static std::vector<std::pair<std::string, SceneRegistry::Factory>> registered;
    return registered;
}

SceneRegistry::Factory find(const std::string& name) {
    for (const auto& [entryName, factory] : entries()) {
        if (entryName == name) return factory;
    }
    return nullptr;
}

}  // namespace

void SceneRegistry::registerScene(const std::string& name, Factory factory) {
    for (auto& entry : entries()) {
        if (entry.first == name) {
            // Replacing in place keeps the entry's position, so the order of names() does not
            // change.
            entry.second = factory;
            return;
        }
    }
    entries().emplace_back(name, factory);
}

bool SceneRegistry::hasScene(const std::string& name) {
    // A name registered with a null factory also counts as absent.
    return find(name) != nullptr;
}

eng::Scene* SceneRegistry::create(const std::string& name) {
    Factory factory = find(name);
    if (!factory) {
        ENG_LOGW("SceneRegistry", "no scene registered under this name (%s)", name.c_str());
        return nullptr;
    }
    eng::Scene* scene = factory();
    // The host and scripted runs tell scenes apart by this name.
    if (scene && scene->getName().empty()) scene->setName(name);
    return scene;
}

std::vector<std::string> SceneRegistry::names() {
    std::vector<std::string> list;
    for (const auto& entry : entries()) list.push_back(entry.first);
    return list;
}
