/*
 * Builds the juice station and handles its orders. init loads the layout, and initWithLayout finds
 * the nodes, attaches the touch handlers and adds the juicer and the tutorial table. An order
 * lives in its card alone: onPopupNewFood puts the drawn glass and juice on it as pictures, and
 * onCheckFood reads the wish back from their file names. It then compares that with servingGlass,
 * which therefore has to be set before a check.
 */
#include "game/stations/P002.h"

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/core/StationLookup.h"

namespace {

constexpr const char* kJuicerSkeleton = "food/juice/skeleton/skeleton.json";
constexpr const char* kJuicerAtlas = "food/juice/skeleton/skeleton.atlas";
const eng::Vec2 kJuicerFromHolder{-11.5f, -164.f};
constexpr float kLargeGlassScale = 0.8f;

// Tutorial: the hands and windows (the offsets of the numbers the steps were drawn with).
const eng::Vec2 kCustomerMouth{460.f, 420.f};

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P002::scene() {
    eng::Scene* scene = eng::Scene::create();
    // When the layer cannot be created, the caller still gets a scene, only an empty one.
    if (P002* layer = create()) scene->addChild(layer);
    return scene;
}

P002* P002::create() {
    return eng::initOrDrop(new P002(), [](P002& p) { return p.init(); });
}

bool P002::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    // The result is not passed on, so init succeeds and the scene opens even when layout nodes are
    // missing.
    initWithLayout();
    return true;
}

bool P002::initWithLayout() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    for (int fruit = 1; fruit <= P002Order::kFruitCount; ++fruit) {
        // The empty last argument leaves out the file extension: fruit 1 gives "fruit001", and its
        // copy is "fruit001_0". Numbers start at 1 and array slots at 0.
        const std::string name = TQUtils::createFileName("fruit", fruit, 3, "");
        fruits[fruit - 1] = lookup.sprite(name);
        fruitCopies[fruit - 1] = lookup.sprite(name + "_0");
    }
    for (int size = 1; size <= P002Order::kSizeCount; ++size)
        shelfGlasses[size - 1] = lookup.sprite(TQUtils::createFileName("glass", size, 3, ""));
    hopperRect = lookup.node("rect_juice1");
    spoutRect = lookup.node("rect_juice2");
    iceButton = lookup.sprite("juicerButton001");
    juiceButton = lookup.sprite("juicerButton002");
    eng::Node* holder = lookup.node("fruitSkeleton");
    // Must stay ahead of the wiring, since everything below uses the found nodes without testing
    // them for null.
    if (!lookup.complete()) return false;

    for (TQSprite* fruit : fruits) {
        initMoveAbleTool(fruit);
        fruit->noClickMoveEffect();
        fruit->setOnTouchAble(this, callfuncND_selector(P002::onFruitTouchAble));
        fruit->setOnWillMoveTo(this, callfuncNDBool_selector(P002::onFruitWillMoveTo));
        fruit->setOnTouchEnded(this, callfuncND_selector(P002::onFruitTouchEnded));
    }
    shelfGlasses[2]->setScale(kLargeGlassScale);
    for (TQSprite* glass : shelfGlasses) {
        initMoveAbleTool(glass);
        wireShelfGlass(glass);
    }
    // Both buttons share one handler, which receives the clicked node and can tell them apart by
    // it.
    for (TQSprite* button : {iceButton, juiceButton}) {
        button->noClickMoveEffect();
        button->setOnClick(this, callfuncND_selector(P002::onSwitchClick));
    }
    addJuicer(holder);
    addLearnSteps();
    return true;
}

void P002::wireShelfGlass(TQSprite* glass) {
    glass->noClickMoveEffect();
    glass->setOnTouchAble(this, callfuncND_selector(P002::onGlassTouchAble));
    glass->setOnWillMoveTo(this, callfuncNDBool_selector(P002::onGlassWillMoveTo));
    glass->setOnTouchEnded(this, callfuncND_selector(P002::onGlassTouchEnded));
}

