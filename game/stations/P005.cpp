/*
 * Runs the hot dog station's setup, sounds and orders. The layout is loaded first, then its tools
 * are looked up and wired to their touch handlers, and the carried bun and sausage are added
 * hidden from play until they are needed. An order lives in its bubble: the visible sauces are
 * what the customer wants, and they are later compared with the flags of the plate. The tutorial's
 * steps are worked out last, from the places of the tools.
 */
#include "game/stations/P005.h"

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/Picture.h"
#include "game/core/StationLookup.h"

namespace {

const eng::Vec2 kBreadFrontAt{100.f, 50.f};  // in the carried bun
constexpr int kBreadFrontZOrder = 2;

// Tutorial: where the hands point and the windows sit, from the nodes (the offsets of the numbers
// the steps were drawn with).
constexpr float kGrillHandDelay = 3.f;        // s: the sausage grills first
const eng::Vec2 kBeforeMustard{30.f, -30.f};  // the hand starts at the mustard bottle's foot
const eng::Vec2 kMustardWindow{0.f, -10.f};   // a narrow window round the bottle
const eng::Vec2 kCustomerMouth{460.f, 420.f};

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P005::scene() {
    eng::Scene* scene = eng::Scene::create();
    // When the layer cannot be created, the caller still gets a scene, though an empty one.
    if (P005* layer = create()) scene->addChild(layer);
    return scene;
}

P005* P005::create() {
    return eng::initOrDrop(new P005(), [](P005& p) { return p.init(); });
}

bool P005::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    breadOnDish = hotDogOnDish = sauce1OnDish = sauce2OnDish = false;
    grillSoundId = roastSoundId = -1;
    // Needs the layout loaded above. The result is not passed on, so with an incomplete layout the
    // station still opens, without working tools.
    initWithMoveAbleThing();
    return true;
}

bool P005::initWithMoveAbleThing() {
    TQLayerJson* layout = getSceneJson();
    StationLookup lookup(layout, kLayoutFile);
    breadSource = lookup.sprite("rect_desk002");
    hotDogSource = lookup.sprite("rect_desk001");
    gridiron = lookup.node("gridiron");
    dish = lookup.sprite("dish");
    for (int sauce = 1; sauce <= P005Order::kSauceCount; ++sauce)
        bottles[sauce - 1] = lookup.sprite(TQUtils::createFileName("sauceBottle", sauce, 3, ""));
    // Everything is looked up before this check, so one run reports all missing nodes. The code
    // below uses the pointers unchecked and must stay after it.
    if (!lookup.complete()) return false;

    wireSource(breadSource, callfuncND_selector(P005::breadOnTouchAble),
               callfuncNDBool_selector(P005::breadOnWillMoveTo),
               callfuncND_selector(P005::breadTouchEnabled));
    wireSource(hotDogSource, callfuncND_selector(P005::hotDogPlaceOnTouchAble),
               callfuncNDBool_selector(P005::hotDogPlaceOnWillMoveTo),
               callfuncND_selector(P005::hotDogPlaceTouchEnabled));

    initMoveAbleTool(dish);
    dish->setOnTouchAble(this, callfuncND_selector(P005::dishOnTouchAble));
    dish->setOnWillMoveTo(this, callfuncNDBool_selector(P005::dishOnWillMoveTo));
    dish->setOnTouchEnded(this, callfuncND_selector(P005::dishOnTouchEnded));

    for (TQSprite* bottle : bottles) {
        initMoveAbleTool(bottle);
        bottle->setRelativeMove(true);
        bottle->setOnTouchAble(this, callfuncND_selector(P005::sauceOnTouchAble));
        bottle->setOnWillMoveTo(this, callfuncNDBool_selector(P005::sauceOnWillMoveTo));
        bottle->setOnTouchEnded(this, callfuncND_selector(P005::sauceOnTouchEnded));
    }

    carriedBread = createCarriedSprite(kBreadPicture, "carriedBread");
    if (carriedBread) {
        if (TQSprite* front = Picture::createTQSprite(kBreadFrontPicture)) {
            front->setPosition(kBreadFrontAt);
            // As a child, the front lip moves with the bun; without its picture the bun is carried
            // without a lip.
            carriedBread->addChild(front, kBreadFrontZOrder);
        }
    }
    hotDog = createCarriedSprite(kHotDogPicture, "hotDog");
    if (hotDog) {
        hotDog->setInvisibleTouchAble(false);  // a hidden sausage is never dragged
        hotDog->moveAble = true;
        hotDog->setOnTouchAble(this, callfuncND_selector(P005::hotDogOnTouchAble));
        hotDog->setOnWillMoveTo(this, callfuncNDBool_selector(P005::hotDogOnWillMoveTo));
        hotDog->setOnTouchEnded(this, callfuncND_selector(P005::hotDogTouchEnabled));
        // Comes after moveAble is set, so that the sausage starts out locked: nothing is grilled
        // yet.
        setHotDogMovable(false);
    }
    // Without its carried sprite a source hands out nothing.
    if (!carriedBread) breadSource->setEnabled(false, true);
    if (!hotDog) hotDogSource->setEnabled(false, true);
    addLearnSteps();
    return true;
}

