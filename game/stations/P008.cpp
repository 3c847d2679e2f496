/*
 * Builds the french fries station and handles its orders. init loads the layout, resets the
 * visit's state, then finds the tools, wires their touch callbacks and adds the oil, bubbles, tray
 * pile and scoop in code. An order is kept as the pictures in its bubble: onPopupNewFood sets them
 * and onCheckFood compares their file names with what lies on the dish. In learn mode the bubble
 * stays as the layout has it, and the tutorial steps are set to match.
 */
#include "game/stations/P008.h"

#include <string>

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/core/Picture.h"
#include "game/core/StationLookup.h"
#include "game/stations/P008Order.h"

namespace {

constexpr const char* kRawFriesPicture = "food/frenchFries/fryerNet_01.png";
constexpr const char* kOilPicture = "food/frenchFries/frenchFries_oil.png";
constexpr const char* kOilSkeleton = "food/frenchFries/skeleton/skeleton.json";
constexpr const char* kOilAtlas = "food/frenchFries/skeleton/skeleton.atlas";
constexpr const char* kBubblesFile = "particles/start.plist";
constexpr const char* kScoopPicture = "food/popper/scoop/scoop.png";
constexpr const char* kPortionPicture = "food/frenchFries/fryerNet002_01.png";
constexpr int kLiftedZOrder = 1000;
// The oil and its bubbles sit where the described fryer had them from the net.
const eng::Vec2 kOilFromNet{-10.f, -17.f};
const eng::Vec2 kBubblesFromNet{-10.f, 0.f};
const eng::Vec2 kOilSkeletonAt{74.f, 35.f};  // in the oil picture
const eng::Vec2 kTrayPileAt{100.f, 50.f};    // in the tray
const eng::Vec2 kPortionInScoop{50.f, 40.f};
// The net may be dragged only inside this part of the layout.
const eng::Rect kNetMoveArea{500.f, 370.f, 600.f, 250.f};

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P008::scene() {
    eng::Scene* scene = eng::Scene::create();
    // If the layer cannot be created the caller still gets a scene, just an empty one.
    if (P008* layer = create()) scene->addChild(layer);
    return scene;
}

P008* P008::create() {
    return eng::initOrDrop(new P008(), [](P008& p) { return p.init(); });
}

bool P008::init() {
    if (!TQLayer::init()) return false;
    // The layout has to be loaded before initWithMoveAbleThing, which looks up its tools there.
    initSceneWithFile(kLayoutFile);
    bagOnDish = jamOnDish = scoopReturning = false;
    trayCount = 0;
    frySoundId = -1;
    initWithMoveAbleThing();
    return true;
}

bool P008::initWithMoveAbleThing() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    // Stops before anything is wired, because the steps below use the tools without null checks.
    // Their order matters too: the tutorial reads the scoop's saved position, which addTrayNodes
    // sets.
    if (!lookUpTools(lookup)) return false;
    wireTools();
    addFryerNodes();
    addTrayNodes();
    setLearnStepsFromLayout();
    return true;
}

bool P008::lookUpTools(StationLookup& lookup) {
    bucket = lookup.sprite("bucket");
    bucketArea = lookup.node("rect_bucket");
    net = lookup.sprite("fryerNet001");
    tray = lookup.node("rect_fryer001");
    dish = lookup.sprite("dish");
    // Names count from 1 and the array from 0, so bag 2 is bags[1]; the dips follow the same rule.
    for (int kind = 1; kind <= kBagKinds; ++kind)
        bags[kind - 1] = lookup.sprite(TQUtils::createFileName("paperBag", kind, 3, ""));
    for (int jam = 1; jam <= kJamCount; ++jam)
        jams[jam - 1] = lookup.sprite(TQUtils::createFileName("jam", jam, 3, "_02"));
    // Asked once after all lookups, so one missing tool does not keep the others from being looked
    // up.
    return lookup.complete();
}

