// Sauces and serving of the hamburger station, and the plate that replaces a served one.

#include <algorithm>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQActionSetEnabled.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P009.h"

namespace {

constexpr int kLiftedZOrder = 1000;
const eng::Vec2 kLift{0.f, 20.f};
const eng::Vec2 kPouringAt{30.f, 65.f};  // the bottle, from the build point
const eng::Vec2 kSauceRise{0.f, 2.f};
const eng::Vec2 kSauceOnDish{0.f, -20.f};  // where the sauce lies below the build point
constexpr float kHomeSeconds = 0.3f;
constexpr float kShakeSeconds = 0.1f;
// The moves add up to zero (offsets 10, 0, -10, 0, then the same again), so after 0.8 seconds the
// bottle is back at its pouring place.
constexpr float kShake[] = {10.f, -10.f, -10.f, 10.f, 10.f, -10.f, -10.f, 10.f};
constexpr float kGrowSeconds = 0.35f;
constexpr float kEatSeconds = 0.3f;

}  // namespace

// --- Sauces -----------------------------------------------------------------------------------------

void P009::onSauceTouchAble(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    TQUtils::playEffect("button3");
    // The bottle may still be flying home from an earlier drag.
    bottle->stopAllActions();
    // Risen at once: a rise running as an action would fight the finger's drag over the position.
    bottle->setPosition(bottle->getPosition() + kLift);
    bottle->loadSpriteTextureAddSuffix("_", "02", false);
    bottle->setZOrder(kLiftedZOrder);
}

void P009::onSauceTouchEnded(eng::Node* node, void* event) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    eng::Touch* touch = touchOfEvent(event);
    const eng::Vec2 at =
        touch ? rectDesk->getParent()->convertToNodeSpace(touch->getLocation()) : eng::Vec2{};
    // A sauce needs an open burger, no sauce on it yet and a drop inside the desk area; failing
    // one of these, the bottle goes back and nothing is counted.
    if (!touch || !isMakeSauceIntoHarmModel() || !rectDesk->boundingBox().containsPoint(at)) {
        restoreToolStatus(bottle, kHomeSeconds, true);  // onToolRestored puts it upright
        return;
    }
    if (isLearnMode()) hideLearnHand();
    setStationEnabled(false);  // until the sauce is on
    bottle->stopAllActions();
    bottle->loadSpriteTextureAddSuffix("_", "01", false);
    // Cannot be dragged while it pours; onSauceMoveDiskAndPlayAniEnded makes it movable again.
    bottle->moveAble = false;
    bottle->runAction(eng::Sequence::create({
        eng::MoveTo::create(kHomeSeconds, buildPoint + kPouringAt),
        eng::CallFuncN::create(this, callfuncN_selector(P009::onSauceMoveToDiskEnded)),
    }));
}

void P009::onSauceMoveToDiskEnded(eng::Node* bottle) {
    TQUtils::playEffect("squeeze");
    std::vector<eng::FiniteTimeAction*> steps;
    for (float dy : kShake) steps.push_back(eng::MoveBy::create(kShakeSeconds, {0.f, dy}));
    // The callback is the last step of the sequence, so the sauce appears once the shaking is
    // over.
    steps.push_back(eng::CallFuncN::create(this, callfuncN_selector(P009::onSauceMoveDiskAndPlayAniEnded)));
    bottle->runAction(eng::Sequence::create(steps));
}

void P009::onSauceMoveDiskAndPlayAniEnded(eng::Node* node) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    // Comes before the cast check, so that the station is enabled again on each path out.
    setStationEnabled(true);
    if (!bottle) return;
    ++sauceCount;
    // Sauce is thin and raises the stack by 2 instead of 20. With a bottom bun and one filling the
    // build point goes from y 362 to 364, and the top bun then lands at 384.
    buildPoint += kSauceRise;
    if (TQSprite* sauce = TQSprite::create()) {
        sauce->loadSpriteTexture(P009Order::saucePicture(bottle->getTag()), false);
        sauce->setPosition(onDish(buildPoint) + kSauceOnDish);
        addDishLayer(sauce);
    } else {
        // Counts the sauce even when it has no sprite, as addDishLayer would have done, so the
        // next layer gets the same z-order and tag either way.
        ++layerCount;
    }
    // Back to the plain picture before the flight home.
    bottle->loadSpriteTextureRemoveSuffix("_", false);
    bottle->moveAble = true;
    restoreToolStatus(bottle, kHomeSeconds, true);
    if (isLearnMode()) learnModeStep(4);
}

void P009::onToolRestored(eng::Node* node) {
    PBase::onToolRestored(node);
    auto* sprite = dynamic_cast<TQSprite*>(node);
    if (!sprite) return;
    if (sprite->getUserTag() == kCarriedTag) {
        sprite->runActionFadeOut(kHomeSeconds, 0.f, false, 0, false);
        // Removal waits 0.5 seconds, longer than the 0.3 given to the fade, so the piece is not
        // cut off while still visible.
        sprite->runActionDelayRemove(0.5f);
    } else if (sprite->getUserTag() == kBottleTag) {
        // A bottle put back without pouring still has its held picture, so the suffix comes off
        // here.
        sprite->loadSpriteTextureRemoveSuffix("_", false);
    }
}

