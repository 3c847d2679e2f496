// The juicer of the juice station: ice, juicing, the glass coming out and serving it.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "game/stations/P002.h"

namespace {

constexpr const char* kButtonPrefix = "juicerButton";  // + "001" ice, "002" juice
constexpr int kIceButton = 1;
constexpr int kJuiceButton = 2;
constexpr int kIceZOrder = 5;
constexpr int kJuiceZOrder = -1;  // behind the glass picture
const eng::Vec2 kIceFrom{42.f, 135.f};
const eng::Vec2 kIceDrop{0.f, -65.f};
constexpr float kIceGrowSeconds = 0.5f;
constexpr float kOutSeconds = 0.5f;
constexpr float kToMouthSeconds = 0.3f;
constexpr float kGoneAfter = 0.5f;
constexpr float kBackSeconds = 0.2f;
constexpr float kFruitHomeSeconds = 0.2f;
constexpr int kLiftedZOrder = 100;
constexpr int kServingZOrder = 40;

}  // namespace

// --- Buttons ---------------------------------------------------------------------------------------

void P002::onSwitchClick(eng::Node* node, void*) {
    // The name picks the branch: "juicerButton002" leaves "002" after the 12-character prefix,
    // which reads as 2. The switch sound plays even if the click is then refused.
    const int button = P002Order::numberAfter(node->getName(), std::string(kButtonPrefix).size());
    TQUtils::playEffect("switch");
    if (button == kIceButton) {
        // Only a resting glass without ice takes one, and never while juicing.
        if (!glassUnderSpout || glassUnderSpout->getChildByTag(kIceTag) || juicing || iceDropping) return;
        TQSprite* ice = TQSprite::create(P002Order::kIcePicture);
        if (!ice) return;  // the missing picture was logged
        TQUtils::playEffect("ice");
        // Until onIceDone the glass cannot be dragged, the ice button is off and onGlassWillMoveTo
        // accepts no other glass, so the falling cube keeps its glass.
        iceDropping = true;
        setTouchable(glassUnderSpout, false);
        iceButton->setEnabled(false, true);
        ice->setPosition(kIceFrom);
        ice->setScale(0.f);
        // The tag is how the cube is found later: it refuses a second one, keeps the glass from
        // being replaced and tells foodInGlass that there is ice.
        glassUnderSpout->addChild(ice, kIceZOrder, kIceTag);
        ice->runAction(eng::Sequence::create(
            {eng::ScaleTo::create(kIceGrowSeconds, 1.f), eng::MoveBy::create(kIceGrowSeconds, kIceDrop)}));
        runAction(eng::Sequence::create({
            eng::DelayTime::create(kIceSeconds),
            eng::CallFunc::create(this, callfunc_selector(P002::onIceDone)),
        }));
        learnModeStep(4);
        return;
    }
    // Needs both a fruit in the hopper and a glass resting under the spout. Falling ice does not
    // prevent juicing, which is why onIceDone checks juicing.
    if (button != kJuiceButton || !fruitInJuicer || !glassUnderSpout || juicing) return;
    TQUtils::playEffect("juicer");
    // Stays set through juicing, pouring and any wait for the serving spot, until onGlassOut
    // clears it. Meanwhile the station takes no new fruit or glass.
    juicing = true;
    setTouchable(glassUnderSpout, false);
    juiceButton->setEnabled(false, true);
    juiceButton->loadSpriteTextureAddSuffix("_", "enter", false);
    fruitInJuicer->setVisible(false);
    if (juicer) {
        // Fruit 3 selects the skin "3". The fruit is only hidden, not cleared, because
        // productionOfFruitJuice still needs its number.
        juicer->setSkin(std::to_string(fruitNumber(fruitInJuicer)));
        juicer->setSlotsToSetupPose();
        juicer->playAnimation("juice", false);
    }
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kJuicingSeconds),
        eng::CallFunc::create(this, callfunc_selector(P002::productionOfFruitJuice)),
    }));
}

void P002::onIceDone() {
    iceDropping = false;
    iceButton->setEnabled(true, true);
    // If juicing began while the cube was falling, the glass has to stay locked; onGlassOut
    // unlocks it at the serving spot.
    if (glassUnderSpout && !juicing) setTouchable(glassUnderSpout, true);
}

// --- Juicing ----------------------------------------------------------------------------------------

