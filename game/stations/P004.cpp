/*
 * Builds the ice cream scene from its layout, hands out order cards and judges the cone a customer
 * is given. The counter is shared state: spots holds the placed cone of each size, and servingCone
 * carries the cone from the drop handler to the verdict. A judged cone leaves its spot at once,
 * then flies to the mouth and vanishes while the station is disabled. The callback at the end of
 * that sequence enables the station again, so the sequence has to run to its end.
 */
#include "game/stations/P004.h"

#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P004EggRoll.h"
#include "game/stations/P004RecipeTips.h"

namespace {

const eng::Vec2 kMouthAboveSeat{0.f, 23.f};
constexpr float kNarrow = 0.8f;  // of the window's side, over the rows of tubs and shakers
constexpr float kToMouthSeconds = 0.1f;
constexpr float kEatSeconds = 0.2f;
constexpr float kEatenScale = 0.1f;

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P004::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (P004* layer = create()) scene->addChild(layer);
    return scene;
}

P004* P004::create() {
    return eng::initOrDrop(new P004(), [](P004& p) { return p.init(); });
}

bool P004::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    // Without a layout the layer still counts as created, but has no holders, tubs, shakers or
    // tutorial steps.
    if (!getSceneJson()) return true;
    initHolders();
    initDishes();
    initSeasonings();
    addLearnSteps();
    return true;
}

void P004::onEnter() {
    PBase::onEnter();
    if (isLearnMode()) learnModeStep(1);
}

// Leaving in the middle of a drag would otherwise keep the extra reference on the pulled node,
// since onHolderTouchEnded may not come.
void P004::onExit() {
    releaseTaken();
    PBase::onExit();
}

// Sizes count from 1 and the array from 0. A size out of range gives null, just like an empty
// spot.
P004EggRoll* P004::getPlaced(int size) const {
    return size >= 1 && size <= P004Order::kSizeCount ? spots[size - 1] : nullptr;
}

TQSprite* P004::getSeasoning(int n) const {
    return n >= 1 && n <= P004Order::kSeasoningCount ? seasonings[n - 1] : nullptr;
}

void P004::onEnableStation() {
    setStationEnabled(true);
}

// --- Tutorial -------------------------------------------------------------------------------------

void P004::addLearnSteps() {
    // The entries follow the order of play: pull a cone to the counter, add a scoop, add a
    // topping, serve. Positions are read once here, so the layout must already be loaded.
    const eng::Vec2 holder = getSceneNodePosInScene("cone001");
    const eng::Vec2 counter = getSceneNodePosInScene("center_stage_rect");
    const eng::Vec2 tub = getSceneNodePosInScene("rect_dish003");
    const eng::Vec2 spot = getSceneNodePosInScene("placed_rect_001");
    const eng::Vec2 shaker = getSceneNodePosInScene("seasoning001");
    const eng::Vec2 mouth = getSeatPosition(0) + kMouthAboveSeat;
    setLearnSteps({
        {holder, counter, holder},
        {tub, spot, tub, kNarrow, kNarrow},
        {shaker, spot, shaker, kNarrow, kNarrow},
        {spot, mouth, spot},
    });
}

void P004::learnStep(int step) {
    if (isLearnMode()) learnModeStep(step);
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P004::onPopupNewFood() {
    P004RecipeTips* card = P004RecipeTips::create(isLearnMode());
    if (!card) return nullptr;
    const iceScreamRecipe& order = card->queryRecipe();
    // Scripted runs read the orders of a seed off the log.
    ENG_LOGI("P004", "order: size %d, topping %d, scoops %d %d %d", order.size, order.seasoning,
             order.scoops.empty() ? 0 : order.scoops[0], order.scoops.size() > 1 ? order.scoops[1] : 0,
             order.scoops.size() > 2 ? order.scoops[2] : 0);
    return card;
}

// Judges the cone that onEggRollTouchEnded left in servingCone; without one the answer is false
// and nothing is eaten. A wrong cone is eaten like a right one, as only the return value differs.
bool P004::onCheckFood(TQLayerJson* order, Model*, const eng::Vec2& mouthPos) {
    auto* card = dynamic_cast<P004RecipeTips*>(order);
    P004EggRoll* cone = servingCone;
    servingCone = nullptr;
    if (!cone) return false;
    // The comparison needs both the card and the cone; an order that is not a recipe card counts
    // as wrong.
    const bool right = card && cone->isEqual(&card->queryRecipe());
    freeSpotOf(cone);
    setStationEnabled(false);
    cone->stopAllActions();
    cone->moveAble = false;
    // The move takes 0.1 s and the joint fade and shrink 0.2 s, so onConeEaten runs after about
    // 0.3 s.
    cone->runAction(eng::Sequence::create({
        eng::MoveTo::create(kToMouthSeconds, mouthPos),
        eng::Spawn::create(
            {eng::FadeOut::create(kEatSeconds), eng::ScaleTo::create(kEatSeconds, kEatenScale)}),
        eng::CallFuncN::create(this, callfuncN_selector(P004::onConeEaten)),
    }));
    return right;
}

void P004::onConeEaten(eng::Node* cone) {
    onEnableStation();
    // Removal comes last because it can destroy the cone.
    cone->removeFromParent();
}