// --- Serving -------------------------------------------------------------------------------------------

void P009::onDishTouchAble(eng::Node* node, void*) {
    // A served plate can outlive its replacement for a moment; its touches must not act on the new
    // one.
    if (node != dish) return;
    TQUtils::playEffect("button4");
    dish->setZOrder(kLiftedZOrder);
}

void P009::onDishTouchEnded(eng::Node* node, void* event) {
    if (node != dish) return;  // a plate on its way into a mouth or the can
    // Read before the collision checks, because these can send the plate away and the replacement
    // needs its place and z-order.
    const eng::Vec2 home = dish->getSavedPosition();
    const int zOrder = dish->getSavedZOrder();
    const bool taken = checkEatCollision(touchOfEvent(event), {});
    // A customer's take counts with a top bun on the plate, while the can accepts an unfinished
    // burger too. If a customer was hit but the burger is unfinished, the can is not tried and the
    // plate goes home.
    if ((taken && isFinished(node)) || (!taken && checkTrashCollision(dish, true, {}, "can"))) {
        replaceDish(home, zOrder);
        resetMakeHarm();
        return;
    }
    dish->setVisible(true);
    // Disabled for the 0.3 seconds of the flight home, so it cannot be grabbed halfway; the
    // delayed action below enables it again.
    dish->setEnabled(false, true);
    restoreToolStatus(dish, kHomeSeconds, true);
    dish->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kHomeSeconds), TQActionSetEnabled::create(true, true)}));
}

void P009::replaceDish(const eng::Vec2& at, int zOrder) {
    TQSprite* plate = TQSprite::create();
    // Stays null if no new plate could be made, which onCheckFood tests for.
    dish = nullptr;
    if (!plate) return;
    plate->loadSpriteTexture(kDishPicture, false);
    plate->setPosition(at);
    plate->setName("dish");
    plate->moveAble = true;  // before it enters, so that it hears touches
    getSceneJson()->addChild(plate, zOrder);
    // Gives the new plate the same handlers and tag as the first, so it can be served and replaced
    // in turn.
    wireDish(plate);
    // Starts almost invisible and grows to full size in 0.35 seconds.
    plate->setScale(0.01f);
    plate->runAction(eng::ScaleTo::create(kGrowSeconds, 1.f));
    dish = plate;
}

bool P009::onCheckFood(TQLayerJson* order, Model*, const eng::Vec2& mouthPos) {
    if (!dish || !isFinished(dish)) return false;  // refused at once; the plate flies home
    std::vector<std::string> wanted;
    for (const char* name : P009Order::kWantedSprites) {
        TQSprite* item = order ? order->getSubSpriteByKey(name) : nullptr;
        // A hidden sprite is a layer this order does not want, so its picture is left out of the
        // comparison.
        if (item && item->isVisible()) wanted.push_back(item->getSpriteFileName());
    }
    // The verdict is taken before the eating animation starts. A finished burger is eaten whether
    // it is right or wrong; the return value tells which.
    const bool right = P009Order::isRightFood(wanted, layersOf(dish));
    dish->stopAllActions();
    // Marks the plate as eaten while it shrinks into the mouth and removes itself;
    // onDishTouchEnded puts a new one in its place.
    dish->setUserTag(kEatenDishTag);
    dish->setEnabled(false, true);
    dish->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(kEatSeconds, mouthPos), eng::FadeOut::create(kEatSeconds),
                            eng::ScaleTo::create(kEatSeconds, 0.1f)}),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
    return right;
}

std::vector<std::string> P009::layersOf(eng::Node* plate) {
    std::vector<TQSprite*> layers;
    for (eng::Node* child : plate->getChildren()) {
        auto* layer = dynamic_cast<TQSprite*>(child);
        if (layer && layer->isVisible() && !P009Order::isBun(layer->getSpriteFileName()))
            layers.push_back(layer);
    }
    // Tags hold the layer number given by addDishLayer, so sorting by them restores the order of
    // placing whatever order the children are stored in.
    std::stable_sort(layers.begin(), layers.end(),
                     [](TQSprite* a, TQSprite* b) { return a->getTag() < b->getTag(); });
    std::vector<std::string> pictures;
    for (TQSprite* layer : layers) pictures.push_back(layer->getSpriteFileName());
    return pictures;
}

// The top bun alone decides this, so a plate with two buns and nothing between them counts as
// finished.
bool P009::isFinished(eng::Node* plate) {
    const auto& children = plate->getChildren();
    return std::any_of(children.begin(), children.end(), [](eng::Node* child) {
        auto* layer = dynamic_cast<TQSprite*>(child);
        return layer && layer->getSpriteFileName() == P009Order::kTopBunPicture;
    });
}
