// Bucket, frying, the net and the draining tray of the French fries station.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/node/TQActions.h"
#include "framework/node/TQSprite.h"
#include "game/core/Picture.h"
#include "game/stations/P008.h"
#include "game/stations/P008Order.h"

namespace {

// Takes a load of fries from the bucket through the net into the draining tray. One sprite,
// carriedFries, follows the finger and is reused for later loads; when it lands, the net gets a
// child sprite, and having a child is what marks the net as full. The net is locked from the drop
// until friesChange shows the fried picture. Tipping it over the tray removes the child and sets
// trayCount, which the scoop then lowers portion by portion.
constexpr const char* kRawPicture = "food/frenchFries/fryerNet_01.png";
constexpr const char* kFriedPicture = "food/frenchFries/fryerNet_02.png";
constexpr int kLiftedZOrder = 1000;
constexpr int kInNetZOrder = 10;
const eng::Vec2 kInNet{102.f, 116.f};
const eng::Vec2 kNetLanding{0.f, 30.f};     // from the net's position: where the fries in it lie
const eng::Vec2 kBucketReturn{0.f, 40.f};   // from the bucket's position
const eng::Vec2 kNetLift{-30.f, 60.f};      // from its home
const eng::Vec2 kNetMouth{0.f, -20.f};      // from its position: what must be over the tray
const eng::Vec2 kOverTray{80.f, 80.f};      // from the tray's centre: where the net tips
const eng::Size kTrayArea{200.f, 150.f};    // around the tray's centre
constexpr float kTipDegrees = -30.f;
// Must outlast the 0.2 s flight into the net: a new touch stops the actions of carriedFries, and
// stopping them earlier would cancel addFriesInFryNet and leave the net locked.
constexpr float kBucketPause = 0.3f;  // s before the bucket hands out the next fries
constexpr float kNetHomeSeconds = 0.3f;

}  // namespace

// --- Bucket ---------------------------------------------------------------------------------------

void P008::bucketOnTouchAble(eng::Node*, void* touch) {
    TQUtils::playEffect("button");
    if (!carriedFries) return;
    carriedFries->stopAllActions();
    carriedFries->setPosition(touchInLayout(static_cast<eng::Touch*>(touch)));
    carriedFries->setVisible(true);
    carriedFries->setZOrder(kLiftedZOrder);
    bucket->setEnabled(false, true);
}

bool P008::bucketOnWillMoveTo(eng::Node*, void* event) {
    return followFinger(carriedFries, event);
}

void P008::bucketOnTouchEnded(eng::Node*, void*) {
    bucket->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kBucketPause), TQActionSetEnabled::create(true, true)}));
    if (!carriedFries) return;
    // A net with a child is full, so a second load is turned away. The drop is judged by where the
    // fries are, not by the touch.
    const bool intoNet =
        net->getChildrenCount() == 0 && net->boundingBox().containsPoint(carriedFries->getPosition());
    if (!intoNet) {
        carriedFries->runAction(eng::Sequence::create(
            {eng::MoveTo::create(0.3f, bucket->getPosition() + kBucketReturn), eng::Hide::create()}));
        return;
    }
    // Locked from now on: fries on their way in must not land in a net lifted meanwhile.
    net->setEnabled(false, true);
    // The carried fries hide before the net gets its own sprite, so the load is not seen twice;
    // restoreBucket then sends the hidden sprite home for the next touch.
    carriedFries->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.2f, net->getPosition() + kNetLanding),
        eng::Hide::create(),
        eng::CallFunc::create(this, callfunc_selector(P008::addFriesInFryNet)),
        eng::CallFunc::create(this, callfunc_selector(P008::restoreBucket)),
    }));
}

void P008::restoreBucket() {
    carriedFries->runAction(eng::MoveTo::create(0.1f, bucket->getPosition() + kBucketReturn));
}

// --- Frying ---------------------------------------------------------------------------------------

void P008::addFriesInFryNet() {
    startFrySound();
    if (isLearnMode()) learnModeStep(4);
    net->setEnabled(false, true);  // nothing is lifted while it fries
    TQSprite* fries = Picture::createTQSprite(kRawPicture);
    fries->setPosition(kInNet);
    fries->setName("netFries");
    net->addChild(fries, kInNetZOrder);
    // The timer runs on the fries sprite itself, so friesChange receives that sprite as its node.
    // It would end early if the sprite were removed.
    fries->runAction(eng::Sequence::create({
        eng::DelayTime::create(kFrySeconds),
        eng::CallFuncN::create(this, callfuncN_selector(P008::friesChange)),
    }));
}