void P002::addJuicer(eng::Node* holder) {
    // The holder only marks a spot in the layout: it is hidden, and its position and z-order place
    // the skeleton.
    holder->setVisible(false);
    // Shared data: every visit shows the same juicer, and the cache keeps one parse for the process.
    TQSkeletonData* data = TQSkeletonDataCache::getInstance()->addSkeletonData(kJuicerSkeleton, kJuicerAtlas);
    // The juicer may stay null while the station carries on, so code that plays its animations has
    // to test it first.
    juicer = data ? TQSkeletonAnimation::createWithData(data) : nullptr;
    if (!juicer) {
        eng::logContentConsequence(eng::LogLevel::Warning, "P002", {kJuicerSkeleton, kJuicerAtlas},
                                   "the juicer presses without its skeleton (%s)", kJuicerSkeleton);
        return;
    }
    juicer->setPosition(holder->getPosition() + kJuicerFromHolder);
    juicer->setName("juicerSkeleton");
    getSceneJson()->addChild(juicer, holder->getZOrder() - 1);
}

// Needs the nodes found by initWithLayout. A dragging step names its tool and its target, while a
// button step repeats one point, as the hand stays there. Points come from the nodes where
// possible, so moving them in the layout moves the tutorial too.
void P002::addLearnSteps() {
    const eng::Vec2 fruit = fruits[0]->getSavedPosition();
    const eng::Vec2 glass = shelfGlasses[2]->getSavedPosition();
    const eng::Vec2 ice = iceButton->getPosition();
    const eng::Vec2 press = juiceButton->getPosition();
    setLearnSteps({
        {fruit, inHopper(), fruit, 0.6f, 0.6f},
        {glass, underSpout(), glass, 1.f, 0.9f},
        {ice, ice, ice, 0.4f, 0.5f},
        {press, press, press, 0.4f, 0.5f},
        {kServingSpot, kCustomerMouth, kServingSpot, 0.6f, 1.1f},
    });
}

TQSprite* P002::getFruit(int fruit) const {
    // Takes the fruit's number, not its slot: 1 gives fruits[0], while 0 or kFruitCount + 1 gives
    // null.
    return fruit >= 1 && fruit <= P002Order::kFruitCount ? fruits[fruit - 1] : nullptr;
}

TQSprite* P002::getShelfGlass(int size) const {
    return size >= 1 && size <= P002Order::kSizeCount ? shelfGlasses[size - 1] : nullptr;
}

eng::Vec2 P002::underSpout() const {
    // Takes the middle of the spout's rectangle in its own space, (40, 20) for one of 80 x 40, and
    // carries it through world space into the layout's. The result holds however deep the node is
    // nested.
    return getSceneJson()->convertToNodeSpace(spoutRect->convertToWorldSpace(
        {spoutRect->getContentSize().width / 2, spoutRect->getContentSize().height / 2}));
}

eng::Vec2 P002::inHopper() const {
    return getSceneJson()->convertToNodeSpace(hopperRect->convertToWorldSpace(
        {hopperRect->getContentSize().width / 2, hopperRect->getContentSize().height / 2}));
}

// --- Lifecycle ----------------------------------------------------------------------------------

void P002::onEnter() {
    PBase::onEnter();
    if (isLearnMode()) learnModeStep(1);
}

