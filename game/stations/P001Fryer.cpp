// Basket, frying and the net of the fried drumstick station.

#include <algorithm>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQActions.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P001.h"

namespace {

constexpr const char* kRawPicture = "food/friedDrumstick/drumstick.png";
constexpr const char* kFriedPicture = "food/friedDrumstick/drumstick_01.png";
constexpr int kInNetZOrder = 100;
constexpr int kLiftedZOrder = 1000;
constexpr int kOnDishZOrder = 50;
const eng::Vec2 kLift{0.f, 50.f};
const eng::Vec2 kNetDropOffset{-30.f, -50.f};            // the net's mouth, from its position
const eng::Rect kPlateArea{300.f, 250.f, 450.f, 150.f};  // window coordinates
const eng::Rect kTrashArea{0.f, 0.f, 200.f, 250.f};
const eng::Vec2 kOverPlate{145.f, 185.f};  // from the plate's position
const eng::Vec2 kOverTrash{390.f, 230.f};
constexpr float kTipDegrees = -30.f;

// By the k-th drumstick in the net (k = 1 ... 5): where it lies inside the net (from the net's
// lower-left corner, which is also where the carried one lands); and where the drumsticks lie on the plate.
const eng::Vec2 kInNetPoints[P001::kMaxNetCount] = {{140, 70}, {110, 70}, {160, 70}, {90, 70}, {180, 70}};
// A plate of n drumsticks uses the first n entries, so three lie at x = 130, 110 and 150: the
// middle fills first, then the sides.
const float kOnDishX[P001::kMaxNetCount] = {130, 110, 150, 70, 170};
constexpr float kOnDishY = 60.f;

}  // namespace

// --- Basket ---------------------------------------------------------------------------------------

void P001::basketOnTouchAble(eng::Node*, void* touch) {
    TQUtils::playEffect("button");
    // The touch point is kept because basketRerestore sends the carried drumstick back there, not
    // to the basket's own position.
    carryStart = touchInLayout(static_cast<eng::Touch*>(touch));
    // A glide home from the previous try may still be running. It ends in Hide, which would make
    // the newly picked drumstick vanish in the hand.
    carried->stopAllActions();
    carried->setPosition(carryStart);
    carried->setVisible(true);
}

// The basket stays where it is. The carried sprite follows the finger instead, and keeps its last
// place when the event yields no touch.
bool P001::basketOnWillMoveTo(eng::Node*, void* event) {
    if (eng::Touch* touch = touchOfEvent(event)) carried->setPosition(touchInLayout(touch));
    return false;
}

void P001::basketOnTouchEnded(eng::Node*, void*) {
    // The carried sprite's position decides, not the finger's, so the test uses the last place
    // that basketOnWillMoveTo gave it.
    const bool overNet = netArea->boundingBox().containsPoint(carried->getPosition());
    if (!overNet || netCount >= kMaxNetCount) {
        basketRerestore();
        return;
    }
    // One carried sprite serves every drumstick, so both ways of picking it up are locked until
    // basketRerestore runs at the end of the flight.
    for (TQBase* tool : {static_cast<TQBase*>(basket), static_cast<TQBase*>(carried)}) {
        tool->setEnabled(false, true);
        tool->moveAble = false;
    }
    // Counted before the flight, so that landingPoint here and addDrumstickInToNet later use the
    // same slot: the first drumstick makes netCount 1 and both read kInNetPoints[0], (140, 70).
    ++netCount;
    showNetCount();
    // Hide comes before basketRerestore, which glides only a visible sprite home. That call must
    // also stay last, as it stops all actions on the sprite that runs this sequence.
    carried->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.2f, landingPoint(netCount)),
        eng::Hide::create(),
        eng::CallFunc::create(this, callfunc_selector(P001::addDrumstickInToNet)),
        eng::CallFunc::create(this, callfunc_selector(P001::basketRerestore)),
    }));
}

// Ends both outcomes of a drag. After a miss the sprite is still visible and glides back to
// carryStart; after a landing it is hidden already, and only the locks are released.
void P001::basketRerestore() {
    carried->stopAllActions();
    for (TQBase* tool : {static_cast<TQBase*>(basket), static_cast<TQBase*>(carried)}) {
        tool->setEnabled(true, true);
        tool->moveAble = true;
    }
    if (carried->isVisible()) {
        carried->runAction(
            eng::Sequence::create({eng::MoveTo::create(0.3f, carryStart), eng::Hide::create()}));
    }
}

