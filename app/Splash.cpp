/*
 * Leads from start-up to the first real screen. The layer waits until its own scene has fully
 * entered, then picks the registered home scene or the placeholder and hands it to TQUtils with a
 * half-second transition.
 */
#include "app/Splash.h"

#include "app/PlaceholderScene.h"
#include "app/SceneRegistry.h"
#include "app/utils/TQUtils.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Scene.h"

Splash* Splash::create() {
    return eng::createAutoreleased<Splash>();
}

eng::Scene* Splash::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    scene->setName(kSceneName);
    scene->addChild(Splash::create());
    return scene;
}

bool Splash::init() {
    return eng::Layer::init();
}

void Splash::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    // Called directly rather than scheduled, so the change begins without a wait; the time
    // argument is not used.
    onGotoNextSceneTimer(0.f);
}

void Splash::onGotoNextSceneTimer(float) {
    // Until the home scene is registered the game shows a placeholder after the splash.
    eng::Scene* next = SceneRegistry::hasScene(kNextSceneName) ? SceneRegistry::create(kNextSceneName)
                                                               : PlaceholderScene::scene();
    // If no scene could be built, the splash simply stays.
    if (next) TQUtils::showScene(next, 0.5f);
}
