// Bun, sausage and the gridiron of the hot dog station.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/Picture.h"
#include "game/stations/P005.h"

namespace {

constexpr const char* kSmokeFile = "particles/smoke.plist";
constexpr const char* kGrilledPicture = "food/hotdog/hotdog_1.png";
constexpr int kCarriedBreadZOrder = 1000;  // above the smoke
constexpr int kSmokeZOrder = 100;
const eng::Vec2 kOnGrill{0.f, 30.f};    // from the gridiron's centre
const eng::Vec2 kOnBread{120.f, 70.f};  // the plate's layers, from its lower-left corner
constexpr int kBreadBackZOrder = 10;
constexpr int kHotDogZOrder = 13;
constexpr int kBreadFrontZOrder = 15;
constexpr float kHomeSeconds = 0.3f;
constexpr float kDropSeconds = 0.2f;

}  // namespace

// --- Places and the plate's layers
// ---------------------------------------------------------------------------------------

eng::Vec2 P005::onGrill() const {
    // Both numbers come from the gridiron's own box, so the landing point and the smoke follow it
    // wherever the layout puts it. With a box centred on (400, 200) this gives (400, 230).
    const eng::Rect box = gridiron->boundingBox();
    return eng::Vec2{box.getMidX(), box.getMidY()} + kOnGrill;
}

// Read afresh on each call because the plate can be dragged; the drop tests compare it with the
// positions of the carried bun and sausage.
eng::Rect P005::dishBox() const {
    return dish->boundingBox();
}

// Puts one picture on the plate as its child, so it moves with the plate and goes when the plate's
// children are removed. A picture that can't be made is skipped, while the callers set their flags
// all the same: the station's rules follow the flags, not the layers.
void P005::addDishLayer(const std::string& picture, int zOrder, int tag) {
    TQSprite* layer = Picture::createTQSprite(picture);
    if (!layer) return;
    // The layers share this one point; what covers what is settled by z order alone.
    layer->setPosition(kOnBread);
    dish->addChild(layer, zOrder, tag);
}

void P005::setSourceEnabled(TQSprite* source, bool enabled) {
    source->setEnabled(enabled, true);
    source->moveAble = enabled;
}

void P005::setHotDogMovable(bool movable) {
    // moveAble stays set: a sprite hears touches only when it was movable on entering the scene.
    hotDog->setEnabled(movable, true);
}

// --- Bun ------------------------------------------------------------------------------------------

void P005::breadOnTouchAble(eng::Node*, void* touch) {
    TQUtils::playEffect("button5");
    // The touch point is also where a bun dropped off the plate flies back to before it hides.
    breadStart = touchInLayout(static_cast<eng::Touch*>(touch));
    // A bun from an earlier miss may still be flying home, and that sequence ends in Hide, which
    // would make the new bun vanish in the hand.
    carriedBread->stopAllActions();
    carriedBread->setPosition(breadStart);
    carriedBread->setVisible(true);
    carriedBread->setZOrder(kCarriedBreadZOrder);
}

bool P005::breadOnWillMoveTo(eng::Node*, void* event) {
    if (eng::Touch* touch = touchOfEvent(event)) carriedBread->setPosition(touchInLayout(touch));
    // False keeps the basket where it is; only the carried bun follows the finger.
    return false;
}

// Decides the drop by the carried bun's position. A plate that already has a bun refuses a second,
// which goes home just as a miss does.
void P005::breadTouchEnabled(eng::Node*, void*) {
    const eng::Rect plate = dishBox();
    if (breadOnDish || !plate.containsPoint(carriedBread->getPosition())) {
        carriedBread->runAction(
            eng::Sequence::create({eng::MoveTo::create(kHomeSeconds, breadStart), eng::Hide::create()}));
        return;
    }
    // The basket rests until the bun has landed, so no second touch cuts its flight short.
    setSourceEnabled(breadSource, false);
    carriedBread->runAction(eng::Sequence::create({
        eng::MoveTo::create(kDropSeconds, {plate.getMidX(), plate.getMidY()}),
        eng::CallFunc::create(this, callfunc_selector(P005::breadChange)),
    }));
}

// Swaps the carried bun for two halves on the plate. The back lies at 10 and the front at 15, so a
// sausage added at 13 shows between them, even though it arrives later.
void P005::breadChange() {
    carriedBread->setVisible(false);
    setSourceEnabled(breadSource, true);
    addDishLayer(P005::kBreadPicture, kBreadBackZOrder);
    addDishLayer(P005::kBreadFrontPicture, kBreadFrontZOrder);
    // Set only on landing: until then neither a sausage nor a sauce is accepted by the plate.
    breadOnDish = true;
    if (isLearnMode()) learnModeStep(2);
}

// --- Grilling -------------------------------------------------------------------------------------

void P005::hotDogPlaceOnTouchAble(eng::Node*, void* touch) {
    TQUtils::playEffect("button5");
    hotDogStart = touchInLayout(static_cast<eng::Touch*>(touch));
    // Ends either of two flights that may still be running: the one after a miss, which would hide
    // the sausage, and the unseen one that hotDogInToBread starts towards the tray.
    hotDog->stopAllActions();
    hotDog->setPosition(hotDogStart);
    hotDog->setVisible(true);
    setHotDogMovable(false);  // raw: it follows the finger through the tray's handler only
}

