/*
 * Replaces the running scene, at once for a zero duration and otherwise through a fade handed to
 * the transition overload. Null scenes are ignored.
 */
#include "app/utils/TQUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"

void TQUtils::showScene(eng::Scene* scene, float duration) {
    if (!scene) return;
    if (duration == 0.f) {
        eng::Director::getInstance()->replaceScene(scene);
        return;
    }
    showScene(eng::TransitionFade::create(duration, scene));
}

void TQUtils::showScene(eng::TransitionScene* transitionScene) {
    if (!transitionScene) return;
    eng::Director::getInstance()->replaceScene(transitionScene);
}
