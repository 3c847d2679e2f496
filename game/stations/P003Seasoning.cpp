// The seasoning bottles of the barbecue station, and tools coming home.

#include <string>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P003.h"

namespace {

constexpr int kLiftedZOrder = 200;
const eng::Vec2 kLift{0.f, 20.f};
const eng::Vec2 kPouringAt{-80.f, 60.f};  // the bottle, from the skewer
const eng::Vec2 kGrainsFrom{80.f, 20.f};  // the grains, from the bottle
constexpr float kGrainsFall = 100.f;
constexpr float kGrainsSeconds = 0.6f;
// The offsets sum to zero (10 - 10 - 10 + 10), so the shake ends at the height where it began,
// after four moves of 0.1 s.
constexpr float kShake[] = {10.f, -10.f, -10.f, 10.f};
constexpr float kHomeSeconds = 0.3f;
constexpr float kTipSeconds = 0.3f;

}  // namespace

// Finds the bottle by pointer, counting from 1. The result 0 means that the node is null or no
// bottle; a slot uses the same 0 for unseasoned, so callers test for it before storing the number.
int P003::bottleNumber(const eng::Node* bottle) const {
    for (int n = 1; n <= P003Order::kBottleCount; ++n)
        if (bottle && bottles[n - 1] == bottle) return n;
    return 0;
}

void P003::onBottleTouchAble(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    TQUtils::playEffect("beizi");
    bottle->stopAllActions();
    // Risen at once: a rise running as an action would fight the finger's drag over the position.
    bottle->setPosition(bottle->getPosition() + kLift);
    // The lifted picture drops the suffix; onToolRestored puts "_s" back once the bottle stands at
    // home.
    bottle->loadSpriteTextureRemoveSuffix("_", false);
    bottle->setZOrder(kLiftedZOrder);
}

// Seasons the first slot, in index order, that holds an unseasoned skewer under the bottle.
// Returning from inside the loop limits one drop to one skewer: if the bottle overlaps slots 0 and
// 1 and slot 0 is already seasoned, slot 1 gets it. With no match the bottle just goes home.
void P003::onBottleTouchEnded(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    const int seasoning = bottleNumber(bottle);
    if (!bottle || seasoning == 0) return;
    const eng::Rect bottleBox = bottle->boundingBox();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        TQSprite* skewer = slots[slot].skewer;
        if (!skewer || slots[slot].seasoning != 0 || !skewer->boundingBox().intersectsRect(bottleBox))
            continue;
        if (isLearnMode()) hideLearnHand();
        // Recorded before the pouring starts, so the slot already counts as seasoned while the
        // bottle is still moving.
        slots[slot].seasoning = seasoning;
        TQSprite* tip = tips[slot];
        tip->loadSpriteTexture(P003Order::seasoningPicture(seasoning), false);
        tip->stopAllActions();
        tip->runActionFadeIn(kTipSeconds, 0.f, true, 0, false);
        TQUtils::playEffect("seasoning");
        setCookingFoodEnable(false);  // no skewer is touched while the bottle pours
        // Stays off through the pouring and the way home; onToolRestored turns it on again.
        bottle->moveAble = false;
        bottle->loadSpriteTextureAddSuffix("_", "01", false);
        std::vector<eng::FiniteTimeAction*> steps{
            eng::MoveTo::create(0.2f, skewer->getPosition() + kPouringAt),
            eng::CallFuncN::create(this, callfuncN_selector(P003::onBottleMoveCurrent)),
        };
        for (float dy : kShake) steps.push_back(eng::MoveBy::create(0.1f, {0.f, dy}));
        steps.push_back(eng::CallFuncN::create(this, callfuncN_selector(P003::onPlayBottleAniEnded)));
        bottle->stopAllActions();
        bottle->runAction(eng::Sequence::create(steps));
        return;
    }
    restoreToolStatus(bottle, kHomeSeconds, true);  // onToolRestored stands it up again
}

// Runs when the bottle has reached the skewer, because the grains start from its current position.
// With kPouringAt and kGrainsFrom added up, that is (-80 + 80, 60 + 20) = (0, 80) from the
// skewer's position. The bottle's node name picks the folder of the grain pictures.
void P003::onBottleMoveCurrent(eng::Node* bottle) {
    const std::string grains = "food/barbecue/" + bottle->getName() + "/";
    playPowderAnimation(grains.c_str(), 1, bottle->getPosition() + kGrainsFrom, kGrainsFall, kGrainsSeconds,
                        1.f);
}

// Last step of the pouring sequence. It ends the touch ban on skewers that onBottleTouchEnded
// began, while the bottle itself stays locked until it is home.
void P003::onPlayBottleAniEnded(eng::Node* bottle) {
    if (isLearnMode()) learnModeStep(3);
    restoreToolStatus(bottle, kHomeSeconds, true);
    setCookingFoodEnable(true);
}

// Sorts what came home: a bottle stands up again, a carried sprite fades away, and a cooked skewer
// still in a slot resumes its smoke and sizzle. Anything else gets the base class's handling
// alone.
void P003::onToolRestored(eng::Node* node) {
    PBase::onToolRestored(node);
    auto* sprite = dynamic_cast<TQSprite*>(node);
    if (!sprite) return;
    if (bottleNumber(sprite) != 0) {
        sprite->loadSpriteTextureAddSuffix("_", "s", false);
        sprite->moveAble = true;
        return;
    }
    if (sprite->getUserTag() == kCarriedTag) {
        sprite->runActionFadeOut(kHomeSeconds, 0.f, false, 0, false);
        // The removal waits 0.5 s, longer than the 0.3 s fade, so the sprite is gone from sight
        // first.
        sprite->runActionDelayRemove(0.5f);
        return;
    }
    const int slot = slotOf(sprite);
    if (sprite->getUserTag() != kCookedTag || slot < 0) return;
    sprite->moveAble = true;
    // Only smoke that has stopped is restarted; resetting a running system would make it begin
    // anew.
    if (slots[slot].smoke && !slots[slot].smoke->isActive()) slots[slot].smoke->resetSystem();
    startSizzle(slot);
    setSpriteTipVisible(sprite, true);
}
