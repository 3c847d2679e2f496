// Cone holders and cones placed on the counter, at the ice cream station.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/StationLookup.h"
#include "game/stations/P004.h"
#include "game/stations/P004EggRoll.h"

namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr float kRiseHeight = 15.f;
constexpr float kHomeSeconds = 0.3f;
constexpr float kRestSeconds = 0.3f;
constexpr float kVanishSeconds = 0.15f;
// Sets a speed instead of a time, so that near and far drops glide alike: 175 points take 0.5 s.
constexpr float kGlideSpeed = 350.f;  // points per second onto the spot

}  // namespace

// --- Holders ----------------------------------------------------------------------------------------

void P004::initHolders() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    stage = lookup.node("center_stage_rect");
    for (int size = 1; size <= P004Order::kSizeCount; ++size) {
        const std::string name = TQUtils::createFileName("cone", size, 3, "");
        TQSprite* holder = lookup.sprite(name);
        templates[size - 1] = lookup.sprite(name + "_template");
        if (templates[size - 1]) templates[size - 1]->setVisible(false);
        if (!holder) continue;
        const eng::Size s = holder->getContentSize();
        // Only the upper half of the holder reacts, less a margin of 3 at the sides and 6 at the
        // top. A holder of 100 by 120 gets the rectangle x 3, y 60, width 94, height 54.
        holder->setCustomizeTouchRect({3.f, s.height * 0.5f, s.width - 6.f, s.height * 0.5f - 6.f}, true);
        holder->clickAble = true;
        initMoveAbleTool(holder);  // movable only so that it hears the drag; it never moves itself
        holder->noClickMoveEffect();
        holder->setOnTouchAble(this, callfuncND_selector(P004::onHolderTouchAble));
        holder->setOnWillMoveTo(this, callfuncNDBool_selector(P004::onHolderWillMoveTo));
        holder->setOnTouchEnded(this, callfuncND_selector(P004::onHolderTouchEnded));
    }
    for (int size = 1; size <= P004Order::kSizeCount; ++size) lookup.node(P004Order::placedRectName(size));
}

// Drops any node still held, then takes a reference only if the touch was handed over. On refusal
// taken stays null, which is how onHolderTouchAble learns of it. The reference keeps the pointer
// valid should the node leave its parent during the drag.
void P004::holdTaken(TQBase* holder, TQSprite* node, eng::Touch* touch) {
    releaseTaken();
    if (!handTouchOver(holder, node, touch)) return;
    taken = node;
    taken->retain();
}

void P004::releaseTaken() {
    if (taken) taken->release();
    taken = nullptr;
}

// The holder's tag is the cone size and selects the hidden template. The new cone starts at the
// template's place, one layer above it, and then gets the finger's touch from the holder.
void P004::onHolderTouchAble(eng::Node* node, void* touch) {
    auto* holder = dynamic_cast<TQSprite*>(node);
    const int size = node->getTag();
    TQSprite* model = size >= 1 && size <= P004Order::kSizeCount ? templates[size - 1] : nullptr;
    if (!holder || !model || !model->getParent()) return;
    TQUtils::playEffect("button3");
    P004EggRoll* cone = P004EggRoll::create(size, model);
    if (!cone) return;
    cone->setAnchorPoint(model->getAnchorPoint());
    cone->setPosition(model->getPosition());
    cone->moveAble = true;
    cone->setRelativeMove(true);
    cone->clickAble = true;
    cone->touchSwallowsTouches = true;
    cone->opacityEffect = cone->colorEffect = false;
    cone->setName("eggRoll");
    cone->setOnTouchAble(this, callfuncND_selector(P004::onEggRollTouchAble));
    cone->setOnTouchEnded(this, callfuncND_selector(P004::onEggRollTouchEnded));
    model->getParent()->addChild(cone, model->getZOrder() + 1);
    appearUnderFinger(cone, kAppearSeconds, kRiseHeight);
    // Set before the handover so that it already holds during it, and cleared below if the cone
    // did not get the touch.
    pulledCone = cone;
    holdTaken(holder, cone, static_cast<eng::Touch*>(touch));
    if (taken != cone) pulledCone = nullptr;
}

// The holder hears the drag but stays put: the move goes to the taken node, and false refuses it
// for the holder.
bool P004::onHolderWillMoveTo(eng::Node*, void* event) {
    forwardTouchMove(taken, touchOfEvent(event));
    return false;
}

void P004::onHolderTouchEnded(eng::Node*, void* event) {
    TQSprite* node = taken;
    // Cleared before touchEnded, whose handlers may start new work on this station. The local
    // pointer still owns the reference, which is released only after the node has finished with
    // the touch.
    taken = nullptr;
    if (!node) return;
    node->touchEnded(touchOfEvent(event));
    node->release();
}

// --- Cones ----------------------------------------------------------------------------------------

void P004::onEggRollTouchAble(eng::Node* node, void*) {
    auto* cone = dynamic_cast<P004EggRoll*>(node);
    if (!cone) return;
    // These saved values are what recoverEggRoll returns to, so they must be taken before the drag
    // changes them and before the cone is raised.
    cone->saveCurrentPosition();
    cone->saveCurrentScale();
    cone->saveCurrentRotate();
    cone->saveCurrentZOrder();
    cone->setZOrder(kCarriedZOrder);
}

