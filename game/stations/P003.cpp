/*
 * Opens the barbecue scene, finds and wires its tools, makes the orders and judges what is served.
 * init loads the layout before initFoodEvent looks up nodes in it, and handlers are wired only if
 * the lookup is complete. An order lives in its bubble: onPopupNewFood sets the wanted pictures
 * there, and onCheckFood compares them with the skewer in servedFood and the seasoning of its
 * slot. The loop sounds are stopped in onExit.
 */
#include "game/stations/P003.h"

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/StationLookup.h"

namespace {

const eng::Vec2 kMouthAboveSeat{0.f, 23.f};

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P003::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (P003* layer = create()) scene->addChild(layer);
    return scene;
}

P003* P003::create() {
    return eng::initOrDrop(new P003(), [](P003& p) { return p.init(); });
}

bool P003::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    for (Slot& slot : slots) slot = Slot{};
    roastSoundId = -1;
    // The result is not passed on: if a node is missing the scene still opens, but without wired
    // tools or tutorial steps.
    initFoodEvent();
    return true;
}

bool P003::initFoodEvent() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    // Layout names count from 1 and array entries from 0: kind 5 is looked up as "food005" and
    // kept in shelf[4].
    for (int kind = 1; kind <= P003Order::kSkewerKinds; ++kind)
        shelf[kind - 1] = lookup.sprite(TQUtils::createFileName("food", kind, 3, ""));
    for (int n = 1; n <= P003Order::kBottleCount; ++n)
        bottles[n - 1] = lookup.sprite(TQUtils::createFileName("bottle", n, 3, ""));
    grill = lookup.node("rect_grill");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        bars[slot] = lookup.node(TQUtils::createFileName("bar_", slot + 1, 3, ""));
        tips[slot] = lookup.sprite(TQUtils::createFileName("bar_", slot + 1, 3, "_tip"));
    }
    // The lookups all run before this test, so one start reports every missing node, and the code
    // below can use the pointers without checking them.
    if (!lookup.complete()) return false;

    for (TQSprite* food : shelf) {
        initMoveAbleTool(food);  // movable only so that it hears the drag; it never moves itself
        food->setRelativeMove(true);
        food->noClickMoveEffect();
        food->setOnTouchAble(this, callfuncND_selector(P003::onFoodTouchAble));
        food->setOnWillMoveTo(this, callfuncNDBool_selector(P003::onFoodWillMoveTo));
        food->setOnTouchEnded(this, callfuncND_selector(P003::onFoodTouchEnded));
    }
    for (TQSprite* bottle : bottles) {
        initMoveAbleTool(bottle);
        bottle->setRelativeMove(true);
        bottle->noClickMoveEffect();
        bottle->setOnTouchAble(this, callfuncND_selector(P003::onBottleTouchAble));
        bottle->setOnTouchEnded(this, callfuncND_selector(P003::onBottleTouchEnded));
    }
    for (TQSprite* tip : tips) tip->setVisible(false);
    addLearnSteps();
    return true;
}

void P003::addLearnSteps() {
    const eng::Vec2 learnerSkewer = shelf[4]->getSavedPosition();
    const eng::Vec2 bottle = bottles[0]->getSavedPosition();
    // The tutorial starts with an empty grill, where getIndexOnBarShelf gives slot 0, so its hand
    // points at the first bar.
    const eng::Vec2 firstSlot = inLayout(bars[0], bars[0]->getPosition());
    setLearnSteps({
        {learnerSkewer, firstSlot, learnerSkewer, 0.5f, 1.3f},
        {bottle, firstSlot, bottle, 0.7f, 1.3f},
        {firstSlot, getSeatPosition(0) + kMouthAboveSeat, firstSlot, 0.5f, 1.3f},
    });
}

eng::Vec2 P003::inLayout(eng::Node* node, const eng::Vec2& point) const {
    // The point is in the space of the node's parent, as getPosition gives it. Going through world
    // space makes it valid for children of the layout, however deep the node sits.
    eng::Node* parent = node->getParent();
    return parent ? getSceneJson()->convertToNodeSpace(parent->convertToWorldSpace(point)) : point;
}