void P008::friesChange(eng::Node* node) {
    if (auto* fries = dynamic_cast<TQSprite*>(node)) fries->loadSpriteTexture(kFriedPicture, false);
    net->setEnabled(true, true);
    if (fryBubbles) fryBubbles->resetSystem();
}

bool P008::netHoldsFries() const {
    return net->getChildrenCount() > 0;
}

void P008::startFrySound() {
    startLoopEffect(frySoundId, "fried");
}

void P008::stopFrySound() {
    stopLoopEffect(frySoundId);
}

void P008::hideFryParticleAndCanvas() {
    oil->setVisible(false);
    if (fryBubbles) fryBubbles->stopSystem();
}

void P008::showFryParticleAndCanvas() {
    // An empty net gets its oil back in silence.
    if (netHoldsFries()) startFrySound();
    oil->setVisible(true);
}

// --- The net --------------------------------------------------------------------------------------

void P008::fryNetOnTouchAble(eng::Node*, void*) {
    TQUtils::playEffect("button");
    // Also cancels the delayed showFryParticleAndCanvas of a net on its way home, which would show
    // the oil under a lifted net. The lift is measured from the saved home, so repeated touches do
    // not raise the net further.
    net->stopAllActions();
    net->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.2f, net->getSavedPosition() + kNetLift),
        eng::CallFunc::create(this, callfunc_selector(P008::bringSpriteToFront)),
    }));
    hideFryParticleAndCanvas();
}

void P008::bringSpriteToFront() {
    stopFrySound();
    net->setZOrder(kLiftedZOrder);
}

void P008::fryNetOnTouchEnded(eng::Node*, void*) {
    // With the tray's centre at (750, 335) the area spans x 650 to 850 and y 260 to 410. A net at
    // (760, 420) has its mouth at (760, 400) and counts as over the tray.
    const bool overTray = trayArea().containsPoint(net->getPosition() + kNetMouth);
    if (!overTray || trayCount >= P008Order::kTrayPortions || !netHoldsFries()) {
        restoreThing(net);
        return;
    }
    // A touch during the tipping would stop this sequence before tipNetIntoTray and leave the net
    // hanging over the tray.
    net->setEnabled(false, true);
    net->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.2f, trayCentre() + kOverTray),
        eng::RotateTo::create(0.2f, kTipDegrees),
        eng::CallFunc::create(this, callfunc_selector(P008::tipNetIntoTray)),
    }));
}

void P008::tipNetIntoTray() {
    // Emptied first: restoreThing and the later showFryParticleAndCanvas look at the children to
    // decide on bubbles and sound.
    net->removeAllChildren();
    addFriesInRectB();
    restoreThing(net);
    net->setEnabled(true, true);
}

void P008::restoreThing(eng::Node*) {
    restoreToolStatus(net, kNetHomeSeconds, true);
    // The wait equals the flight home, so the oil reappears when the net arrives.
    net->runAction(eng::Sequence::create({
        eng::DelayTime::create(kNetHomeSeconds),
        eng::CallFunc::create(this, callfunc_selector(P008::showFryParticleAndCanvas)),
    }));
    if (netHoldsFries() && fryBubbles) fryBubbles->resetSystem();
}

// --- The draining tray ------------------------------------------------------------------------------

void P008::addFriesInRectB() {
    if (isLearnMode()) learnModeStep(5);
    // A new load replaces what was left, a portion flying back included.
    if (scoopReturning) {
        scoop->stopAllActions();
        scoop->setVisible(false);
        scoopReturning = false;
    }
    // Set, not added: tipping onto one remaining portion gives 3, not 4.
    trayCount = P008Order::kTrayPortions;
    showTrayPile(trayCount);
}

void P008::showTrayPile(int portions) {
    // Hidden means untouchable; it stays movable so that a touch holding the last portion goes on.
    const bool shown = portions > 0;
    trayPile->moveAble = true;
    trayPile->setVisible(shown);
    trayPile->setEnabled(shown, true);
    // For no portions trayPilePicture returns an empty name, so the hidden pile keeps its last
    // texture.
    if (shown) trayPile->loadSpriteTexture(P008Order::trayPilePicture(portions), false);
}

eng::Vec2 P008::trayCentre() const {
    const eng::Rect box = tray->boundingBox();
    return {box.getMidX(), box.getMidY()};
}

eng::Rect P008::trayArea() const {
    const eng::Vec2 centre = trayCentre();
    return {centre.x - kTrayArea.width / 2, centre.y - kTrayArea.height / 2, kTrayArea.width, kTrayArea.height};
}