// Decides where a dropped cone goes. A placed cone may go to the can or, if completed, to a
// customer. A new cone needs the counter area and a free spot of its size, so a second cone of
// size 2 is turned away while spots[1] is filled. Every other drop ends in recoverEggRoll.
void P004::onEggRollTouchEnded(eng::Node* node, void* event) {
    auto* cone = dynamic_cast<P004EggRoll*>(node);
    if (!cone || !cone->moveAble) return;
    if (cone->getIsPlaced()) {
        if (checkTrashCollision(cone, true, {}, "can")) {
            freeSpotOf(cone);
            return;
        }
        if (cone->isCompleted()) {
            // Lets onCheckFood know which cone is offered. It is cleared afterwards as well, since
            // the check may find no customer and leave it set.
            servingCone = cone;
            const bool eaten = checkEatCollision(touchOfEvent(event), {});
            servingCone = nullptr;
            if (eaten) return;
        }
    } else if (stage && isNodeInNode(cone, stage, true) && !spots[cone->getType() - 1]) {
        placeEggRoll(cone);
        return;
    }
    recoverEggRoll(cone);
}

// Claims the spot of the cone's size and glides the cone onto it. If a node or parent needed for
// the target is missing, the cone is recovered before any state has changed.
void P004::placeEggRoll(P004EggRoll* cone) {
    eng::Node* spot = getSceneJson()->getSubNodeByKey(cone->queryPlacedRectName());
    if (!spot || !spot->getParent() || !cone->getParent()) {
        recoverEggRoll(cone);
        return;
    }
    const eng::Rect box = spot->boundingBox();
    // The target is the middle of the spot's bottom edge: a box at x 100, y 40 and 60 wide gives
    // (130, 40). Cone and spot may have different parents, so the point goes through world
    // coordinates.
    const eng::Vec2 target = cone->getParent()->convertToNodeSpace(
        spot->getParent()->convertToWorldSpace({box.getMinX() + box.size.width * 0.5f, box.getMinY()}));
    cone->moveAble = false;
    // Stays disabled until onEggRollPlaced, at the end of the glide.
    setStationEnabled(false);
    if (pulledCone == cone) pulledCone = nullptr;
    cone->resetWJVariable();
    // Claimed before the glide, so the spot counts as taken while the cone is still on its way.
    spots[cone->getType() - 1] = cone;
    cone->setIsPlaced(true);
    learnStep(2);
    cone->stopAllActions();
    // Stopping the actions can cut a fade short, so full opacity is set by hand.
    cone->setOpacity(255);
    cone->runAction(eng::Sequence::create({
        eng::MoveTo::create(cone->getPosition().distance(target) / kGlideSpeed, target),
        eng::CallFuncN::create(this, callfuncN_selector(P004::onEggRollPlaced)),
    }));
}

void P004::onEggRollPlaced(eng::Node* node) {
    onEnableStation();
    if (auto* cone = dynamic_cast<P004EggRoll*>(node)) cone->moveAble = true;
    onToolRestored(node);
}

// Sends a cone back to the values saved when it was touched. A placed cone keeps its spot and can
// be moved again after 0.3 + 0.3 = 0.6 s, through onEggRollHome. A new one waits the same 0.6 s,
// fades for 0.15 s and is removed. Both ways enable the station again, and the new cone does so
// before its own removal.
void P004::recoverEggRoll(P004EggRoll* cone) {
    cone->moveAble = false;
    setStationEnabled(false);
    cone->stopAllActions();
    cone->restoreSavedPosition(kHomeSeconds);
    cone->restoreSavedRotate(kHomeSeconds);
    cone->restoreSavedScale(kHomeSeconds);
    cone->resetWJVariable();
    if (pulledCone == cone) pulledCone = nullptr;
    if (cone->getIsPlaced()) {
        cone->runAction(
            eng::Sequence::create({eng::DelayTime::create(kHomeSeconds + kRestSeconds),
                                   eng::CallFuncN::create(this, callfuncN_selector(P004::onEggRollHome))}));
        return;
    }
    // A new cone that found no spot stays nowhere.
    cone->runAction(eng::Sequence::create({
        eng::DelayTime::create(kHomeSeconds + kRestSeconds),
        eng::FadeOut::create(kVanishSeconds),
        eng::CallFunc::create(this, callfunc_selector(P004::onEnableStation)),
        eng::RemoveSelf::create(),
    }));
}

void P004::onEggRollHome(eng::Node* node) {
    onEnableStation();
    if (auto* cone = dynamic_cast<P004EggRoll*>(node)) cone->moveAble = true;
    onToolRestored(node);
}

// Compares pointers, so a cone that has no spot changes nothing. The loop variable must be a
// reference, or only a copy would be cleared.
void P004::freeSpotOf(P004EggRoll* cone) {
    for (P004EggRoll*& spot : spots) {
        if (spot == cone) spot = nullptr;
    }
}

P004EggRoll* P004::queryPointInWitchEggRoll(const eng::Vec2& world) {
    for (P004EggRoll* cone : spots) {
        // Tests the cone's box with its scoops, widened or shaped by reachBox, so the area follows
        // the cone as it is filled.
        if (cone && P004Order::reachBox(cone->queryAABBInWorld()).containsPoint(world)) return cone;
    }
    return nullptr;
}
