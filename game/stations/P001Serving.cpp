// Sauce and serving of the fried drumstick station.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQActions.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P001.h"
#include "game/stations/P001Order.h"

namespace {

constexpr int kLiftedZOrder = 1000;
constexpr int kSauceZOrder = 60;
const eng::Vec2 kSauceOnDish{130.f, 70.f};
const eng::Vec2 kBottleLift{0.f, 20.f};
const eng::Rect kPlateArea{300.f, 250.f, 450.f, 150.f};  // window coordinates
// The squeeze, from the plate's position: above it, then twice down and up again.
const eng::Vec2 kSqueezeStart{60.f, 195.f};
const eng::Vec2 kSqueezeLow{60.f, 80.f};
const eng::Vec2 kSqueezeHigh{60.f, 120.f};
constexpr float kHomeSeconds = 0.3f;

}  // namespace

// --- Sauce ------------------------------------------------------------------------------------------

void P001::sauceOnTouchAble(eng::Node* node, void*) {
    TQBase* bottle = TQBase::convertToTQBase(node);
    if (!bottle) return;
    TQUtils::playEffect("button");
    node->stopAllActions();
    // Starts from the saved place, so a bottle caught on its way home does not add the lift to a
    // halfway position.
    node->setPosition(bottle->getSavedPosition() + kBottleLift);
    node->setZOrder(kLiftedZOrder);
}

bool P001::sauceOnWillMoveTo(eng::Node*, void*) {
    return true;
}

void P001::sauceOnTouchEnded(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    // The bottle's own position, unlike the net's test point, is not converted.
    const bool overPlate = kPlateArea.containsPoint(bottle->getPosition());
    // A plate takes one sauce, and only with food on it. Any other drop sends the bottle home
    // unused.
    if (!overPlate || dish->getChildrenCount() == 0 || dishSauce != 0) {
        restoreToolStatus(bottle, kHomeSeconds, true);
        return;
    }
    // The bottle stays locked until sauceRestore, so a touch cannot interrupt the squeeze before
    // the sauce is on the plate.
    bottle->setEnabled(false, true);
    bottle->moveAble = false;
    bottle->loadSpriteTextureAddSuffix("_", "01", false);  // tilted over the plate
    const eng::Vec2 plate = dish->getSavedPosition();
    // The approach takes 0.2 s and the two squeezes 2 x 0.3 s, so the sauce appears after 0.8 s
    // and the bottle leaves at 1.0 s. sauceInToDish and sauceRestore get the bottle as their node.
    bottle->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.2f, plate + kSqueezeStart),
        eng::Repeat::create(eng::Sequence::create({eng::MoveTo::create(0.15f, plate + kSqueezeLow),
                                                   eng::MoveTo::create(0.15f, plate + kSqueezeHigh)}),
                            2),
        eng::CallFuncN::create(this, callfuncN_selector(P001::sauceInToDish)),
        eng::DelayTime::create(0.2f),
        eng::CallFuncN::create(this, callfuncN_selector(P001::sauceRestore)),
    }));
}

void P001::sauceInToDish(eng::Node* bottle) {
    TQUtils::playEffect("squeeze");
    if (isLearnMode()) learnModeStep(4);
    // Bottles carry the tag 100 + sauce number, so tag 103 is sauce 3. A tag outside the range
    // puts nothing on the plate and leaves dishSauce at 0.
    const int sauce = bottle->getTag() - 100;
    if (sauce < 1 || sauce > kSauceCount) return;
    TQSprite* onDish = TQSprite::create();
    onDish->loadSpriteTexture(P001Order::sauceOnDishPicture(sauce), false);
    onDish->setPosition(kSauceOnDish);
    dish->addChild(onDish, kSauceZOrder);
    // Set together with the added picture. From now on sauceOnTouchEnded turns further bottles
    // away, until the dish is cleared.
    dishSauce = sauce;
}

void P001::sauceRestore(eng::Node* node) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    // Takes off the suffix added at the start of the squeeze, which brings back the upright
    // picture.
    bottle->loadSpriteTextureRemoveSuffix("_", false);
    restoreToolStatus(bottle, kHomeSeconds, true);
    bottle->setEnabled(true, true);
    bottle->moveAble = true;
}

// --- Serving -----------------------------------------------------------------------------------------

void P001::dishOnTouchAble(eng::Node*, void*) {
    TQUtils::playEffect("button");
    dish->setZOrder(kLiftedZOrder);
}

bool P001::dishOnWillMoveTo(eng::Node*, void*) {
    return true;
}

void P001::dishOnTouchEnded(eng::Node*, void* event) {
    // A touch can end after the dish has been disabled, and must then neither serve nor bin it.
    if (!dish->isEnabled()) return;
    const bool hasFood = dish->getChildrenCount() > 0;
    // The can is tested first, and a hit ends the handling, so a binned dish is neither sent home
    // nor offered to a customer.
    if (hasFood && checkTrashCollision(dish, false, {}, "can")) return;
    restoreToolStatus(dish, kHomeSeconds, true);
    // Tested after the dish has been sent home, with the touch instead of the dish's position. If
    // eatAni starts, it stops the dish's actions and so replaces the glide.
    if (hasFood) checkEatCollision(touchOfEvent(event), {});
}

void P001::eatAni(const eng::Vec2& mouthPos) {
    dish->stopAllActions();
    // The dish shrinks to nothing at the mouth, travels back unseen, is emptied while its scale is
    // 0 and grows again as a clean plate. Emptying it later would show the eaten food at the
    // serving place.
    dish->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::ScaleTo::create(0.2f, 0.f), eng::MoveTo::create(0.2f, mouthPos)}),
        eng::MoveTo::create(0.3f, dish->getSavedPosition()),
        eng::CallFunc::create(this, callfunc_selector(P001::removeDishChildren)),
        eng::ScaleTo::create(0.2f, 1.f),
    }));
}

void P001::removeDishChildren() {
    dish->removeAllChildren();
    dish->restoreSavedZOrder();
    // Must be cleared along with the children, or the next plate would refuse sauce.
    dishSauce = 0;
}

void P001::onFoodMoveToTrash(eng::Node* node, void* removeFlag) {
    PBase::onFoodMoveToTrash(node, removeFlag);
    // Other nodes need only the base's handling. The dish is used again, so it is put back in
    // place, turned upright and emptied here.
    if (node != dish) return;
    dish->setPosition(dish->getSavedPosition());
    dish->setRotation(dish->getSavedRotate());
    dish->removeAllChildren();
    dishSauce = 0;
    restoreToolStatus(dish, kHomeSeconds, true);
}
