/*
 * Builds the station where drumsticks are fried, and makes and judges its orders. init() loads the
 * layout first, because initWithMoveAbleThing() then looks up the tools in it, connects their
 * touch handlers and adds the carried drumstick, the count, the oil and the tutorial steps. An
 * order is kept in its bubble layout: onPopupNewFood() writes the wish into the label and the
 * sauce sprite, and onCheckFood() reads it back from them. It is compared with dishCount and
 * dishSauce, which init() sets to zero.
 */
#include "game/stations/P001.h"

#include <string>

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/core/OrderPips.h"
#include "game/core/Picture.h"
#include "game/core/StationLookup.h"
#include "game/stations/P001Order.h"

namespace {

constexpr const char* kDrumstickPicture = "food/friedDrumstick/drumstick.png";
constexpr const char* kOilPicture = "food/friedDrumstick/friedDrumstick_oil.png";
constexpr const char* kOilSkeleton = "food/friedDrumstick/skeleton/skeleton.json";
constexpr const char* kOilAtlas = "food/friedDrumstick/skeleton/skeleton.atlas";
constexpr const char* kBubblesFile = "particles/start.plist";
constexpr int kFirstSauceTag = 101;
// The oil's surface above the fryer's centre; the bubbles rise over it, and its back copy lies a little
// lower.
const eng::Vec2 kOilAbove{0.f, 50.f};
// Measured from the oil, not from the fryer: 50 + 10 puts the bubbles 60 above the fryer's centre,
// and 50 - 6 puts the back copy 44 above it.
const eng::Vec2 kBubblesAbove{0.f, 10.f};
const eng::Vec2 kOilBackBelow{0.f, -6.f};

// Equals kFrySeconds, during which the net cannot be lifted, so the hand does not ask for it too
// early; change the two together.
constexpr float kStep2HandDelay = 3.f;  // s: the drumstick fries first
// Where the tutorial points, from the nodes (the numbers the steps were drawn with at the first layout).
constexpr int kNetStepDrumstick = 3;        // the hand points at this drumstick's landing point
const eng::Vec2 kNetWindowRise{0.f, 20.f};  // the window sits a little above it
const eng::Vec2 kOnPlate{5.f, 15.f};        // from the plate's position
const eng::Vec2 kBeforeBottle{-10.f, 0.f};  // from the bottle's position
const eng::Vec2 kCustomerMouth{460.f, 420.f};

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P001::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (P001* layer = create()) scene->addChild(layer);
    return scene;
}

P001* P001::create() {
    return eng::initOrDrop(new P001(), [](P001& p) { return p.init(); });
}

bool P001::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    netCount = rawCount = dishCount = dishSauce = 0;
    frySoundId = -1;
    // A false result is not passed on: a layout that lacks a tool still shows, but without the
    // handlers.
    initWithMoveAbleThing();
    return true;
}