// --- Frying -----------------------------------------------------------------------------------------

eng::Vec2 P001::landingPoint(int k) const {
    // Works from the net's resting place, not its current one, so a moving net does not shift the
    // target. A 200 x 100 net anchored at its centre and saved at (400, 300) has its corner at
    // (300, 250), and k = 2 then gives (410, 320). Clamping keeps a k outside 1 ... kMaxNetCount
    // within the table.
    const eng::Size size = net->getContentSize();
    const eng::Vec2 anchor = net->getAnchorPoint();
    const eng::Vec2 corner =
        net->getSavedPosition() - eng::Vec2{size.width * anchor.x, size.height * anchor.y};
    return corner + kInNetPoints[std::clamp(k, 1, kMaxNetCount) - 1];
}

void P001::addDrumstickInToNet() {
    carried->setVisible(false);
    net->setEnabled(false, true);  // nothing is lifted while it fries
    startFrySound();
    if (isLearnMode()) learnModeStep(2);
    TQSprite* drumstick = TQSprite::create();
    drumstick->loadSpriteTexture(kRawPicture, false);
    drumstick->setPosition(kInNetPoints[netCount - 1]);
    // As a child of the net the drumstick travels and tips with it, and its position counts from
    // the net's corner, without the offset landingPoint adds.
    net->addChild(drumstick, kInNetZOrder);
    // Counts the drumsticks whose timers are still running. With a second one dropped a second
    // after the first, it goes 2, 1, 0, and the net unlocks only when the later one is done.
    ++rawCount;
    drumstick->runAction(eng::Sequence::create({
        eng::DelayTime::create(kFrySeconds),
        eng::CallFuncN::create(this, callfuncN_selector(P001::drumstickFry)),
    }));
}

void P001::drumstickFry(eng::Node* node) {
    if (--rawCount <= 0) {
        rawCount = 0;
        net->setEnabled(true, true);
    }
    // The suffix turns the raw picture's name into that of kFriedPicture, which is also what
    // dishDrumstick puts on the plate.
    if (TQSprite* drumstick = dynamic_cast<TQSprite*>(node))
        drumstick->loadSpriteTextureAddSuffix("_", "01", false);
    if (fryBubbles) fryBubbles->resetSystem();
}

void P001::showNetCount() {
    if (countLabel) countLabel->setString(std::to_string(netCount));
}

void P001::startFrySound() {
    startLoopEffect(frySoundId, "fried");
}

void P001::stopFrySound() {
    stopLoopEffect(frySoundId);
}

// The two oil pictures are swapped as a pair, here and in showFryParticleAndCanvas, so that just
// one is visible after either call.
void P001::hideFryParticleAndCanvas() {
    oilFront->setVisible(false);
    oilBack->setVisible(true);
    if (fryBubbles) fryBubbles->stopSystem();
}

void P001::showFryParticleAndCanvas() {
    oilFront->setVisible(true);
    oilBack->setVisible(false);
    if (fryBubbles && netHoldsDrumsticks()) fryBubbles->resetSystem();
}

// --- The net --------------------------------------------------------------------------------------

void P001::netOnTouchAble(eng::Node*, void*) {
    TQUtils::playEffect("button");
    // Cancels a netRestore still under way. Its last step would bring back the front oil and the
    // bubbles while the net is in the hand.
    net->stopAllActions();
    net->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.1f, net->getSavedPosition() + kLift),
        TQActionSetZOrder::create(kLiftedZOrder),
    }));
    stopFrySound();
    hideFryParticleAndCanvas();
}

bool P001::netOnWillMoveTo(eng::Node*, void*) {
    return true;
}

void P001::netOnTouchEnded(eng::Node*, void*) {
    // The areas are in window coordinates, so the layout point is converted first. Where both
    // spaces coincide, a net at (500, 350) has its mouth at (470, 300), inside the plate area.
    const eng::Vec2 mouth = layoutToWorld(net->getPosition() + kNetDropOffset);
    // Both drops need an empty dish. emptyNet writes the net's count into dishCount, which would
    // overwrite the count of drumsticks already lying there.
    if (netCount > 0 && dish->getChildrenCount() == 0) {
        if (kPlateArea.containsPoint(mouth))
            return tipNetOver(dish->getSavedPosition() + kOverPlate, callfunc_selector(P001::dumpNet));
        // In learn mode nothing is thrown away (the can refuses the plate too): the net goes home full,
        // so the tutorial's next step still has its drumsticks.
        if (kTrashArea.containsPoint(mouth) && !isLearnMode())
            return tipNetOver(kOverTrash, callfunc_selector(P001::netTrash));
    }
    netRestore();
}

