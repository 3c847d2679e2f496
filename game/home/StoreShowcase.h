#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

// The store alone, before the home scene exists: a board of the fifteen lock buttons (the eight
// decorations over the seven carriage locks), each opening the store at its item, as the home
// scene's locks do. The store opens by itself on entering; a lock disappears once unlocked.
class StoreShowcase : public eng::Layer {
public:
    static constexpr const char* kSceneName = "Store";

    static eng::Scene* scene();
    static StoreShowcase* create();
    bool init() override;
    void onEnter() override;

    // Each lock is visible exactly while its item is locked.
    void refreshLockedButton();
    void onLockedButtonClick(eng::Node* node, void* data);
    void onStoreCallback(eng::Node* node, int result);

    StoreShowcase() = default;  // use create()

private:
    void addLock(const std::string& key, float x, float y);
    void openStore(float dt);
};
