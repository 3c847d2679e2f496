// Spoons from the tubs and toppings from the shakers, at the ice cream station.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/Picture.h"
#include "game/core/StationLookup.h"
#include "game/stations/P004.h"
#include "game/stations/P004EggRoll.h"
#include "game/stations/SeasoningShaker.h"

namespace {

// Finds the spoonful again among the spoon's children when the spoon is poured or sent home.
constexpr int kSpoonfulTag = 2000;
constexpr int kHeldTag = 3000;
constexpr float kSpoonAppearSeconds = 0.2f;
constexpr float kSpoonRise = 10.f;
const eng::Vec2 kSpoonTip{30.f, 30.f};  // the spoon's bowl, in its own space
constexpr float kBelowTop = 20.f;
constexpr float kHomeSeconds = 0.3f;
constexpr float kRestSeconds = 0.3f;
constexpr float kVanishSeconds = 0.15f;
constexpr float kBottleRestSeconds = 0.2f;
const eng::Vec2 kPowderFromTarget{40.f, 0.f};

eng::Vec2 worldOf(eng::Node* node, const eng::Vec2& local) {
    return node->convertToWorldSpace(local);
}

}  // namespace

// --- Spoons -----------------------------------------------------------------------------------------

void P004::initDishes() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    for (int flavour = 1; flavour <= P004Order::kFlavourCount; ++flavour) {
        const std::string name = TQUtils::createFileName("rect_dish", flavour, 3, "");
        TQBase* dish = TQBase::convertToTQBase(lookup.node(name));
        if (!dish) {
            eng::logContentConsequence(eng::LogLevel::Error, "P004", {kLayoutFile},
                                       "tub %s is not interactive (%s)", name.c_str(), kLayoutFile);
            // One missing tub costs its own flavour; the others are still wired.
            continue;
        }
        const eng::Size size = dish->nodeInstance()->getContentSize();
        dish->setCustomizeTouchRect({0.f, 0.f, size.width, size.height}, true);
        dish->clickAble = true;
        initMoveAbleTool(dish);  // movable only so that it hears the drag; it never moves itself
        dish->setOnTouchAble(this, callfuncND_selector(P004::onDishTouchAble));
        dish->setOnWillMoveTo(this, callfuncNDBool_selector(P004::onHolderWillMoveTo));
        dish->setOnTouchEnded(this, callfuncND_selector(P004::onHolderTouchEnded));
    }
}

// Makes a new spoon for each touch of a tub. The tub's tag is the flavour: it picks the picture
// here, becomes the spoon's own tag and ends up in appendIceCream.
void P004::onDishTouchAble(eng::Node* node, void* touch) {
    TQBase* dish = TQBase::convertToTQBase(node);
    if (!dish || !node->getParent()) return;
    TQUtils::playEffect("button3");
    const std::string picture = P004Order::spoonPicture(node->getTag());
    TQSprite* spoon = TQSprite::create(picture);
    if (!spoon) return;
    eng::Sprite* spoonful = Picture::create(picture);
    spoonful->setAnchorPoint({0.f, 0.f});
    spoonful->setOpacity(0);
    spoonful->runAction(eng::FadeIn::create(kSpoonAppearSeconds));
    // The spoonful is a child with its own opacity, so pourSpoon and recoverSpoon each fade it
    // with an action of its own beside the spoon's.
    spoon->addChild(spoonful, 0, kSpoonfulTag);
    spoon->setAnchorPoint({0.f, 0.f});
    spoon->setPosition(node->getPosition());
    spoon->moveAble = true;
    spoon->setRelativeMove(true);
    spoon->clickAble = true;
    spoon->touchSwallowsTouches = true;
    spoon->opacityEffect = spoon->colorEffect = false;
    spoon->setName("spoon");
    spoon->setOnTouchAble(this, callfuncND_selector(P004::onSpoonTouchAble));
    spoon->setOnTouchEnded(this, callfuncND_selector(P004::onIceCreamSpoonTounchEnded));
    // The spoon joins the tub's parent, so the tub's position holds for it unconverted, and it
    // lies one step above the tub.
    node->getParent()->addChild(spoon, node->getZOrder() + 1, node->getTag());
    appearUnderFinger(spoon, kSpoonAppearSeconds, kSpoonRise);
    holdTaken(dish, spoon, static_cast<eng::Touch*>(touch));
}