// Locks the net for the whole tipping. Nothing here unlocks it: the callback has to lead to
// netRestore, as dumpNet and netTrash do through emptyNet.
void P001::tipNetOver(const eng::Vec2& at, eng::SEL_CallFunc then) {
    net->moveAble = false;
    net->setEnabled(false, true);
    net->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.1f, at),
        eng::RotateTo::create(0.2f, kTipDegrees),
        eng::CallFunc::create(this, then),
    }));
}

bool P001::netHoldsDrumsticks() const {
    // Relies on the rim being the net's one permanent child. Another fixed child would make an
    // empty net count as full.
    return net->getChildrenCount() > 1;  // more than the rim
}

void P001::emptyNet() {
    // The count must be handed over before it is cleared in the next statement.
    dishCount = netCount;
    netCount = 0;
    showNetCount();
    // Collected first, because removing a child changes the very list the loop is walking through.
    std::vector<eng::Node*> drumsticks;
    for (eng::Node* child : net->getChildren()) {
        if (child != netRim) drumsticks.push_back(child);
    }
    for (eng::Node* drumstick : drumsticks) drumstick->removeFromParent();
    // Back upright while it waits, then home into the oil.
    net->runAction(eng::Spawn::create({
        eng::RotateTo::create(0.2f, net->getSavedRotate()),
        eng::Sequence::create(
            {eng::DelayTime::create(0.4f), eng::CallFunc::create(this, callfunc_selector(P001::netRestore))}),
    }));
}

void P001::dumpNet() {
    if (isLearnMode()) learnModeStep(3);
    // Has to come before emptyNet, which sets the netCount that dishDrumstick loops over to 0.
    dishDrumstick();
    emptyNet();
}

void P001::dishDrumstick() {
    for (int i = 0; i < netCount && i < kMaxNetCount; ++i) {
        TQSprite* drumstick = TQSprite::create();
        drumstick->loadSpriteTexture(kFriedPicture, false);
        drumstick->setScale(0.8f);
        drumstick->setPosition(kOnDishX[i], kOnDishY);
        dish->addChild(drumstick, kOnDishZOrder);
    }
}

void P001::netTrash() {
    emptyNet();
    openTrash();
    TQUtils::playEffect("garbage");
    // Runs on the station, not on the net, so picking up the net, which stops the net's actions,
    // cannot leave the can open.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.3f), eng::CallFunc::create(this, callfunc_selector(P001::closeTrash))}));
}

void P001::netRestore() {
    // An id of -1 means that no frying loop is playing. Without this test a net that never left
    // the oil would start a second one.
    if (frySoundId == -1 && netHoldsDrumsticks()) startFrySound();
    net->moveAble = true;
    net->setEnabled(true, true);
    // The net returns to 50 above its place, drops to its saved z-order there and only then sinks
    // in. The oil and bubbles change last, once it is down. It can be grabbed again during all
    // this, and netOnTouchAble then stops the sequence.
    net->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.3f, net->getSavedPosition() + kLift),
        TQActionSetZOrder::create(net->getSavedZOrder()),
        eng::MoveTo::create(0.1f, net->getSavedPosition()),
        eng::CallFunc::create(this, callfunc_selector(P001::showFryParticleAndCanvas)),
    }));
}

// --- The can ----------------------------------------------------------------------------------------

void P001::openTrash() {
    setTrashOpen(true);
}

void P001::closeTrash() {
    setTrashOpen(false);
}

// Shows either the closed picture or the two open parts. A part that the layout lacks is skipped.
void P001::setTrashOpen(bool open) {
    TQLayerJson* layout = getSceneJson();
    if (eng::Node* closed = layout->getSubNodeByKey("can001")) closed->setVisible(!open);
    for (const char* name : {"can002", "can002_1"}) {
        if (eng::Node* part = layout->getSubNodeByKey(name)) part->setVisible(open);
    }
}
