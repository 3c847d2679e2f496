// Fades of TQSprite: they leave invisible or unloaded sprites alone.

#include "engine/actions/Actions.h"
#include "framework/node/TQActionSteps.h"
#include "framework/node/TQSprite.h"

void TQSprite::runActionFadeOut(float duration, float delay, bool hideAfter, int, bool stopOthers) {
    if (!isVisible() || !isSpriteLoaded()) return;
    if (stopOthers) cleanup();
    runAction(tqsteps::fadeOut(duration, delay, hideAfter));
}

void TQSprite::runActionFadeIn(float duration, float delay, bool forceShow, int, bool stopOthers) {
    if ((!isVisible() && !forceShow) || !isSpriteLoaded()) return;
    if (stopOthers) cleanup();
    // A delayed fade-in must not show the old opacity while it waits.
    if (delay > 0.f) setOpacity(0);
    // The fade ends fully opaque; the remembered opacity is the one to keep.
    auto settle = eng::CallFunc::create([this] { setOpacity(getOpacity2()); });
    runAction(eng::Sequence::create({tqsteps::showAndFadeIn(duration, delay), settle}));
}

void TQSprite::runActionFadeTo(float duration, uint8_t opacity, float delay, bool stopOthers) {
    if (stopOthers) cleanup();
    runAction(tqsteps::afterDelay(delay, eng::FadeTo::create(duration, opacity)));
}