bool P005::hotDogPlaceOnWillMoveTo(eng::Node*, void* event) {
    if (eng::Touch* touch = touchOfEvent(event)) hotDog->setPosition(touchInLayout(touch));
    return false;
}

// Off the gridiron, the sausage returns to the touch point and hides, and the tray stays usable.
// On it, one sequence runs the whole grilling.
void P005::hotDogPlaceTouchEnabled(eng::Node*, void*) {
    if (!gridiron->boundingBox().containsPoint(hotDog->getPosition())) {
        hotDog->runAction(
            eng::Sequence::create({eng::MoveTo::create(kHomeSeconds, hotDogStart), eng::Hide::create()}));
        return;
    }
    setSourceEnabled(hotDogSource, false);  // one sausage at a time, until it is in a bun
    // Sound and smoke wait for the landing, and the picture changes kGrillSeconds after that. The
    // sausage was made unmovable at pick-up and stays so until hotDogChange, so no drag can break
    // into this sequence.
    hotDog->runAction(eng::Sequence::create({
        eng::MoveTo::create(kDropSeconds, onGrill()),
        eng::CallFunc::create(this, callfunc_selector(P005::hotDogSmoke)),
        eng::DelayTime::create(kGrillSeconds),
        eng::CallFunc::create(this, callfunc_selector(P005::hotDogChange)),
    }));
}

void P005::hotDogSmoke() {
    startLoopEffect(grillSoundId, "kao1");
    if (isLearnMode()) learnModeStep(3);
    // Smoke left from an earlier sausage goes first, so the station holds one system at most.
    removeSmoke();
    if (smokeMissing) return;
    smoke = eng::ParticleSystem::create(kSmokeFile);
    if (!smoke) {
        smokeMissing = true;  // one line per visit; the sausages grill on without smoke
        ENG_LOGW("P005", "the sausages grill without smoke (%s)", kSmokeFile);
        return;
    }
    smoke->setPosition(onGrill());
    getSceneJson()->addChild(smoke, kSmokeZOrder);
    hotDog->setUserObject(smoke);  // it pauses with the sausage
}

// The sausage lets go of the smoke before the node is removed, and the pointer is cleared last. A
// second call therefore does nothing, and the other methods can test the pointer to learn whether
// there is smoke.
void P005::removeSmoke() {
    if (!smoke) return;
    hotDog->setUserObject(nullptr);
    smoke->removeFromParent();
    smoke = nullptr;
}

// Adds "_1" to the picture's name, the grilled look, and only now lets the sausage be dragged by
// itself. hotDogInToBread takes the suffix off again.
void P005::hotDogChange() {
    hotDog->loadSpriteTextureAddSuffix("_", "1", false);
    setHotDogMovable(hotDog->isVisible());
}

// --- Sausage into the bun ----------------------------------------------------------------------------

void P005::hotDogOnTouchAble(eng::Node*, void*) {
    // Catching the sausage on its way back to the gridiron must also cancel hotDogSmokeReset at
    // the end of that flight, or sound and smoke would start while it is held.
    hotDog->stopAllActions();
}

// Lifting the sausage silences the grill and stops the smoke; the isActive test avoids stopping it
// again on later moves. True lets the sausage itself follow the finger.
bool P005::hotDogOnWillMoveTo(eng::Node*, void*) {
    stopLoopEffect(grillSoundId);
    if (smoke && smoke->isActive()) smoke->stopSystem();
    return true;
}

// The sausage goes in only over the plate, with a bun there and no other sausage; otherwise it
// flies back to the gridiron and the grilling effects resume.
void P005::hotDogTouchEnabled(eng::Node*, void*) {
    const eng::Rect plate = dishBox();
    if (plate.containsPoint(hotDog->getPosition()) && breadOnDish && !hotDogOnDish) {
        // Blocks a new grab during the flight, which would stop the sequence before
        // hotDogInToBread.
        setHotDogMovable(false);
        hotDog->runAction(eng::Sequence::create({
            eng::MoveTo::create(kDropSeconds, {plate.getMidX(), plate.getMidY()}),
            eng::Hide::create(),
            eng::CallFunc::create(this, callfunc_selector(P005::hotDogInToBread)),
        }));
        return;
    }
    hotDog->runAction(eng::Sequence::create({
        eng::MoveTo::create(kHomeSeconds, onGrill()),
        eng::CallFunc::create(this, callfunc_selector(P005::hotDogSmokeReset)),
    }));
}

void P005::hotDogSmokeReset() {
    startLoopEffect(grillSoundId, "kao1");
    // A sausage touched but never moved still has active smoke, which is left running.
    if (smoke && !smoke->isActive()) smoke->resetSystem();
}

// Ends one sausage's round. The sprite, hidden by now, returns to the tray and to its raw picture
// for the next round, while a separate layer stands for it on the plate.
void P005::hotDogInToBread() {
    if (isLearnMode()) learnModeStep(4);
    removeSmoke();
    hotDog->runAction(eng::MoveTo::create(kHomeSeconds, hotDogSource->getSavedPosition()));
    hotDog->loadSpriteTextureRemoveSuffix("_", false);
    // Pairs with the disabling in hotDogPlaceTouchEnabled; without it no further sausage could be
    // taken.
    setSourceEnabled(hotDogSource, true);
    addDishLayer(kGrilledPicture, kHotDogZOrder);
    hotDogOnDish = true;
}