bool P001::initWithMoveAbleThing() {
    TQLayerJson* layout = getSceneJson();
    // The tools are looked up before complete() is asked, so one pass covers all of them. After
    // that check they are used without further null tests.
    StationLookup lookup(layout, kLayoutFile);
    net = lookup.sprite("net001");
    netRim = lookup.node("net001_1");
    netArea = lookup.node("net");
    dish = lookup.sprite("dish");
    basket = lookup.sprite("basket");
    eng::Node* basketArea = lookup.node("rect_basket");
    // The result is dropped; the lookup makes a missing labelCount count as incomplete, since its
    // position is needed below.
    lookup.node("labelCount");
    for (int i = 0; i < kSauceCount; ++i) {
        const std::string name = TQUtils::createFileName("sauce", i + 1, 3, "");
        sauces[i] = lookup.sprite(name);
        // Tags are expected to run from 101 to 104, so the third bottle has 101 + 2 = 103. A
        // mismatch is logged but does not stop the setup.
        if (sauces[i] && sauces[i]->getTag() != kFirstSauceTag + i) {
            ENG_LOGW("P001", "sauce bottle tag %d, expected %d (%s)", sauces[i]->getTag(), kFirstSauceTag + i,
                     name.c_str());
        }
    }
    if (!lookup.complete()) return false;

    // The rim covers the drumsticks inside the net.
    netRim->retain();
    netRim->removeFromParentAndCleanup(false);
    netRim->setAnchorPoint({0.f, 0.f});
    netRim->setPosition(0.f, 0.f);
    net->addChild(netRim, 500);
    netRim->release();

    initMoveAbleTool(net);
    net->setRelativeMove(true);
    net->setOnTouchAble(this, callfuncND_selector(P001::netOnTouchAble));
    net->setOnWillMoveTo(this, callfuncNDBool_selector(P001::netOnWillMoveTo));
    net->setOnTouchEnded(this, callfuncND_selector(P001::netOnTouchEnded));

    initMoveAbleTool(dish);
    dish->setOnTouchAble(this, callfuncND_selector(P001::dishOnTouchAble));
    dish->setOnWillMoveTo(this, callfuncNDBool_selector(P001::dishOnWillMoveTo));
    dish->setOnTouchEnded(this, callfuncND_selector(P001::dishOnTouchEnded));

    for (TQSprite* bottle : sauces) {
        initMoveAbleTool(bottle);
        bottle->setRelativeMove(true);
        bottle->setOnTouchAble(this, callfuncND_selector(P001::sauceOnTouchAble));
        bottle->setOnWillMoveTo(this, callfuncNDBool_selector(P001::sauceOnWillMoveTo));
        bottle->setOnTouchEnded(this, callfuncND_selector(P001::sauceOnTouchEnded));
    }

    carried = createCarriedSprite(kDrumstickPicture, "carriedDrumstick");
    // The basket only hands out drumsticks; its touch area is the invisible box beside it.
    initMoveAbleTool(basket);
    // boundingBox() is in the parent's coordinates, the touch rectangle in the basket's own. The
    // transform converts between them and relies on both nodes having the same parent.
    basket->setCustomizeTouchRect(basket->parentToNodeTransform().apply(basketArea->boundingBox()), true);
    // Without the carried sprite the basket has nothing to hand out, so its handlers stay
    // unconnected.
    if (carried) {
        basket->setOnTouchAble(this, callfuncND_selector(P001::basketOnTouchAble));
        basket->setOnWillMoveTo(this, callfuncNDBool_selector(P001::basketOnWillMoveTo));
        basket->setOnTouchEnded(this, callfuncND_selector(P001::basketOnTouchEnded));
    }

    countLabel = eng::LabelTTF::create("0", "Arial", 25);
    if (countLabel) {
        countLabel->setColor({0, 0, 0});
        countLabel->setName("drumstickCount");
        countLabel->setPosition(getSceneNodePosInScene("labelCount"));
        layout->addChild(countLabel, 10);
    }

    // Looked up after complete(), so a layout without a fryer keeps working tools and just lacks
    // the oil.
    addFryerNodes(lookup.node("fryer"));
    addLearnSteps();
    return true;
}

void P001::addLearnSteps() {
    // This point hides the member sprite net within the method. landingPoint() and the saved
    // positions describe the tools at home, not where they may have been dragged.
    const eng::Vec2 net = landingPoint(kNetStepDrumstick);
    const eng::Vec2 plate = dish->getSavedPosition() + kOnPlate;
    // Sauces are numbered from 1, the array from 0.
    const eng::Vec2 bottle = sauces[P001Order::kLearnSauce - 1]->getSavedPosition();
    const eng::Vec2 basketAt = basket->getSavedPosition();
    // Each step gives the hand's start and end, then the place of its window: basket to net, net
    // to plate, bottle to plate, plate to mouth.
    setLearnSteps({
        {basketAt, net, basketAt, 1.3f, 0.8f},
        {net, plate, net + kNetWindowRise, 1.2f, 1.2f, kStep2HandDelay},
        {bottle + kBeforeBottle, plate, bottle, 0.8f, 1.f},
        {plate, kCustomerMouth, plate, 1.f, 1.f},
    });
}

