/*
 * Builds the cotton candy scene, runs its tutorial and judges the cones served. init loads the
 * layout, puts the machine in it and then sets up the settings, shakers and stand, with the
 * tutorial last because its points are read from those nodes. A served cone reaches onCheckFood
 * through servingCup, which the cone's touch handler sets just beforehand. The station stays
 * disabled while the cone is being eaten, and onCupEaten enables it again.
 */
#include "game/stations/P007.h"

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P007Cup.h"
#include "game/stations/P007Machine.h"
#include "game/stations/P007RecipeTips.h"

namespace {

// Tutorial, in layout points.
const eng::Vec2 kAboveStand{0.f, 30.f};
const eng::Vec2 kNoHand{-50.f, -50.f};  // the same point twice off screen parks the hand
const eng::Vec2 kMouthAboveSeat{0.f, 23.f};
const eng::Vec2 kCupPlaceBelowStand{0.f, -20.f};
constexpr float kNarrow = 0.8f;  // of the window's side

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P007::scene() {
    eng::Scene* scene = eng::Scene::create();
    // If the layer cannot be created, the caller still gets a scene, just an empty one.
    if (P007* layer = create()) scene->addChild(layer);
    return scene;
}

P007* P007::create() {
    return eng::initOrDrop(new P007(), [](P007& p) { return p.init(); });
}

bool P007::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    // A missing layout or machine is no failure of init: the layer still exists, but the remaining
    // setup is skipped.
    if (!getSceneJson()) return true;
    // The machine first: the tutorial's third step points at its button.
    if (!initMachine()) return true;
    initShapesAndColours();
    initSeasonings();
    initPedestal();
    // The steps use the stand's place and size, so without a stand there is no tutorial.
    if (pedestal) addLearnSteps();
    return true;
}

bool P007::initMachine() {
    TQLayerJson* layout = getSceneJson();
    // The key is looked up before the machine is created, so that a layout without it is logged
    // with its file name.
    if (layout->getSubNodeIndexByKey("machine") < 0) {
        eng::logContentConsequence(eng::LogLevel::Error, "P007", {kLayoutFile}, "no \"machine\" in %s",
                                   kLayoutFile);
        return false;
    }
    machine = P007Machine::create();
    if (!machine) return false;
    layout->replaceSubNode("machine", machine, true);
    // Having no parent means the replacement did not happen. The scene then does not hold the
    // machine, so the pointer must not be kept.
    if (!machine->getParent()) {
        machine = nullptr;
        return false;
    }
    machine->setOnClickTurnOnOff(this, callfunc_selector(P007::onMachineTurnOnOff));
    return true;
}

void P007::onEnter() {
    PBase::onEnter();
    if (isLearnMode()) learnModeStep(1);
}

void P007::onExit() {
    // The cone was retained for a touch that may never end once the scene is left, so that
    // reference is given up here.
    releaseTakenCup();
    PBase::onExit();
}

TQSprite* P007::getSeasoning(int n) const {
    // Numbers are 1-based; any number outside the range gives null instead of reading past the
    // array.
    return n >= 1 && n <= P007Order::kSeasoningCount ? seasonings[n - 1] : nullptr;
}

eng::Vec2 P007::cupPlace() const {
    if (!pedestal) return {};
    // Uses the stand's saved position: the cone waits one stand width to the left and 20 points
    // lower.
    return pedestal->getSavedPosition() + eng::Vec2{-pedestal->getContentSize().width, 0.f} +
           kCupPlaceBelowStand;
}

eng::Vec2 P007::buttonInLayout() const {
    TQButton* button = machine ? machine->getOnOffButton() : nullptr;
    if (!button || !button->getParent()) return {};
    // The button lies in the machine's own node space, so its position goes through world space to
    // reach the layout's.
    return getSceneJson()->convertToNodeSpace(
        button->getParent()->convertToWorldSpace(button->getPosition()));
}

// --- Tutorial -------------------------------------------------------------------------------------

void P007::addLearnSteps() {
    // The points are computed once, when the steps are set. The entries are in step order, counted
    // from 1, so learnStep(5) shows the one without a hand.
    const eng::Vec2 shape = getSceneNodePosInScene("shape001");
    const eng::Vec2 colour = getSceneNodePosInScene("rect_desk004");
    const eng::Vec2 onOff = buttonInLayout();
    const eng::Vec2 stand = getSceneNodePosInScene("pedestal") + kAboveStand;
    const eng::Vec2 shaker = getSceneNodePosInScene("seasoning001");
    const eng::Vec2 place = cupPlace();
    const eng::Vec2 mouth = getSeatPosition(0) + kMouthAboveSeat;
    // Narrow windows over the rows of shapes, colours and shakers, so each holds one of them.
    setLearnSteps({
        {shape, shape, shape, kNarrow, kNarrow},
        {colour, colour, colour, kNarrow, kNarrow},
        {onOff, onOff, onOff},
        {stand, stand, stand},
        {kNoHand, kNoHand, stand},  // the cone spins in the machine
        {shaker, place, shaker, kNarrow, kNarrow},
        {place, mouth, place},
    });
}

void P007::learnStep(int step) {
    if (isLearnMode()) learnModeStep(step);
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P007::onPopupNewFood() {
    // In learn mode the card is told so when it is created; a failed creation gives no order.
    P007RecipeTips* card = P007RecipeTips::create(isLearnMode());
    if (!card) return nullptr;
    const cottonCandyRecipe& order = card->queryRecipe();
    // Scripted runs read the orders of a seed off the log.
    ENG_LOGI("P007", "order: shape %d, colour %d, topping %d", order.shape, order.colour, order.seasoning);
    return card;
}

bool P007::onCheckFood(TQLayerJson* order, Model*, const eng::Vec2& mouthPos) {
    auto* card = dynamic_cast<P007RecipeTips*>(order);
    P007Cup* cup = servingCup;
    // Taken over and cleared at once, so one cone cannot be judged twice. With no cone set, the
    // answer is false.
    servingCup = nullptr;
    if (!cup) return false;
    // Frees the place of the one filled cone, without which onCupTouchAble would refuse to fill
    // another.
    if (cup == filledCup) filledCup = nullptr;
    // Compared before the animation starts. A wrong cone is eaten as well; the result differs, not
    // the cone's fate.
    const bool right = card && cup->isEqual(&card->queryRecipe());
    // Stays off for the 0.1 s flight and the 0.2 s shrink, until onCupEaten runs.
    setStationEnabled(false);
    cup->stopAllActions();
    // The cone can no longer be dragged while it flies to the mouth.
    cup->moveAble = false;
    cup->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.1f, mouthPos),
        eng::Spawn::create({eng::FadeOut::create(0.2f), eng::ScaleTo::create(0.2f, 0.1f)}),
        eng::CallFuncN::create(this, callfuncN_selector(P007::onCupEaten)),
    }));
    return right;
}

void P007::onCupEaten(eng::Node* cup) {
    onEnableStation();
    cup->removeFromParent();
}

void P007::onEnableStation() {
    setStationEnabled(true);
}