TQSprite* P003::getShelfFood(int kind) const {
    return kind >= 1 && kind <= P003Order::kSkewerKinds ? shelf[kind - 1] : nullptr;
}

TQSprite* P003::getBottle(int n) const {
    return n >= 1 && n <= P003Order::kBottleCount ? bottles[n - 1] : nullptr;
}

// --- Lifecycle ----------------------------------------------------------------------------------

void P003::onEnter() {
    PBase::onEnter();
    if (isLearnMode()) learnModeStep(1);
}

void P003::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    startLoopEffect(roastSoundId, "roast");
}

void P003::onExit() {
    PBase::onExit();
    stopLoopEffect(roastSoundId);
    // Each slot has a loop of its own, so stopping the roast sound does not silence a sizzling
    // skewer.
    for (int slot = 0; slot < kSlotCount; ++slot) stopSizzle(slot);
    TQUtils::stopAllEffect();
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P003::onPopupNewFood() {
    TQLayerJson* order = TQLayerJson::create(P003Order::kBubbleFile);
    TQSprite* skewer = order ? order->getSubSpriteByKey(P003Order::kSkewerSprite) : nullptr;
    TQSprite* bottle = order ? order->getSubSpriteByKey(P003Order::kBottleSprite) : nullptr;
    if (!skewer || !bottle) {
        eng::logContentConsequence(eng::LogLevel::Error, "P003", {P003Order::kBubbleFile},
                                   "order bubble without its skewer or bottle (%s)", P003Order::kBubbleFile);
        return nullptr;
    }
    // The tutorial keeps the pictures the bubble was loaded with.
    if (isLearnMode()) return order;
    const int kind = TQUtils::randomInt(P003Order::kSkewerKinds) + 1;
    skewer->loadSpriteTexture(P003Order::orderSkewerPicture(skewer->getSpriteFileName(), kind), false);
    // Draws 0 ... kBottleCount, where 0 means no seasoning. The bottle is then hidden, not
    // removed, and onCheckFood reads a hidden bottle as an empty name.
    const int seasoning = TQUtils::randomInt(P003Order::kBottleCount + 1);
    bottle->setVisible(seasoning != 0);
    if (seasoning != 0) bottle->loadSpriteTexture(P003Order::bottlePicture(seasoning), false);
    return order;
}

bool P003::onCheckFood(TQLayerJson* order, Model*, const eng::Vec2& mouthPos) {
    // The local copy is needed because restoreCookFoodAndOther clears servedFood. Without a skewer
    // on offer nothing is eaten.
    TQSprite* skewer = servedFood;
    if (!skewer) return false;
    TQSprite* wantedSkewer = order ? order->getSubSpriteByKey(P003Order::kSkewerSprite) : nullptr;
    TQSprite* wantedBottle = order ? order->getSubSpriteByKey(P003Order::kBottleSprite) : nullptr;
    const std::string bottle =
        wantedBottle && wantedBottle->isVisible() ? wantedBottle->getSpriteFileName() : "";
    // Judged before the slot is freed below, since that resets the seasoning to 0. A missing order
    // makes the verdict false.
    const bool right =
        wantedSkewer && P003Order::isRightFood(wantedSkewer->getSpriteFileName(), bottle,
                                               skewer->getSpriteFileName(), getSlotSeasoning(slotOf(skewer)));
    // Right or wrong, the skewer is eaten. This tag keeps onCookedFoodMoveEnded from going on to
    // the can.
    skewer->setUserTag(kEatenTag);
    skewer->stopAllActions();
    skewer->setEnabled(false, true);
    skewer->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(0.3f, mouthPos), eng::FadeOut::create(0.3f),
                            eng::ScaleTo::create(0.3f, 0.1f)}),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
    // The slot is free at once for another skewer, while this one is still on its 0.3 s way to the
    // mouth.
    restoreCookFoodAndOther(skewer);
    return right;
}
