// Shape buttons, colour dishes and topping shakers of the cotton candy station.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/StationLookup.h"
#include "game/stations/P007.h"
#include "game/stations/P007Cup.h"
#include "game/stations/P007Machine.h"
#include "game/stations/SeasoningShaker.h"

namespace {

constexpr int kHeldTag = 1001;
constexpr float kFadeSeconds = SeasoningShaker::kFadeSeconds;
constexpr float kHomeSeconds = 0.3f;
constexpr float kRestSeconds = 0.3f;
constexpr float kSettleSeconds = 0.15f;
const eng::Vec2 kPowderFromTarget{-40.f, 0.f};

}  // namespace

// --- Shapes and colours ------------------------------------------------------------------------------

void P007::initShapesAndColours() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    for (int n = 1; n <= P007Order::kShapeCount; ++n) {
        TQBase* shape = lookup.sprite(TQUtils::createFileName("shape", n, 3, ""));
        // A shape missing from the layout is skipped, and the others still work.
        if (!shape) continue;
        initMoveAbleTool(shape);
        shape->setOnTouchAble(this, callfuncND_selector(P007::onShapeTouchAble));
        // A shape is chosen by touching it, not by dragging, so its move is refused; the colours
        // below work the same way.
        shape->setOnWillMoveTo(this, callfuncNDBool_selector(P007::onRefuseMove));
    }
    for (int n = 1; n <= P007Order::kColourCount; ++n) {
        const std::string name = TQUtils::createFileName("rect_desk", n, 3, "");
        TQBase* colour = TQBase::convertToTQBase(lookup.node(name));
        // The dish is looked up as a plain node, so it may turn out not to be a TQBase, which the
        // touch callbacks need.
        if (!colour) {
            eng::logContentConsequence(eng::LogLevel::Error, "P007", {kLayoutFile},
                                       "colour dish %s is not interactive (%s)", name.c_str(), kLayoutFile);
            continue;
        }
        initMoveAbleTool(colour);
        colour->setOnTouchAble(this, callfuncND_selector(P007::onColourTouchAble));
        colour->setOnWillMoveTo(this, callfuncNDBool_selector(P007::onRefuseMove));
    }
}

bool P007::onRefuseMove(eng::Node*, void*) {
    return false;
}

void P007::onShapeTouchAble(eng::Node* node, void*) {
    // The node's tag is the shape number. While the machine runs the setting is kept, but the
    // tutorial call below is still made.
    if (machine && !machine->getIsTurnOn()) machine->setShape(node->getTag());
    learnStep(2);
}

void P007::onColourTouchAble(eng::Node* node, void*) {
    if (machine && !machine->getIsTurnOn()) machine->setColour(node->getTag());
    learnStep(3);
}

void P007::onMachineTurnOnOff() {
    // The machine has already flipped its state when it calls this, so switching on reports step 4
    // and switching off goes back to step 3.
    learnStep(machine->getIsTurnOn() ? 4 : 3);
}

// --- Toppings ----------------------------------------------------------------------------------------

void P007::initSeasonings() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    for (int n = 1; n <= P007Order::kSeasoningCount; ++n) {
        TQSprite* bottle = lookup.sprite(TQUtils::createFileName("seasoning", n, 3, ""));
        // Stored even when null, so each slot keeps its topping: topping 3 is always at index 2.
        seasonings[n - 1] = bottle;
        if (!bottle) continue;
        SeasoningShaker::prepare(bottle, kHeldTag);
        initMoveAbleTool(bottle);
        bottle->setOnTouchAble(this, callfuncND_selector(P007::onSeasoningTouchAble));
        bottle->setOnTouchEnded(this, callfuncND_selector(P007::onSeasoningTouchEnded));
    }
}

void P007::onSeasoningTouchAble(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    SeasoningShaker::lift(bottle, kHeldTag);
}

void P007::onSeasoningTouchEnded(eng::Node* node, void*) {
    auto* bottle = dynamic_cast<TQSprite*>(node);
    if (!bottle) return;
    eng::Node* parent = bottle->getParent();
    const eng::Rect box = bottle->boundingBox();
    const eng::Vec2 centre =
        parent ? parent->convertToWorldSpace({box.getMidX(), box.getMidY()}) : eng::Vec2{};
    P007Cup* cup = filledCup;
    // The order of these tests matters. appendSeasoning changes the recipe, so it may run only
    // once the bottle is known to be over the cone. It also refuses a cone that already has a
    // topping.
    if (cup && cup->queryAABBInWorld().containsPoint(centre) && cup->appendSeasoning(bottle->getTag())) {
        TQUtils::playEffect("seasoning");
        pourSeasoning(bottle, cup);
        learnStep(7);
        return;
    }
    // Reached without a filled cone, on a drop beside it or when the topping is refused; the
    // bottle goes home and the recipe is unchanged.
    recoverSeasoning(bottle);
}

void P007::pourSeasoning(TQSprite* bottle, P007Cup* cup) {
    // The station stays disabled until onEnableStation, the last action of the sequence below. A
    // sequence that ended without it would leave the station disabled.
    setStationEnabled(false);
    const eng::Rect box = cup->queryAABBInWorld();
    const float height = bottle->getContentSize().height;
    // The pour point is the top right corner of cone and candy, raised by a fifth of the bottle's
    // height. With the corner at (600, 400) and a bottle 100 high that is (600, 420) in world
    // space, then converted to the bottle's parent, where its actions move it.
    const eng::Vec2 target =
        bottle->getParent()->convertToNodeSpace({box.getMaxX(), box.getMaxY() + height / 5.f});
    const eng::Vec2 saved = bottle->getSavedPosition();
    // After the shakes the held look is switched off and given kFadeSeconds, so the bottle travels
    // home in its normal look. The trip and the rest take 0.3 seconds each before the tool is
    // restored.
    bottle->runAction(eng::Sequence::create({
        SeasoningShaker::pourShakes(target),
        eng::CallFuncN::create(
            [](eng::Node* n) { SeasoningShaker::showHeldLook(static_cast<TQSprite*>(n), kHeldTag, false); }),
        eng::DelayTime::create(kFadeSeconds),
        eng::MoveTo::create(kHomeSeconds, saved),
        eng::DelayTime::create(kRestSeconds),
        eng::CallFuncN::create(this, callfuncN_selector(PBase::onToolRestored)),
        eng::CallFunc::create(this, callfunc_selector(P007::onEnableStation)),
    }));
    // The target is in the space of the bottle's parent, so it goes through world space into the
    // scene layout's space. The powder then starts 40 units to its left.
    const eng::Vec2 at = getSceneJson()->convertToNodeSpace(bottle->getParent()->convertToWorldSpace(target));
    SeasoningShaker::pourPowder(this, bottle, at + kPowderFromTarget);
}

void P007::recoverSeasoning(TQSprite* bottle) {
    setStationEnabled(false);
    // Unlike after a pour, the bottle goes home first and loses its held look there. The last
    // delay covers that fade plus 0.15 seconds before the tool is restored and touches return.
    bottle->runAction(eng::Sequence::create({
        eng::MoveTo::create(kHomeSeconds, bottle->getSavedPosition()),
        eng::DelayTime::create(kRestSeconds),
        eng::CallFuncN::create(
            [](eng::Node* n) { SeasoningShaker::showHeldLook(static_cast<TQSprite*>(n), kHeldTag, false); }),
        eng::DelayTime::create(kFadeSeconds + kSettleSeconds),
        eng::CallFuncN::create(this, callfuncN_selector(PBase::onToolRestored)),
        eng::CallFunc::create(this, callfunc_selector(P007::onEnableStation)),
    }));
}
