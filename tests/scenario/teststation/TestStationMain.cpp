#include <cstdio>
#include <string>

#include "app/SceneRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/node/TQSprite.h"
#include "host/HeadlessRunner.h"
#include "host/HostOptions.h"
#include "tests/game/core/station/TestStation.h"

namespace {

// Two 40-point buttons edge to edge: a screen the touch-target audit must flag.
eng::Scene* crowdedScene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    for (float x : {400.f, 440.f}) {
        TQSprite* button = TQSprite::create();
        if (!button) continue;
        button->setContentSize({40.f, 40.f});
        button->setAnchorPoint({0.f, 0.f});
        button->setPosition(x, 300.f);
        button->clickAble = true;
        scene->addChild(button);
    }
    return scene;
}

}  // namespace

// yumbly's headless runner with the test station registered, so scripts can start it
// with --scene TestStation (or LockedTestStation, the locked carriage), and CrowdedTestScene,
// the audit's faulty screen.
int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!host::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "yumbly_teststation: %s\n%s", error.c_str(), host::hostUsage());
        return 2;
    }
    SceneRegistry::registerScene(TestStation::kSceneName, &TestStation::scene);
    SceneRegistry::registerScene(TestStation::kLockedSceneName, &TestStation::lockedScene);
    SceneRegistry::registerScene("CrowdedTestScene", &crowdedScene);
    return host::runHeadless(options);
}
