#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

// What the splash leads to while no home scene is registered: sky, ground and the game's
// name. Like the home scene it hands the back and menu keys to the host (action 16).
class PlaceholderScene : public eng::Layer {
public:
    static eng::Scene* scene();
    static PlaceholderScene* create();
    bool init() override;

    void keyBackClicked() override;
    void keyMenuClicked() override;

    static constexpr const char* kName = "Placeholder";

    PlaceholderScene() = default;  // use create()
};