void P001::addFryerNodes(eng::Node* fryer) {
    TQLayerJson* layout = getSceneJson();
    if (!fryer) return;
    const eng::Vec2 oil = fryer->getPosition() + kOilAbove;
    fryBubbles = eng::ParticleSystem::create(kBubblesFile);
    if (fryBubbles) {
        // No drumstick is in the net yet, so the bubbles start switched off.
        fryBubbles->stopSystem();
        fryBubbles->setPosition(oil + kBubblesAbove);
        layout->addChild(fryBubbles, 100);
    }
    oilFront = Picture::create(kOilPicture);
    oilFront->setPosition(oil);
    layout->addChild(oilFront, 99);
    // Shared data: every visit shows the same oil, and the cache keeps one parse for the process.
    TQSkeletonData* oilData = TQSkeletonDataCache::getInstance()->addSkeletonData(kOilSkeleton, kOilAtlas);
    boilingOil = oilData ? TQSkeletonAnimation::createWithData(oilData) : nullptr;
    if (boilingOil) {
        boilingOil->setSkin("frenchFries_oil_01");
        boilingOil->playAnimation("animation", true);
        boilingOil->setPosition(oil);
        layout->addChild(boilingOil, 100);
    }
    oilBack = Picture::create(kOilPicture);
    oilBack->setPosition(oil + kOilBackBelow);
    oilBack->setVisible(false);
    layout->addChild(oilBack, 50);
}

// --- Lifecycle ----------------------------------------------------------------------------------

void P001::onEnter() {
    PBase::onEnter();
    // The steps were set during init(), so the first can begin as soon as the scene is entered.
    if (isLearnMode()) learnModeStep(1);
}

void P001::onExit() {
    PBase::onExit();
    stopFrySound();
    TQUtils::stopAllEffect();
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P001::onPopupNewFood() {
    TQLayerJson* order = TQLayerJson::create(P001Order::kBubbleFile);
    eng::LabelTTF* label = order ? order->getSubLabelByKey(P001Order::kCountLabel) : nullptr;
    TQSprite* sauce = order ? order->getSubSpriteByKey(P001Order::kSauceSprite) : nullptr;
    if (!label || !sauce) {
        eng::logContentConsequence(eng::LogLevel::Error, "P001", {P001Order::kBubbleFile},
                                   "order bubble without its count or sauce (%s)", P001Order::kBubbleFile);
        return nullptr;
    }
    // The tutorial's order is fixed: one drumstick with the sauce whose bottle the third step
    // points at.
    if (isLearnMode()) {
        label->setString(P001Order::labelForCount(1));
        sauce->loadSpriteTexture(P001Order::sauceBottlePicture(P001Order::kLearnSauce), false);
        return order;
    }
    // Adding 1 keeps a draw of 0 from ordering nothing.
    const int count = 1 + TQUtils::randomInt(5);
    label->setString(P001Order::labelForCount(count));
    OrderPips::show(order, order->getSubSpriteByKey(P001Order::kDrumstickSprite), count, P001Order::kPipRowCentre, P001Order::kPipHeight);
    const int wanted = TQUtils::randomInt(4);
    // A draw of 0 means no sauce and hides the sprite, which onCheckFood() reads as an empty name.
    // Any other draw is a bottle number, so 2 shows the picture of the second bottle.
    if (wanted == 0) {
        sauce->setVisible(false);
    } else {
        sauce->loadSpriteTexture(P001Order::sauceBottlePicture(wanted), false);
    }
    return order;
}

bool P001::onCheckFood(TQLayerJson* order, Model*, const eng::Vec2& mouthPos) {
    eng::LabelTTF* label = order ? order->getSubLabelByKey(P001Order::kCountLabel) : nullptr;
    TQSprite* sauce = order ? order->getSubSpriteByKey(P001Order::kSauceSprite) : nullptr;
    const int wanted = P001Order::countFromLabel(label ? label->getString() : "");
    const std::string wantedSauce = sauce && sauce->isVisible() ? sauce->getSpriteFileName() : "";
    // Must be worked out before eatAni(), which clears the plate once it has been eaten. The plate
    // flies to the mouth whether or not the food is right.
    const bool right = P001Order::isRightFood(isLearnMode(), wanted, wantedSauce, dishCount, dishSauce);
    eatAni(mouthPos);
    return right;
}
