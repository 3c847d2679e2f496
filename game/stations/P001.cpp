#include "game/stations/P001.h"

#include <string>

#include "app/utils/TQUtils.h"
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
#include "game/core/Picture.h"
#include "game/stations/P001Order.h"

namespace {

constexpr const char* kDrumstickPicture = "food/friedDrumstick/drumstick.png";
constexpr const char* kOilPicture = "food/friedDrumstick/friedDrumstick_oil.png";
constexpr const char* kOilSkeleton = "food/friedDrumstick/skeleton/skeleton.json";
constexpr const char* kOilAtlas = "food/friedDrumstick/skeleton/skeleton.atlas";
constexpr const char* kBubblesFile = "particles/start.plist";
constexpr int kFirstSauceTag = 101;

// A tutorial step: the hand's gesture and the window, in layout space.
struct LearnStep {
    eng::Vec2 handFrom, handTo;
    eng::Vec2 window;
    float scaleX, scaleY;
};
constexpr eng::Vec2 kOffScreen{-50.f, -50.f};
constexpr float kStep2HandDelay = 3.f;  // s: the drumstick fries first
const LearnStep kLearnSteps[] = {
    {{750, 150}, {1000, 270}, {750, 150}, 1.3f, 0.8f},   // basket -> net
    {{1000, 270}, {650, 300}, {1000, 290}, 1.2f, 1.2f},  // net -> plate
    {{420, 350}, {650, 300}, {430, 350}, 0.8f, 1.f},     // sauce 3 -> plate
    {{650, 300}, {460, 420}, {650, 300}, 1.f, 1.f},      // plate -> customer
};

template <typename T>
T* require(T* node, const std::string& name, bool& complete) {
    if (!node) {
        ENG_LOGE("P001", "layout node missing or of another class (%s %s)", P001::kLayoutFile, name.c_str());
        complete = false;
    }
    return node;
}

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
    initWithMoveAbleThing();
    return true;
}

void P001::wireTool(TQBase* tool) {
    tool->moveAble = true;
    tool->saveCurrentPosition();
    tool->saveCurrentRotate();
    tool->saveCurrentScale();
    tool->saveCurrentZOrder();
}

bool P001::initWithMoveAbleThing() {
    TQLayerJson* layout = getSceneJson();
    bool complete = true;
    net = require(layout->getSubSpriteByKey("net001"), "net001", complete);
    netRim = require(layout->getSubNodeByKey("net001_1"), "net001_1", complete);
    netArea = require(layout->getSubNodeByKey("net"), "net", complete);
    dish = require(layout->getSubSpriteByKey("dish"), "dish", complete);
    basket = require(layout->getSubSpriteByKey("basket"), "basket", complete);
    eng::Node* basketArea = require(layout->getSubNodeByKey("rect_basket"), "rect_basket", complete);
    require(layout->getSubNodeByKey("labelCount"), "labelCount", complete);
    for (int i = 0; i < kSauceCount; ++i) {
        const std::string name = TQUtils::createFileName("sauce", i + 1, 3, "");
        sauces[i] = require(layout->getSubSpriteByKey(name), name, complete);
        if (sauces[i] && sauces[i]->getTag() != kFirstSauceTag + i) {
            ENG_LOGW("P001", "sauce bottle tag %d, expected %d (%s)", sauces[i]->getTag(), kFirstSauceTag + i,
                     name.c_str());
        }
    }
    if (!complete) return false;

    // The rim covers the drumsticks inside the net.
    netRim->retain();
    netRim->removeFromParentAndCleanup(false);
    netRim->setAnchorPoint({0.f, 0.f});
    netRim->setPosition(0.f, 0.f);
    net->addChild(netRim, 500);
    netRim->release();

    wireTool(net);
    net->setRelativeMove(true);
    net->setOnTouchAble(this, callfuncND_selector(P001::netOnTouchAble));
    net->setOnWillMoveTo(this, callfuncNDBool_selector(P001::netOnWillMoveTo));
    net->setOnTouchEnded(this, callfuncND_selector(P001::netOnTouchEnded));

    wireTool(dish);
    dish->setOnTouchAble(this, callfuncND_selector(P001::dishOnTouchAble));
    dish->setOnWillMoveTo(this, callfuncNDBool_selector(P001::dishOnWillMoveTo));
    dish->setOnTouchEnded(this, callfuncND_selector(P001::dishOnTouchEnded));

    for (TQSprite* bottle : sauces) {
        wireTool(bottle);
        bottle->setRelativeMove(true);
        bottle->setOnTouchAble(this, callfuncND_selector(P001::sauceOnTouchAble));
        bottle->setOnWillMoveTo(this, callfuncNDBool_selector(P001::sauceOnWillMoveTo));
        bottle->setOnTouchEnded(this, callfuncND_selector(P001::sauceOnTouchEnded));
    }

    // The basket only hands out drumsticks; its touch area is the invisible box beside it.
    wireTool(basket);
    basket->setCustomizeTouchRect(basket->parentToNodeTransform().apply(basketArea->boundingBox()), true);
    basket->setOnTouchAble(this, callfuncND_selector(P001::basketOnTouchAble));
    basket->setOnWillMoveTo(this, callfuncNDBool_selector(P001::basketOnWillMoveTo));
    basket->setOnTouchEnded(this, callfuncND_selector(P001::basketOnTouchEnded));

    carried = TQSprite::create();
    carried->loadSpriteTexture(kDrumstickPicture, false);
    carried->setInvisibleTouchAble(true);
    carried->noClickMoveEffect();
    carried->setVisible(false);
    carried->setName("carriedDrumstick");  // names for scripted runs and scene dumps
    layout->addChild(carried, 100);

    countLabel = eng::LabelTTF::create("0", "Arial", 25);
    countLabel->setColor({0, 0, 0});
    countLabel->setName("drumstickCount");
    countLabel->setPosition(getSceneNodePosInScene("labelCount"));
    layout->addChild(countLabel, 10);

    addFryerNodes();
    return true;
}

