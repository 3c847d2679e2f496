/*
 * Sets up the hamburger station and draws its orders. Setup runs in a fixed order: the layout is
 * loaded, the tools are looked up and given their handlers, the plate state is reset, and the
 * tutorial steps are recorded. From then on the touch handlers advance the burger through shared
 * counters, flags and buildPoint, and resetMakeHarm brings these back to an empty plate. Order
 * bubbles are built separately by onPopupNewFood, which does not touch the plate.
 */
#include "game/stations/P009.h"

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/StationLookup.h"

namespace {

const eng::Vec2 kFirstBuildPoint{669.f, 342.f};
const eng::Vec2 kMouthAboveSeat{0.f, 23.f};
constexpr float kStackStep = 12.f;  // between the bubble's layers

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P009::scene() {
    // If the layer cannot be created, the caller still gets a scene, just an empty one.
    eng::Scene* scene = eng::Scene::create();
    if (P009* layer = create()) scene->addChild(layer);
    return scene;
}

P009* P009::create() {
    return eng::initOrDrop(new P009(), [](P009& p) { return p.init(); });
}

bool P009::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    // The result is not passed on: with a node missing from the layout, init still succeeds and
    // the station opens with its tools unwired.
    initFoodEvent();
    return true;
}

bool P009::initFoodEvent() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    basket = lookup.sprite("basket");
    // Node names count from 1 and the array from 0, so ingredient 1 lies in slot 0; the bottles
    // below follow the same rule.
    for (int n = 1; n <= P009Order::kFillingCount; ++n)
        ingredients[n - 1] = lookup.sprite(TQUtils::createFileName("deskFood", n, 3, ""));
    for (int n = 1; n <= P009Order::kSauceCount; ++n)
        bottles[n - 1] = lookup.sprite(TQUtils::createFileName("sauceBottle", n, 3, ""));
    rectDesk = lookup.node("rect_desk");
    dish = lookup.sprite("dish");
    // The wiring below uses each node without a null check, so it must not start unless all of
    // them were found.
    if (!lookup.complete()) return false;

    for (TQSprite* ingredient : ingredients) {
        initMoveAbleTool(ingredient);  // movable only so that it hears the drag; it never moves itself
        ingredient->setRelativeMove(true);
        ingredient->noClickMoveEffect();
        ingredient->setOnTouchAble(this, callfuncND_selector(P009::onMaterialTouchAble));
        ingredient->setOnWillMoveTo(this, callfuncNDBool_selector(P009::onMaterialWillMoveTo));
        ingredient->setOnTouchEnded(this, callfuncND_selector(P009::onMaterialTouchEnded));
    }
    initMoveAbleTool(basket);
    basket->noClickMoveEffect();
    basket->setOnTouchAble(this, callfuncND_selector(P009::onBasketTouchAble));
    basket->setOnWillMoveTo(this, callfuncNDBool_selector(P009::onBasketWillMoveTo));
    basket->setOnTouchEnded(this, callfuncND_selector(P009::onBasketTouchEnded));
    // The first plate is wired through the same helper as its replacements, so both answer to the
    // same handlers.
    wireDish(dish);
    for (int n = 1; n <= P009Order::kSauceCount; ++n) {
        TQSprite* bottle = bottles[n - 1];
        initMoveAbleTool(bottle);
        bottle->setRelativeMove(true);
        // The tag is the sauce number: onSauceMoveDiskAndPlayAniEnded reads it back to choose the
        // picture that lands on the burger.
        bottle->setTag(n);
        // onToolRestored recognises a returning bottle by this user tag.
        bottle->setUserTag(kBottleTag);
        bottle->setOnTouchAble(this, callfuncND_selector(P009::onSauceTouchAble));
        bottle->setOnTouchEnded(this, callfuncND_selector(P009::onSauceTouchEnded));
    }
    // Has to follow the lookup, because it turns the found ingredients grey.
    resetMakeHarm();
    addLearnSteps();
    return true;
}

void P009::wireDish(TQSprite* plate) {
    initMoveAbleTool(plate);
    plate->noClickMoveEffect();
    plate->setRelativeMove(true);
    plate->setUserTag(kDishTag);
    plate->setOnTouchAble(this, callfuncND_selector(P009::onDishTouchAble));
    plate->setOnTouchEnded(this, callfuncND_selector(P009::onDishTouchEnded));
}

// Clearing layerCount also makes the basket give a bottom bun again, and clearing harmDone lets
// the desk accept drops again.
void P009::resetMakeHarm() {
    layerCount = matCount = sauceCount = 0;
    onSetMatIsEnablePicture(false);
    harmDone = false;
    buildPoint = kFirstBuildPoint;
    harmModel = false;
}

