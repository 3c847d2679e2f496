#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

// The first scene. It shows nothing of its own and fades to the home scene as soon as it
// has come in.
class Splash : public eng::Layer {
public:
    static Splash* create();
    static eng::Scene* scene();  // a new scene holding one Splash layer
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onGotoNextSceneTimer(float dt);

    // The scene the splash leads to, looked up in the scene registry.
    static constexpr const char* kNextSceneName = "Welcome";
    static constexpr const char* kSceneName = "Splash";

    Splash() = default;  // use create()
};