void P008::wireTools() {
    // The bucket only hands out fries; its touch area is the invisible box over it.
    initMoveAbleTool(bucket);
    // The area's box is in its parent's space, and the transform brings it into the bucket's own.
    // This holds only while bucket and area share the same parent.
    bucket->setCustomizeTouchRect(bucket->parentToNodeTransform().apply(bucketArea->boundingBox()), true);
    bucket->setOnTouchAble(this, callfuncND_selector(P008::bucketOnTouchAble));
    bucket->setOnWillMoveTo(this, callfuncNDBool_selector(P008::bucketOnWillMoveTo));
    bucket->setOnTouchEnded(this, callfuncND_selector(P008::bucketOnTouchEnded));

    initMoveAbleTool(net);
    net->setRelativeMove(true);
    net->setCustomizeMoveAbleRect(kNetMoveArea);
    net->setOnTouchAble(this, callfuncND_selector(P008::fryNetOnTouchAble));
    net->setOnTouchEnded(this, callfuncND_selector(P008::fryNetOnTouchEnded));

    // Like the net, the dish gets no will-move callback, so no handler of this station is asked
    // before it moves.
    initMoveAbleTool(dish);
    dish->setOnTouchAble(this, callfuncND_selector(P008::dishOnTouchAble));
    dish->setOnTouchEnded(this, callfuncND_selector(P008::dishOnTouchEnded));

    for (TQSprite* bag : bags) {
        initMoveAbleTool(bag);
        bag->setOnTouchAble(this, callfuncND_selector(P008::paperBagOnTouchAble));
        bag->setOnWillMoveTo(this, callfuncNDBool_selector(P008::paperBagOnWillMoveTo));
        bag->setOnTouchEnded(this, callfuncND_selector(P008::paperBagOnTouchEnded));
    }
    for (TQSprite* jam : jams) {
        initMoveAbleTool(jam);
        jam->setOnTouchAble(this, callfuncND_selector(P008::jamOnTouchAble));
        jam->setOnWillMoveTo(this, callfuncNDBool_selector(P008::jamOnWillMoveTo));
        jam->setOnTouchEnded(this, callfuncND_selector(P008::jamOnTouchEnded));
    }
}

void P008::addFryerNodes() {
    TQLayerJson* layout = getSceneJson();
    carriedFries = createCarriedSprite(kRawFriesPicture, "carriedFries");

    // Read while the net is still in its layout place; oil and bubbles are placed from it once and
    // do not follow a drag. A net at (800, 400) puts the bubbles at (790, 400) and the oil at
    // (790, 383).
    const eng::Vec2 netAt = net->getPosition();
    fryBubbles = eng::ParticleSystem::create(kBubblesFile);
    if (fryBubbles) {
        // Created stopped, so no bubbles rise before frying restarts the system.
        fryBubbles->stopSystem();
        fryBubbles->setPosition(netAt + kBubblesFromNet);
        fryBubbles->setName("fryBubbles");
        // One above the oil's 99, so the bubbles are drawn over it.
        layout->addChild(fryBubbles, 100);
    }
    oil = Picture::create(kOilPicture);
    oil->setPosition(netAt + kOilFromNet);
    oil->setName("oil");
    layout->addChild(oil, 99);
    // Shared data: every visit shows the same oil, and the cache keeps one parse for the process.
    TQSkeletonData* oilData = TQSkeletonDataCache::getInstance()->addSkeletonData(kOilSkeleton, kOilAtlas);
    // The animation is an extra: without its data boilingOil stays null and the still oil picture
    // remains.
    boilingOil = oilData ? TQSkeletonAnimation::createWithData(oilData) : nullptr;
    if (boilingOil) {
        boilingOil->setSkin("frenchFries_oil_01");
        boilingOil->playAnimation("animation", true);
        boilingOil->setPosition(kOilSkeletonAt);
        boilingOil->setName("boilingOil");
        // As a child of the oil picture it takes its position from that picture's corner, not from
        // the layout.
        oil->addChild(boilingOil, 100);
    }
}

void P008::addTrayNodes() {
    TQLayerJson* layout = getSceneJson();
    // Created with the picture of a full tray; the showTrayPile(0) call below then brings it in
    // line with trayCount, which init set to 0.
    trayPile = Picture::createTQSprite(P008Order::trayPilePicture(P008Order::kTrayPortions));
    trayPile->noClickMoveEffect();
    trayPile->setPosition(kTrayPileAt);
    trayPile->setName("trayPile");
    trayPile->setOnTouchAble(this, callfuncND_selector(P008::friesOnTouchAble));
    trayPile->setOnWillMoveTo(this, callfuncNDBool_selector(P008::friesOnWillMoveTo));
    trayPile->setOnTouchEnded(this, callfuncND_selector(P008::friesOnTouchEnded));
    // The pile belongs to the tray, so kTrayPileAt is measured inside the tray.
    tray->addChild(trayPile);
    showTrayPile(0);

    scoop = Picture::createTQSprite(kScoopPicture);
    eng::Sprite* portion = Picture::create(kPortionPicture);
    portion->setPosition(kPortionInScoop);
    // The portion is a child of the scoop, so it moves and hides together with it.
    scoop->addChild(portion);
    scoop->setPosition(trayCentre() + eng::Vec2{0.f, -15.f});
    // Saves the place 15 units below the tray's centre as the scoop's home, which the tutorial
    // steps read later. It must come after setPosition.
    scoop->saveCurrentPosition();
    scoop->setVisible(false);
    scoop->setName("scoop");
    layout->addChild(scoop, kLiftedZOrder);
}