// The steps hold places, not nodes: a plate that replaces the served one rests where it rested.
void P009::addLearnSteps() {
    const eng::Vec2 breads = basket->getSavedPosition();
    const eng::Vec2 plate = dish->getSavedPosition();
    const eng::Vec2 firstFilling = ingredients[0]->getSavedPosition();
    const eng::Vec2 firstSauce = bottles[0]->getSavedPosition();
    // Listed in the order in which learnModeStep asks for them: 1 when the station enters, 2 after
    // the bottom bun, 3 after the filling, 4 after the sauce, 5 after the top bun. Moving an entry
    // means changing those calls as well.
    setLearnSteps({
        {breads, plate, breads, 1.6f, 1.3f},
        {firstFilling, plate, firstFilling, 1.3f, 0.7f},
        {firstSauce, plate, firstSauce, 0.7f, 0.8f},
        {breads, plate, breads, 1.6f, 1.3f},
        {plate, getSeatPosition(0) + kMouthAboveSeat, plate, 1.7f, 1.f},
    });
}

// Takes numbers from 1, as the layout does: 1 gives slot 0, while 0 or 9 gives null.
TQSprite* P009::getIngredient(int n) const {
    return n >= 1 && n <= P009Order::kFillingCount ? ingredients[n - 1] : nullptr;
}

TQSprite* P009::getSauceBottle(int n) const {
    return n >= 1 && n <= P009Order::kSauceCount ? bottles[n - 1] : nullptr;
}

void P009::onEnter() {
    PBase::onEnter();
    if (isLearnMode()) learnModeStep(1);
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P009::onPopupNewFood() {
    TQLayerJson* order = TQLayerJson::create(P009Order::kBubbleFile);
    // A bubble that failed to load leaves both buns null, which makes complete false and ends in
    // the same error path as a missing sprite.
    TQSprite* bottomBun = order ? order->getSubSpriteByKey("bread001") : nullptr;
    TQSprite* topBun = order ? order->getSubSpriteByKey("bread002") : nullptr;
    TQSprite* wanted[P009Order::kWantedSprites.size()] = {};
    bool complete = bottomBun && topBun;
    for (size_t i = 0; i < P009Order::kWantedSprites.size() && order; ++i) {
        wanted[i] = order->getSubSpriteByKey(P009Order::kWantedSprites[i]);
        complete = complete && wanted[i];
    }
    if (!complete) {
        eng::logContentConsequence(eng::LogLevel::Error, "P009", {P009Order::kBubbleFile},
                                   "order bubble without its buns, fillings or sauce (%s)",
                                   P009Order::kBubbleFile);
        return nullptr;
    }
    if (isLearnMode()) {
        // The tutorial places one filling and one sauce, so the second filling is hidden and the
        // other two keep the pictures they have in the layout.
        wanted[1]->setVisible(false);
    } else {
        // Both fillings are drawn independently from 1 to 8, so an order can ask for the same one
        // twice. Pictures are set for hidden layers too; visibility is decided afterwards.
        wanted[0]->loadSpriteTexture(
            P009Order::fillingPicture(TQUtils::randomInt(P009Order::kFillingCount) + 1), false);
        wanted[1]->loadSpriteTexture(
            P009Order::fillingPicture(TQUtils::randomInt(P009Order::kFillingCount) + 1), false);
        wanted[2]->loadSpriteTexture(P009Order::saucePicture(TQUtils::randomInt(P009Order::kSauceCount) + 1),
                                     false);
        const int count = TQUtils::randomInt(3);
        const int pick = count < 2 ? TQUtils::randomInt(3) : 0;  // all three need no choice
        // For example, count 1 with pick 2 shows the second filling and the sauce and hides the
        // first filling.
        const P009Order::Shown shown = P009Order::shownFromDraws(count, pick);
        for (size_t i = 0; i < shown.size(); ++i) wanted[i]->setVisible(shown[i]);
    }
    // A tidy stack: each shown layer a little above the one below it.
    eng::Vec2 at = bottomBun->getPosition();
    for (TQSprite* layer : {wanted[0], wanted[1], wanted[2], topBun}) {
        // A hidden layer takes no step, so no gap is left. With one layer shown it sits 12 above
        // the bottom bun and the top bun 24 above; with all three shown the top bun is 48 above.
        if (!layer->isVisible()) continue;
        at.y += kStackStep;
        layer->setPosition(at);
    }
    return order;
}