void P002::productionOfFruitJuice() {
    if (!glassUnderSpout || !fruitInJuicer) return;
    TQUtils::playEffect("pour");
    // Size is taken from the glass's picture. glassSize would give 0 here, since the shelf entry
    // now holds a replacement.
    const P002Order::JuiceLayout layout = P002Order::juiceLayoutFor(glassUnderSpout->getSpriteFileName());
    TQSprite* juice = TQSprite::create(
        P002Order::juicePicture(glassUnderSpout->getSpriteFileName(), fruitNumber(fruitInJuicer)));
    if (!juice) {  // the missing picture was logged: the glass comes out as it is
        onJuiceMade();
        return;
    }
    juice->setAnchorPoint(layout.anchor);
    juice->setPosition(layout.position);
    juice->setScaleX(layout.startScaleX);
    // Starting flat, the juice rises while both scales grow to 1. The width starts at 0.1 in the
    // small glass and at 0.7 in the others.
    juice->setScaleY(0.f);
    glassUnderSpout->addChild(juice, kJuiceZOrder, kJuiceTag);
    juice->runAction(eng::Sequence::create({
        eng::ScaleTo::create(kPourSeconds, 1.f),
        eng::CallFunc::create(this, callfunc_selector(P002::onJuiceMade)),
    }));
}

void P002::onJuiceMade() {
    // The serving spot holds one glass. If it is taken, the full glass waits under the spout until
    // afterFinishedGlass brings it out.
    juiceWaiting = true;
    if (!finishedGlass) glassComesOut();
}

void P002::glassComesOut() {
    TQSprite* glass = glassUnderSpout;
    if (!glass) return;
    // The roles change before the glass moves: the buttons no longer find it under the spout, and
    // the spot counts as taken during the 0.5 s flight.
    glassUnderSpout = nullptr;
    finishedGlass = glass;
    glass->setName("finishedGlass");
    glass->setZOrder(kServingZOrder);
    glass->stopAllActions();
    glass->runAction(eng::Sequence::create({
        eng::MoveTo::create(kOutSeconds, kServingSpot),
        eng::CallFuncN::create(this, callfuncN_selector(P002::onGlassOut)),
    }));
    learnModeStep(5);
}

void P002::onGlassOut(eng::Node* node) {
    auto* glass = dynamic_cast<TQSprite*>(node);
    if (!glass) return;
    glass->setSavedPosition(kServingSpot);
    glass->saveCurrentZOrder();
    glass->setOnTouchAble(this, callfuncND_selector(P002::onGlassAfterTouchAble));
    glass->setOnTouchEnded(this, callfuncND_selector(P002::onGlassAfterTouchEnded));
    setTouchable(glass, true);
    // The juicer is free again; the pressed fruit is back on its shelf.
    if (TQSprite* fruit = fruitInJuicer) {
        // Cleared before the flight, because onFruitHome skips the fruit that is still
        // fruitInJuicer and would leave its picture and copy unrestored.
        fruitInJuicer = nullptr;
        setTouchable(fruit, true);
        fruit->setVisible(true);
        fruit->runAction(eng::Sequence::create({
            eng::MoveTo::create(kFruitHomeSeconds, fruit->getSavedPosition()),
            eng::CallFuncN::create(this, callfuncN_selector(P002::onFruitHome)),
        }));
    }
    juiceWaiting = false;
    juicing = false;
    juiceButton->loadSpriteTextureRemoveSuffix("_", false);
    juiceButton->setEnabled(true, true);
}

// --- Serving ------------------------------------------------------------------------------------------

void P002::onGlassAfterTouchAble(eng::Node* node, void*) {
    if (node != finishedGlass) return;
    // Ends a flight back to the spot that would otherwise compete with the finger.
    node->stopAllActions();
    node->setZOrder(kLiftedZOrder);
}

void P002::onGlassAfterTouchEnded(eng::Node* node, void* event) {
    auto* glass = dynamic_cast<TQSprite*>(node);
    if (!glass || glass != finishedGlass) return;
    if (checkTrashCollision(glass, true, {}, "can")) {
        finishedGlass = nullptr;
        setTouchable(glass, false);
        afterFinishedGlass();
        return;
    }
    // Names the glass on offer only for the duration of this check.
    servingGlass = glass;
    const bool taken = checkEatCollision(touchOfEvent(event), {});
    servingGlass = nullptr;
    if (!taken) {
        restoreToolStatus(glass, kBackSeconds, true);
        return;
    }
    // The spot is given up at once, so a waiting glass may come out while this one is still on its
    // 0.3 s way to the mouth.
    finishedGlass = nullptr;
    setTouchable(glass, false);
    glass->stopAllActions();
    glass->runAction(eng::Sequence::create({
        eng::MoveTo::create(kToMouthSeconds, mouthPoint),
        eng::Hide::create(),
        eng::DelayTime::create(kGoneAfter),
        eng::RemoveSelf::create(),
    }));
    afterFinishedGlass();
}

void P002::afterFinishedGlass() {
    if (juiceWaiting && glassUnderSpout) glassComesOut();
}