void P002::onExit() {
    PBase::onExit();
    // Effects still sounding when the player leaves would otherwise play on in the next scene.
    TQUtils::stopAllEffect();
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P002::onPopupNewFood() {
    TQLayerJson* card = TQLayerJson::create(P002Order::kCardFile);
    // Each lookup tests the card, so a card that failed to load ends in the same log line and null
    // result as one lacking a sprite.
    TQSprite* glass = card ? card->getSubSpriteByKey(P002Order::kCardGlass) : nullptr;
    TQSprite* juice = card ? card->getSubSpriteByKey(P002Order::kCardJuice) : nullptr;
    TQSprite* ice = card ? card->getSubSpriteByKey(P002Order::kCardIce) : nullptr;
    if (!glass || !juice || !ice) {
        eng::logContentConsequence(eng::LogLevel::Error, "P002", {P002Order::kCardFile},
                                   "order card without its glass, juice or ice (%s)", P002Order::kCardFile);
        return nullptr;
    }
    // The tutorial's order is the card as the layout draws it. onCheckFood reads the same named
    // sprites in learn mode.
    if (isLearnMode()) return card;
    // Drawn in separate statements, because the order in which function arguments are evaluated is
    // not fixed and the draws could swap places.
    const int glassDraw = TQUtils::randomInt(P002Order::kSizeCount);
    const int fruitDraw = TQUtils::randomInt(P002Order::kFruitCount);
    const P002Order::Food wanted = P002Order::fromDraws(glassDraw, fruitDraw, TQUtils::randomInt(2));
    // Hidden, not removed: their scale, position and z-order are still needed to place the drawn
    // pictures.
    glass->setVisible(false);
    juice->setVisible(false);
    ice->setZOrder(20);
    ice->setVisible(wanted.ice);
    TQSprite* wantedGlass = TQSprite::create(wanted.glass);
    TQSprite* wantedJuice = TQSprite::create(wanted.juice);
    if (!wantedGlass || !wantedJuice) return card;  // missing pictures were logged
    wantedGlass->setScale(glass->getScale());
    wantedGlass->setPosition(glass->getPosition());
    // The tag is how onCheckFood finds this sprite again, since the layout's own glass stays on
    // the card, hidden.
    card->addChild(wantedGlass, glass->getZOrder(), kCardGlassTag);
    // The juice lies in the drawn glass as it does in a glass on the counter.
    const P002Order::JuiceLayout layout = P002Order::juiceLayoutFor(wanted.glass);
    const eng::Size box = wantedGlass->getContentSize();
    wantedJuice->setAnchorPoint(layout.anchor);
    wantedJuice->setScale(juice->getScale());
    // The layout's position counts from the glass picture's lower-left corner, so half the picture
    // is taken off to count from its centre. With a 100 x 200 picture, position (50, 40) and scale
    // 0.5, the offset is (0, -60) x 0.5, which puts the juice 30 below the glass's position.
    wantedJuice->setPosition(glass->getPosition() +
                             (layout.position - eng::Vec2{box.width / 2, box.height / 2}) *
                                 glass->getScale());
    card->addChild(wantedJuice, juice->getZOrder(), kCardJuiceTag);
    return card;
}

bool P002::onCheckFood(TQLayerJson* card, Model*, const eng::Vec2& mouthPos) {
    // Stored before the tests, so it is up to date even when the check fails.
    mouthPoint = mouthPos;
    if (!card || !servingGlass) return false;
    const bool learn = isLearnMode();
    // Learn mode reads the layout's own sprites, a normal order the tagged ones. Reading the wrong
    // pair would judge against the hidden pictures or find nothing.
    auto* glass = dynamic_cast<TQSprite*>(learn ? card->getSubSpriteByKey(P002Order::kCardGlass)
                                                : card->getChildByTag(kCardGlassTag));
    auto* juice = dynamic_cast<TQSprite*>(learn ? card->getSubSpriteByKey(P002Order::kCardJuice)
                                                : card->getChildByTag(kCardJuiceTag));
    TQSprite* ice = card->getSubSpriteByKey(P002Order::kCardIce);
    if (!glass || !juice) return false;
    // Glass and juice are known by their picture names, ice by its visibility. A card without an
    // ice sprite counts as an order without ice.
    const P002Order::Food wanted{glass->getSpriteFileName(), juice->getSpriteFileName(),
                                 ice && ice->isVisible()};
    return P002Order::isRightFood(wanted, foodInGlass(servingGlass));
}