// --- Lifecycle ----------------------------------------------------------------------------------

void P008::onEnter() {
    PBase::onEnter();
    // The tutorial starts once the base class has finished entering.
    if (isLearnMode()) learnModeStep(1);
}

void P008::onExit() {
    PBase::onExit();
    // Ends the frying sound through its own id handling before all remaining effects are stopped.
    stopFrySound();
    TQUtils::stopAllEffect();
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P008::onPopupNewFood() {
    TQLayerJson* order = TQLayerJson::create(P008Order::kBubbleFile);
    TQSprite* bag = order ? order->getSubSpriteByKey(P008Order::kBagSprite) : nullptr;
    TQSprite* jam = order ? order->getSubSpriteByKey(P008Order::kJamSprite) : nullptr;
    if (!bag || !jam) {
        eng::logContentConsequence(eng::LogLevel::Error, "P008", {P008Order::kBubbleFile},
                                   "order bubble without its bag or dip (%s)", P008Order::kBubbleFile);
        // Without both sprites the order could be neither shown nor checked later, so no bubble is
        // handed out.
        return nullptr;
    }
    if (isLearnMode()) return order;  // as the layout draws it: bag 2 with dip 1
    // Drawn in its own statement so that the bag always comes before the dip in the random
    // sequence.
    const int bagDraw = TQUtils::randomInt(P008Order::kBagKinds);
    // The dip has one outcome more than there are dips, which leaves room for an order without
    // one; wanted.jam is then empty.
    const P008Order::Wanted wanted = P008Order::fromDraws(bagDraw, TQUtils::randomInt(P008Order::kJamCount + 1));
    bag->loadSpriteTexture(wanted.bag, false);
    if (wanted.jam.empty()) {
        // Hiding the sprite is what marks an order without a dip. It still holds the layout's
        // picture, so onCheckFood must test visibility before it reads the file name.
        jam->setVisible(false);
    } else {
        jam->loadSpriteTexture(wanted.jam, false);
    }
    return order;
}

bool P008::onCheckFood(TQLayerJson* order, Model*, const eng::Vec2& mouthPos) {
    TQSprite* bag = order ? order->getSubSpriteByKey(P008Order::kBagSprite) : nullptr;
    TQSprite* jam = order ? order->getSubSpriteByKey(P008Order::kJamSprite) : nullptr;
    const std::string wantedBag = bag ? bag->getSpriteFileName() : "";
    const std::string wantedJam = jam && jam->isVisible() ? jam->getSpriteFileName() : "";
    // An unreadable bag name counts as wrong straight away, so it can never match a dish that has
    // no bag either.
    const bool right = !wantedBag.empty() &&
                       P008Order::isRightFood(wantedBag, wantedJam, getDishBagPicture(), getDishJamPicture());
    // Runs for wrong food too; the result was settled before it, so nothing the eating does to the
    // dish can change the answer.
    eatAni(mouthPos);
    return right;
}

// --- Tutorial -------------------------------------------------------------------------------------

void P008::setLearnStepsFromLayout() {
    // These three places are read from the nodes and follow a changed layout; the plain numbers
    // below have to be adjusted by hand.
    const eng::Vec2 bucketAt = getSceneNodePosInScene("rect_bucket");
    const eng::Vec2 netAt = net->getPosition();
    const eng::Vec2 scoopHome = scoop->getSavedPosition();
    // The steps stand in playing order, and the first two must agree with the learn mode order,
    // bag 2 with dip 1. The step from net to tray alone carries kFrySeconds, since the fries have
    // to be done before they can be moved on.
    setLearnSteps({
        {{350, 350}, {500, 330}, {335, 340}, 0.8f, 1.2f},                // bag 2 -> plate
        {{520, 150}, {610, 300}, {520, 140}, 0.8f, 0.8f},                // dip 1 -> plate
        {bucketAt, netAt, bucketAt, 1.4f, 1.4f},                         // bucket -> net
        {netAt, scoopHome, netAt, 0.8f, 0.8f, kFrySeconds},              // net -> tray, once fried
        {scoopHome, {500, 330}, scoopHome, 1.f, 1.f},                    // tray -> bag
        {{550, 300}, {460, 420}, {550, 310}, 1.5f, 1.f},                 // plate -> customer
    });
}