// Records where the spoon belongs before it is raised to the carried level; recoverSpoon glides
// back to these saved values. Saving the z-order after raising it would record the carried level
// instead.
void P004::onSpoonTouchAble(eng::Node* node, void*) {
    TQBase* spoon = TQBase::convertToTQBase(node);
    if (!spoon) return;
    spoon->saveCurrentPosition();
    spoon->saveCurrentScale();
    spoon->saveCurrentRotate();
    spoon->saveCurrentZOrder();
    node->setZOrder(kCarriedZOrder);
}

void P004::onIceCreamSpoonTounchEnded(eng::Node* node, void*) {
    auto* spoon = dynamic_cast<TQSprite*>(node);
    // pourSpoon and recoverSpoon both clear moveAble, so a second touch end during either
    // animation is ignored and cannot add another scoop.
    if (!spoon || !spoon->moveAble) return;
    P004EggRoll* cone = queryPointInWitchEggRoll(worldOf(spoon, kSpoonTip));
    // What counts is the spoon's bowl, not the finger. appendIceCream both checks and adds: on a
    // full or topped cone it returns false and the spoon goes home, as it does when dropped beside
    // the cones.
    if (cone && cone->appendIceCream(spoon->getTag())) {
        pourSpoon(spoon, cone);
        learnStep(3);
        return;
    }
    recoverSpoon(spoon);
}

// The scoop is already on the cone here, so the box includes it and the spoon aims 20 below the
// new top: a box up to world y 300 gives y 280.
void P004::pourSpoon(TQSprite* spoon, P004EggRoll* cone) {
    setStationEnabled(false);
    spoon->moveAble = false;
    const eng::Rect box = cone->queryAABBInWorld();
    const eng::Vec2 target =
        spoon->getParent()->convertToNodeSpace({box.getMidX(), box.getMaxY() - kBelowTop});
    if (eng::Node* spoonful = spoon->getChildByTag(kSpoonfulTag))
        spoonful->runAction(eng::FadeOut::create(0.5f));
    // Must come before the new sequence is started, or it would cancel that one too.
    spoon->stopAllActions();
    // The spawn lasts as long as its longer part, 0.3 s, so the station is back on after about
    // 0.41 s. The callback stands before RemoveSelf because the sequence runs on the spoon that is
    // being removed.
    spoon->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(0.15f, target), eng::RotateBy::create(0.3f, -10.f)}),
        eng::DelayTime::create(0.01f),
        eng::FadeOut::create(0.1f),
        eng::CallFunc::create(this, callfunc_selector(P004::onEnableStation)),
        eng::RemoveSelf::create(),
    }));
}

void P004::recoverSpoon(TQSprite* spoon) {
    setStationEnabled(false);
    spoon->moveAble = false;
    spoon->stopAllActions();
    spoon->restoreSavedPosition(kHomeSeconds);
    spoon->restoreSavedRotate(kHomeSeconds);
    spoon->restoreSavedScale(kHomeSeconds);
    // Waits the same 0.3 + 0.3 s as the spoon's own sequence below, so that both start to fade at
    // 0.6 s and are gone together at 0.75 s.
    if (eng::Node* spoonful = spoon->getChildByTag(kSpoonfulTag))
        spoonful->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kHomeSeconds + kRestSeconds), eng::FadeOut::create(kVanishSeconds)}));
    spoon->runAction(eng::Sequence::create({
        eng::DelayTime::create(kHomeSeconds + kRestSeconds),
        eng::FadeOut::create(kVanishSeconds),
        eng::CallFunc::create(this, callfunc_selector(P004::onEnableStation)),
        eng::RemoveSelf::create(),
    }));
}

// --- Toppings ---------------------------------------------------------------------------------------

