// Sauces and serving of the hot dog station.

#include <cstdint>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P005.h"

namespace {

constexpr int kLiftedZOrder = 1000;
// Higher than the bun's front at 15, so sauce lies over the whole hot dog.
constexpr int kSauceZOrder = 20;
constexpr int kFirstSauceTag = 101;
// Covers x from 500 to 750 and y from 250 to 400. The bottle's position is tested against this
// fixed area, not against the plate's own box.
const eng::Rect kPlateArea{500.f, 250.f, 250.f, 150.f};  // layout space
// The squeeze: above the bun, then twice down and up again.
const eng::Vec2 kSqueezeHigh{675.f, 385.f};
const eng::Vec2 kSqueezeLow{675.f, 365.f};
// Matches the bottle's sequence: 0.2 s to reach the bun and two squeezes of 0.2 s each make 0.6 s.
// The bottle then rests 0.2 s more before it goes home.
constexpr float kSauceShowsAfter = 0.6f;  // s after the squeeze starts
constexpr float kHomeSeconds = 0.3f;
// Tags of the station's own actions that put sauce 1 / 2 on the bun.
constexpr int kSauceShowTag = 5100;

}  // namespace

// --- Sauces -----------------------------------------------------------------------------------------

void P005::sauceOnTouchAble(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    TQUtils::playEffect("button5");
    // Stops a flight home that may still be running, so it doesn't pull the bottle from the
    // finger.
    bottle->stopAllActions();
    // The "_01" picture is more than a look: sauceInDish learns which sauce is poured from this
    // file name.
    bottle->loadSpriteTextureAddSuffix("_", "01", false);
    bottle->setZOrder(kLiftedZOrder);
}

bool P005::sauceOnWillMoveTo(eng::Node*, void*) {
    return true;
}

void P005::sauceOnTouchEnded(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    // Sauce needs both bun and sausage on the plate; a bottle let go too early just returns to its
    // place with its normal picture.
    if (kPlateArea.containsPoint(bottle->getPosition()) && breadOnDish && hotDogOnDish) {
        sauceInDish(bottle);
        return;
    }
    restoreToolStatus(bottle, kHomeSeconds, true);
    bottle->loadSpriteTextureRemoveSuffix("_", false);
}

void P005::sauceInDish(eng::Node* node) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    TQUtils::playEffect("squeeze");
    if (isLearnMode()) learnModeStep(5);
    // The sauce is the bottle's own, decided now; it counts once it shows on the bun.
    const int sauce = P005Order::sauceOfPouringBottle(bottle->getSpriteFileName());
    // For sauce 0 this reads the second flag, which does no harm because the next test refuses 0
    // first.
    const bool already = sauce == 1 ? sauce1OnDish : sauce2OnDish;
    // The flag is set only when the sauce shows, so the tagged action covers the 0.6 s before
    // that: with 5101 still running, a second pour of sauce 1 is sent home.
    if (sauce == 0 || already || getActionByTag(kSauceShowTag + sauce)) {
        sauceRestore(bottle);
        return;
    }
    // The bottle can't be grabbed while it squeezes; sauceRestore at the end of the sequence turns
    // both switches on again.
    bottle->setEnabled(false, true);
    bottle->moveAble = false;
    bottle->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.2f, kSqueezeHigh),
        eng::Repeat::create(eng::Sequence::create({eng::MoveTo::create(0.1f, kSqueezeLow),
                                                   eng::MoveTo::create(0.1f, kSqueezeHigh)}),
                            2),
        eng::DelayTime::create(0.2f),
        eng::CallFuncN::create(this, callfuncN_selector(P005::sauceRestore)),
    }));
    // Runs on the station, not on the bottle, so clearDishFlags can find it by tag and stop it.
    // The sauce number travels inside the pointer argument, which points at nothing.
    eng::Action* show = eng::Sequence::create({
        eng::DelayTime::create(kSauceShowsAfter),
        eng::CallFuncND::create(this, callfuncND_selector(P005::sauceVisible),
                                reinterpret_cast<void*>(static_cast<intptr_t>(sauce))),
    });
    show->setTag(kSauceShowTag + sauce);
    runAction(show);
}

