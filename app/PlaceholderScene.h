#pragma once

namespace eng {
class Scene;
}

// What the splash leads to while no home scene is registered: sky, ground and the name.
class PlaceholderScene {
public:
    static eng::Scene* scene();

    static constexpr const char* kName = "Placeholder";
};