void P004::initSeasonings() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    for (int n = 1; n <= P004Order::kSeasoningCount; ++n) {
        TQSprite* bottle = lookup.sprite(TQUtils::createFileName("seasoning", n, 3, ""));
        // A bottle absent from the layout stays null in its slot, with topping n at index n - 1.
        seasonings[n - 1] = bottle;
        if (!bottle) continue;
        SeasoningShaker::prepare(bottle, kHeldTag);
        initMoveAbleTool(bottle);
        bottle->setOnTouchAble(this, callfuncND_selector(P004::onSeasoningTouchAble));
        bottle->setOnTouchEnded(this, callfuncND_selector(P004::onSeasoningTounchEnded));
    }
}

void P004::onSeasoningTouchAble(eng::Node* node, void*) {
    // prepare, lift and showHeldLook must all be given the same tag, since it names the bottle's
    // held look.
    SeasoningShaker::lift(dynamic_cast<TQSprite*>(node), kHeldTag);
}

void P004::onSeasoningTounchEnded(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle || !bottle->moveAble) return;
    // Locked before the outcome is known, as a pour and a plain return both end in
    // recoverSeasoning; onBottleHome unlocks the bottle and turns the station back on for both.
    bottle->moveAble = false;
    setStationEnabled(false);
    // The bottle is tested by the corner at its full width and height 0 in its own space. Its tag
    // is the topping number.
    P004EggRoll* cone = queryPointInWitchEggRoll(worldOf(bottle, {bottle->getContentSize().width, 0.f}));
    if (cone && cone->appendSeasoning(bottle->getTag())) {
        TQUtils::playEffect("seasoning");
        pourSeasoning(bottle, cone);
        learnStep(4);
        return;
    }
    recoverSeasoning(bottle);
}

void P004::pourSeasoning(TQSprite* bottle, P004EggRoll* cone) {
    const eng::Rect box = cone->queryAABBInWorld();
    const eng::Size size = bottle->getContentSize();
    // Half a bottle's width left of the cone's middle and a third of its height above the top.
    // With the middle at 400, the top at 300 and a bottle of 80 x 120, that is (360, 340) in world
    // space.
    const eng::Vec2 target = bottle->getParent()->convertToNodeSpace(
        {box.getMidX() - size.width * 0.5f, box.getMaxY() + size.height / 3.f});
    bottle->runAction(eng::Sequence::create({
        SeasoningShaker::pourShakes(target),
        eng::CallFuncN::create([this](eng::Node* n) { recoverSeasoning(static_cast<TQSprite*>(n)); }),
    }));
    // The target is in the space of the bottle's parent but the powder is placed in the layout's,
    // so the point goes through world space.
    const eng::Vec2 at = getSceneJson()->convertToNodeSpace(bottle->getParent()->convertToWorldSpace(target));
    SeasoningShaker::pourPowder(this, bottle, at + kPowderFromTarget);
}

void P004::recoverSeasoning(TQSprite* bottle) {
    bottle->restoreSavedPosition(kHomeSeconds);
    bottle->restoreSavedRotate(kHomeSeconds);
    bottle->restoreSavedScale(kHomeSeconds);
    // The held look is put away once the bottle has been home for 0.2 s, at 0.5 s, and
    // onBottleHome then waits for that fade to end.
    bottle->runAction(eng::Sequence::create({
        eng::DelayTime::create(kHomeSeconds + kBottleRestSeconds),
        eng::CallFuncN::create(
            [](eng::Node* n) { SeasoningShaker::showHeldLook(static_cast<TQSprite*>(n), kHeldTag, false); }),
        eng::DelayTime::create(SeasoningShaker::kFadeSeconds),
        eng::CallFuncN::create(this, callfuncN_selector(P004::onBottleHome)),
    }));
}

// Unlike a spoon, the bottle is used again, so it must become movable here or it could not be
// dragged a second time.
void P004::onBottleHome(eng::Node* node) {
    onEnableStation();
    if (TQBase* bottle = TQBase::convertToTQBase(node)) bottle->moveAble = true;
    onToolRestored(node);
}