void P005::wireSource(TQSprite* source, eng::SEL_CallFuncND touchAble, SEL_CallFuncNDBool willMoveTo,
                      eng::SEL_CallFuncND touchEnded) {
    initMoveAbleTool(source);  // movable only so that it hears the drag; it never moves itself
    source->noClickMoveEffect();
    source->setOnTouchAble(this, touchAble);
    source->setOnWillMoveTo(this, willMoveTo);
    source->setOnTouchEnded(this, touchEnded);
}

// Reads the places of the sources, plate, grill and bottles, so it may be called only once the
// lookup has succeeded.
void P005::addLearnSteps() {
    const eng::Vec2 breads = breadSource->getSavedPosition();
    const eng::Vec2 sausages = hotDogSource->getSavedPosition();
    const eng::Vec2 grill = gridiron->getPosition();
    const eng::Vec2 plate = dish->getSavedPosition();
    // Sauce 2, the node "sauceBottle002"; the array counts from 0.
    const eng::Vec2 mustard = bottles[1]->getSavedPosition();
    // Each row gives the hand's start, its goal and the window's place, then the timing. With the
    // mustard at (500, 200), the hand starts at (530, 170) and the window sits at (500, 190). The
    // third row's delay equals kGrillSeconds, so change the two together, or the hand may point at
    // a sausage that cannot be dragged yet.
    setLearnSteps({
        {breads, plate, breads, 1.5f, 0.8f},
        {sausages, grill, sausages, 1.5f, 0.8f},
        {grill, plate, grill, 1.5f, 0.8f, kGrillHandDelay},
        {mustard + kBeforeMustard, plate, mustard + kMustardWindow, 0.6f, 1.f},
        {plate, kCustomerMouth, plate, 1.2f, 1.2f},
    });
}

// Sauces count from 1: sauce 1 is at index 0, and a number outside the range, such as 0, gives
// null.
TQSprite* P005::getSauceBottle(int sauce) const {
    return sauce >= 1 && sauce <= P005Order::kSauceCount ? bottles[sauce - 1] : nullptr;
}

// --- Lifecycle ----------------------------------------------------------------------------------

void P005::onEnter() {
    PBase::onEnter();
    if (isLearnMode()) learnModeStep(1);
}

void P005::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // The loop waits for the transition to end. Its id is kept so that onExit can stop it; -1
    // stands for no sound.
    startLoopEffect(roastSoundId, "roast");
}

void P005::onExit() {
    PBase::onExit();
    // The two loops are stopped by their ids before all remaining effects are silenced.
    stopLoopEffect(grillSoundId);
    stopLoopEffect(roastSoundId);
    TQUtils::stopAllEffect();
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P005::onPopupNewFood() {
    TQLayerJson* order = TQLayerJson::create(P005Order::kBubbleFile);
    TQSprite* sauce1 = order ? order->getSubSpriteByKey(P005Order::sauceSpriteName(1)) : nullptr;
    TQSprite* sauce2 = order ? order->getSubSpriteByKey(P005Order::sauceSpriteName(2)) : nullptr;
    if (!sauce1 || !sauce2) {
        eng::logContentConsequence(eng::LogLevel::Error, "P005", {P005Order::kBubbleFile},
                                   "order bubble without its sauces (%s)", P005Order::kBubbleFile);
        return nullptr;
    }
    P005Order::Sauces wanted = P005Order::learnOrder();
    if (!isLearnMode()) {
        // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
        // open; sauce 1 thus always takes the first draw. Each draw is 0 or 1.
        const int draw1 = TQUtils::randomInt(2);
        wanted = P005Order::fromDraws(draw1, TQUtils::randomInt(2));
    }
    sauce1->setVisible(wanted.sauce1);
    sauce2->setVisible(wanted.sauce2);
    return order;
}

bool P005::onCheckFood(TQLayerJson* order, Model*, const eng::Vec2& mouthPos) {
    TQSprite* sauce1 = order ? order->getSubSpriteByKey(P005Order::sauceSpriteName(1)) : nullptr;
    TQSprite* sauce2 = order ? order->getSubSpriteByKey(P005Order::sauceSpriteName(2)) : nullptr;
    // A missing order or sprite reads as a sauce that is not wanted.
    const P005Order::Sauces wanted{sauce1 && sauce1->isVisible(), sauce2 && sauce2->isVisible()};
    // Judged before eatAni, which ends by clearing the plate and with it the sauces compared here.
    const bool right = P005Order::isRightFood(wanted, getSaucesOnDish());
    eatAni(mouthPos);
    return right;
}
