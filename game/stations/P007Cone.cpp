// The cone stand, filling a cone in the machine and letting a cone go, at the cotton candy station.

#include <vector>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/StationLookup.h"
#include "game/stations/P007.h"
#include "game/stations/P007Cup.h"
#include "game/stations/P007Machine.h"

namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr float kRiseHeight = 15.f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kTilt = 30.f;
constexpr float kIntoMachineSeconds = 0.3f;
// Shared by the flight back from the machine and by restoreCup, so both returns take equally long.
constexpr float kHomeSeconds = 0.3f;
constexpr float kRestSeconds = 0.3f;
constexpr float kVanishSeconds = 0.15f;
// Takes the place of the fade for a cone with candy, which stays visible.
constexpr float kFilledPause = 0.01f;

}  // namespace

// --- The stand -----------------------------------------------------------------------------------

void P007::initPedestal() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    pedestal = lookup.sprite("pedestal");
    if (!pedestal) return;
    const eng::Size size = pedestal->getContentSize();
    // Only the middle 30 percent of the width and the upper half react: a stand of 100 by 200 is
    // touched from x 35 to 65 and y 100 to 200.
    pedestal->setCustomizeTouchRect(
        {0.35f * size.width, 0.5f * size.height, 0.3f * size.width, 0.5f * size.height}, true);
    initMoveAbleTool(pedestal);  // movable only so that it hears the drag; it never moves itself
    pedestal->noClickMoveEffect();
    pedestal->setOnTouchAble(this, callfuncND_selector(P007::onPedestalTouchAble));
    pedestal->setOnWillMoveTo(this, callfuncNDBool_selector(P007::onPedestalWillMoveTo));
    pedestal->setOnTouchEnded(this, callfuncND_selector(P007::onPedestalTouchEnded));
}

void P007::onPedestalTouchAble(eng::Node*, void* touch) {
    // Drops the reference to a cone still held from an earlier touch, which would leak once
    // takenCup is overwritten.
    releaseTakenCup();
    TQUtils::playEffect("button2");
    P007Cup* cup = P007Cup::create();
    if (!cup) return;
    cup->setAnchorPoint({0.5f, 0.f});
    cup->setPosition(pedestal->getPosition());
    // The cone is placed by the middle of its bottom edge; the anchor then moves to its centre,
    // the point about which the later tilt turns.
    TQUtils::setNodeAnchorPoint(cup, {0.5f, 0.5f});
    const eng::Size size = cup->getContentSize();
    // The area reaches two widths beyond each side and 2.5 heights up: a cone of 40 by 60 is
    // touched from x -80 to 120 and y 0 to 150.
    cup->setCustomizeTouchRect({-2.f * size.width, 0.f, 5.f * size.width, 2.5f * size.height}, true);
    cup->clickAble = true;
    cup->moveAble = true;
    cup->setRelativeMove(true);
    cup->touchSwallowsTouches = true;
    cup->clickEffect = cup->opacityEffect = cup->colorEffect = false;
    cup->setName("cottonCandyCup");
    cup->setOnTouchAble(this, callfuncND_selector(P007::onCupTouchAble));
    cup->setOnTouchEnded(this, callfuncND_selector(P007::onCupTouchEnded));
    getSceneJson()->addChild(cup, kCarriedZOrder);
    appearUnderFinger(cup, kAppearSeconds, kRiseHeight);
    // When the touch is not handed over, takenCup stays null, so the stand's later move and end
    // events do nothing.
    if (!handTouchOver(pedestal, cup, static_cast<eng::Touch*>(touch))) return;
    takenCup = cup;
    // The cone can leave the layout while the stand's touch still refers to it; this reference
    // keeps the pointer valid until then.
    takenCup->retain();
}

bool P007::onPedestalWillMoveTo(eng::Node*, void* event) {
    forwardTouchMove(takenCup, touchOfEvent(event));
    return false;
}

void P007::onPedestalTouchEnded(eng::Node*, void* event) {
    P007Cup* cup = takenCup;
    // Cleared before touchEnded runs, so releaseTakenCup cannot release the same reference a
    // second time.
    takenCup = nullptr;
    if (!cup) return;
    cup->touchEnded(touchOfEvent(event));
    // Comes after touchEnded, which may remove the cone from the layout; this can be the last
    // reference.
    cup->release();
}

void P007::releaseTakenCup() {
    if (takenCup) takenCup->release();
    takenCup = nullptr;
}

// --- Filling -------------------------------------------------------------------------------------