void P001::addFryerNodes() {
    TQLayerJson* layout = getSceneJson();
    fryBubbles = eng::ParticleSystem::create(kBubblesFile);
    if (fryBubbles) {
        fryBubbles->stopSystem();
        fryBubbles->setPosition(1010.f, 310.f);
        layout->addChild(fryBubbles, 100);
    }
    oilFront = Picture::create(kOilPicture);
    oilFront->setPosition(1010.f, 300.f);
    layout->addChild(oilFront, 99);
    // Shared data: every visit shows the same oil, and the cache keeps one parse for the process.
    TQSkeletonData* oilData = TQSkeletonDataCache::getInstance()->addSkeletonData(kOilSkeleton, kOilAtlas);
    boilingOil = oilData ? TQSkeletonAnimation::createWithData(oilData) : nullptr;
    if (boilingOil) {
        boilingOil->setSkin("frenchFries_oil_01");
        boilingOil->playAnimation("animation", true);
        boilingOil->setPosition(1010.f, 300.f);
        layout->addChild(boilingOil, 100);
    }
    oilBack = Picture::create(kOilPicture);
    oilBack->setPosition(1010.f, 294.f);
    oilBack->setVisible(false);
    layout->addChild(oilBack, 50);
}

// --- Lifecycle ----------------------------------------------------------------------------------

void P001::onEnter() {
    PBase::onEnter();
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
        ENG_LOGE("P001", "order bubble without its count or sauce (%s)", P001Order::kBubbleFile);
        return nullptr;
    }
    if (isLearnMode()) {
        label->setString(P001Order::labelForCount(1));
        sauce->loadSpriteTexture(P001Order::sauceBottlePicture(P001Order::kLearnSauce), false);
        return order;
    }
    label->setString(P001Order::labelForCount(1 + TQUtils::randomInt(5)));
    const int wanted = TQUtils::randomInt(4);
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
    const bool right = P001Order::isRightFood(isLearnMode(), wanted, wantedSauce, dishCount, dishSauce);
    eatAni(mouthPos);
    return right;
}

// --- Tutorial -------------------------------------------------------------------------------------

void P001::learnModeStep(int step) {
    if (step < 1 || step > 4) return;
    const LearnStep& s = kLearnSteps[step - 1];
    showLearnTouchAreaTo(s.window, s.scaleX, s.scaleY);
    unschedule(schedule_selector(P001::showLearnStep2Hand));
    if (step == 2) {
        // Nothing to lift while the drumstick fries: the hand waits out of sight.
        showLearnHand(kOffScreen, kOffScreen);
        scheduleOnce(schedule_selector(P001::showLearnStep2Hand), kStep2HandDelay);
        return;
    }
    showLearnHand(s.handFrom, s.handTo);
}

void P001::showLearnStep2Hand(float) {
    if (isLearnMode()) showLearnHand(kLearnSteps[1].handFrom, kLearnSteps[1].handTo);
}

// --- Helpers --------------------------------------------------------------------------------------

eng::Vec2 P001::toWindow(const eng::Vec2& inLayout) const {
    return getSceneJson()->convertToWorldSpace(inLayout);
}

eng::Vec2 P001::touchInLayout(eng::Touch* touch) const {
    return touch ? getSceneJson()->convertToNodeSpace(touch->getLocation()) : eng::Vec2{};
}