void P005::sauceVisible(eng::Node*, void* data) {
    const int sauce = static_cast<int>(reinterpret_cast<intptr_t>(data));
    // Checks the plate again, as the pour was decided 0.6 s earlier.
    if (sauce < 1 || sauce > P005Order::kSauceCount || !breadOnDish || !hotDogOnDish) return;
    // Sauce 1 gets tag 101 and sauce 2 gets tag 102.
    addDishLayer(P005Order::sauceOnBreadPicture(sauce), kSauceZOrder, kFirstSauceTag + sauce - 1);
    (sauce == 1 ? sauce1OnDish : sauce2OnDish) = true;
}

// Serves both a finished pour and a refused one, so it resets place, picture and both touch
// switches whatever state the bottle is in.
void P005::sauceRestore(eng::Node* node) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    restoreToolStatus(bottle, kHomeSeconds, true);
    bottle->loadSpriteTextureRemoveSuffix("_", false);
    bottle->setEnabled(true, true);
    bottle->moveAble = true;
}

// --- Serving -------------------------------------------------------------------------------------------

void P005::dishOnTouchAble(eng::Node*, void*) {
    TQUtils::playEffect("button5");
    dish->setZOrder(kLiftedZOrder);
}

bool P005::dishOnWillMoveTo(eng::Node*, void*) {
    return true;
}

// The can is tried first, and only for a plate with something on it; if it takes the plate,
// nothing more happens here. Otherwise the plate heads home, and it is offered to the customers
// only with bun and sausage on it. Sauces are not required for that.
void P005::dishOnTouchEnded(eng::Node*, void* event) {
    if (!dish->isEnabled()) return;
    if (dish->getChildrenCount() > 0 && checkTrashCollision(dish, false, {}, "can")) return;
    restoreToolStatus(dish, kHomeSeconds, true);
    if (breadOnDish && hotDogOnDish) checkEatCollision(touchOfEvent(event), {});
}

void P005::eatAni(const eng::Vec2& mouthPos) {
    // A flight home would compete with the move to the mouth, so running actions end first.
    dish->stopAllActions();
    // The plate shrinks to nothing on its way to the mouth, travels back unseen, is emptied at 0.5
    // s and grows again at home by 0.7 s. Emptying it at scale 0 keeps the layers from visibly
    // popping off.
    dish->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::ScaleTo::create(0.2f, 0.f), eng::MoveTo::create(0.2f, mouthPos)}),
        eng::MoveTo::create(0.3f, dish->getSavedPosition()),
        eng::CallFunc::create(this, callfunc_selector(P005::removeDishAllChildren)),
        eng::ScaleTo::create(0.2f, 1.f),
    }));
}

void P005::removeDishAllChildren() {
    dish->removeAllChildren();
    dish->restoreSavedZOrder();
    clearDishFlags();
}

// Also cancels sauces still on their way, tags 5101 and 5102; otherwise one poured for the old hot
// dog could land on the next.
void P005::clearDishFlags() {
    breadOnDish = hotDogOnDish = sauce1OnDish = sauce2OnDish = false;
    for (int sauce = 1; sauce <= P005Order::kSauceCount; ++sauce) stopActionByTag(kSauceShowTag + sauce);
}

void P005::onFoodMoveToTrash(eng::Node* node, void* removeFlag) {
    PBase::onFoodMoveToTrash(node, removeFlag);
    // Anything but the plate is left to the base class alone.
    if (node != dish) return;
    // The plate is a tool, not food: it is put straight back at its saved place and angle,
    // emptied, and used again.
    dish->setPosition(dish->getSavedPosition());
    dish->setRotation(dish->getSavedRotate());
    dish->removeAllChildren();
    clearDishFlags();
    restoreToolStatus(dish, kHomeSeconds, true);
}