void P007::onCupTouchAble(eng::Node* node, void*) {
    auto* cup = dynamic_cast<P007Cup*>(node);
    if (!cup) return;
    // Saves the state before anything moves, so restoreCup has a place, scale and angle to return
    // to.
    cup->saveCurrentPosition();
    cup->saveCurrentScale();
    cup->saveCurrentRotate();
    cup->saveCurrentZOrder();
    // A fill needs an empty cone, no other filled cone and a running machine. Otherwise the touch
    // is an ordinary drag.
    if (cup->isCompleted() || filledCup || !machine || !machine->getIsTurnOn()) return;
    eng::Node* body = machine->queryBoundingNode();
    if (!body || !body->getParent()) return;
    const eng::Rect box = body->boundingBox();
    // Aims half the box's width to the left of the body's position and a third of its height above
    // it: a box of 120 by 90 gives an offset of -60, 30.
    const eng::Vec2 inMachine =
        body->getPosition() + eng::Vec2{-0.5f * box.size.width, box.size.height / 3.f};
    const eng::Vec2 target =
        getSceneJson()->convertToNodeSpace(body->getParent()->convertToWorldSpace(inMachine));
    // Claimed when the fill begins, not when the candy appears, so a second cone cannot start one
    // meanwhile.
    filledCup = cup;
    learnStep(5);
    cup->moveAble = false;  // until this touch ends
    setStationEnabled(false);
    machine->setFilling(true);
    cup->stopAllActions();
    // The appearing animation may have been cut short by the line above, leaving the cone half
    // transparent.
    cup->setOpacity(255);
    // The tilt outlasts the flight, so candy appears after 0.5 s. The cone turns back 1.5 s later,
    // and 0.6 s for the way home and the rest follow, 2.6 s in all.
    cup->runAction(eng::Sequence::create({
        eng::Spawn::create(
            {eng::RotateTo::create(kTiltSeconds, kTilt), eng::MoveTo::create(kIntoMachineSeconds, target)}),
        eng::CallFuncN::create(this, callfuncN_selector(P007::onFillCotton)),
        eng::DelayTime::create(kFillSeconds),
        eng::CallFuncN::create(this, callfuncN_selector(P007::onFillReturn)),
        eng::DelayTime::create(kHomeSeconds + kRestSeconds),
        eng::CallFunc::create(this, callfunc_selector(P007::onFillEnded)),
    }));
}

void P007::onFillCotton(eng::Node* node) {
    // Colour and shape are read now, while the machine still has them; onFillReturn sets both to
    // 0.
    if (auto* cup = dynamic_cast<P007Cup*>(node))
        cup->appendCotton(machine->getColour(), machine->getShape());
}

void P007::onFillReturn(eng::Node* node) {
    machine->turnOff();
    // The settings are forgotten, so the player has to choose a shape and a colour again for the
    // next cone.
    machine->setColour(0);
    machine->setShape(0);
    auto* cup = dynamic_cast<P007Cup*>(node);
    if (!cup) return;
    // Overwrites the position saved at the touch, so the cone goes to its waiting place instead.
    // The angle and scale saved then still hold and undo the tilt.
    cup->setSavedPosition(cupPlace());
    cup->restoreSavedPosition(kHomeSeconds);
    cup->restoreSavedRotate(kHomeSeconds);
    cup->restoreSavedScale(kHomeSeconds);
}

void P007::onFillEnded() {
    // Undoes what onCupTouchAble switched at the start: the machine's filling state and the
    // disabled station.
    machine->setFilling(false);
    setStationEnabled(true);
    learnStep(6);
}

// --- Letting a cone go -----------------------------------------------------------------------------

void P007::onCupTouchEnded(eng::Node* node, void* event) {
    auto* cup = dynamic_cast<P007Cup*>(node);
    if (!cup) return;
    if (!cup->moveAble) {  // the touch that started a fill
        cup->moveAble = true;
        return;
    }
    // An empty cone is offered to neither the can nor a customer; it goes straight to restoreCup.
    if (cup->isCompleted()) {
        if (checkTrashCollision(cup, true, {}, "can")) {
            if (filledCup == cup) filledCup = nullptr;
            return;
        }
        // Hands the cone to onCheckFood, which clears the member itself; clearing it again below
        // covers a release that no customer judged.
        servingCup = cup;
        const bool taken = checkEatCollision(touchOfEvent(event), {});
        servingCup = nullptr;
        // onCheckFood has already started the eating animation, and restoreCup would stop it.
        if (taken) return;
    }
    restoreCup(cup);
}

void P007::restoreCup(P007Cup* cup) {
    // The station is off until the sequence calls onEnableStation: 0.9 s for an empty cone, 0.76 s
    // for one with candy.
    setStationEnabled(false);
    const bool empty = !cup->isCompleted();
    cup->stopAllActions();
    // These follow stopAllActions, which would otherwise cancel them, and run beside the sequence
    // below.
    cup->restoreSavedRotate(kHomeSeconds);
    cup->restoreSavedScale(kHomeSeconds);
    std::vector<eng::FiniteTimeAction*> steps{
        eng::MoveTo::create(kHomeSeconds, cup->getSavedPosition()),
        eng::DelayTime::create(kRestSeconds),
        empty ? static_cast<eng::FiniteTimeAction*>(eng::FadeOut::create(kVanishSeconds))
              : eng::DelayTime::create(kFilledPause),
        eng::DelayTime::create(kVanishSeconds),
        eng::CallFunc::create(this, callfunc_selector(P007::onEnableStation)),
    };
    // The removal has to be the last step: a removed node stops its actions, and the station would
    // never be enabled again.
    if (empty) steps.push_back(eng::RemoveSelf::create());  // an empty cone stays nowhere but in the machine
    cup->runAction(eng::Sequence::create(steps));
}
