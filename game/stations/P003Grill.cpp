// Skewers of the barbecue station: from the shelf onto the grill's slots, cooking, flipping and
// serving.

#include <string>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P003.h"

namespace {

constexpr const char* kSmokeFile = "particles/smoke.plist";
constexpr const char* kSparkleTexture = "food/barbecue/smoke/star.png";
constexpr int kSkewerZOrder = 200;
constexpr int kSmokeZOrder = 300;  // in the layout, so it pauses with it
const eng::Vec2 kSmokeAbove{0.f, 100.f};
constexpr float kSmokeScale = 0.6f;
constexpr float kSparkleScale = 0.7f;
constexpr float kToSlotSeconds = 0.15f;
constexpr float kSmokeAfter = 0.2f;
// Keeps kCookSeconds counted from landing: 3.35 - 0.2 = 3.15 s after the smoke starts. With the
// 0.15 s flight, a skewer is cooked 3.5 s after it is let go.
constexpr float kCookedAfterSmoke = P003::kCookSeconds - kSmokeAfter;
constexpr float kHomeSeconds = 0.3f;
constexpr float kTipSeconds = 0.3f;

}  // namespace

// --- Slots ----------------------------------------------------------------------------------------

int P003::getIndexOnBarShelf() const {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (!slots[slot].skewer) return slot;
    return -1;
}

// A null skewer has to be ruled out, as it would match the first empty slot.
int P003::slotOf(const eng::Node* skewer) const {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (skewer && slots[slot].skewer == skewer) return slot;
    return -1;
}

// Reaches just the skewers that hold a slot, not one still carried from the shelf.
void P003::setCookingFoodEnable(bool enable) {
    for (const Slot& slot : slots)
        if (slot.skewer) slot.skewer->setEnabled(enable, true);
}

void P003::startSizzle(int slot) {
    // An older loop is ended first; otherwise its id would be overwritten and it could no longer
    // be stopped. Slot 0 plays "kao1", slot 2 "kao3".
    stopSizzle(slot);
    startLoopEffect(slots[slot].sizzleId, ("kao" + std::to_string(slot + 1)).c_str());
}

void P003::stopSizzle(int slot) {
    stopLoopEffect(slots[slot].sizzleId);
}

void P003::removeSmoke(int slot) {
    if (!slots[slot].smoke) return;
    slots[slot].smoke->removeFromParent();
    slots[slot].smoke = nullptr;
}

void P003::setSpriteTipVisible(TQSprite* skewer, bool visible) {
    const int slot = slotOf(skewer);
    if (slot < 0) return;
    TQSprite* tip = tips[slot];
    tip->stopAllActions();
    // Asking to show the look of an unseasoned slot ends in the fade-out branch, so a look still
    // on screen goes away.
    if (visible && slots[slot].seasoning != 0)
        tip->runActionFadeIn(kTipSeconds, 0.f, true, 0, false);
    else if (tip->isVisible())
        tip->runActionFadeOut(kTipSeconds, 0.f, true, 0, false);
}

void P003::restoreCookFoodAndOther(TQSprite* skewer) {
    // A skewer without a slot changes nothing, so a second call for the same one has no effect.
    const int slot = slotOf(skewer);
    if (slot < 0) return;
    TQSprite* tip = tips[slot];
    tip->stopAllActions();
    if (tip->isVisible()) tip->runActionFadeOut(kTipSeconds, 0.f, true, 0, false);
    removeSmoke(slot);
    stopSizzle(slot);
    // Comes after removeSmoke and stopSizzle, which need the pointer and the id that this wipes.
    slots[slot] = Slot{};
    if (servedFood == skewer) servedFood = nullptr;
}

// --- From the shelf onto the grill ----------------------------------------------------------------

void P003::onFoodTouchAble(eng::Node* node, void* touch) {
    auto* food = dynamic_cast<TQSprite*>(node);
    if (!food) return;
    TQUtils::playEffect("button");
    // carriedFood holds one skewer, so one still carried is sent home before the new one takes its
    // place.
    if (carriedFood) restoreToolStatus(carriedFood, kHomeSeconds, true);
    // The shelf food stays where it is and a new skewer is carried in its stead, so taking one
    // does not empty the shelf.
    TQSprite* skewer = TQSprite::create();
    carriedFood = skewer;
    if (!skewer) return;
    skewer->loadSpriteTexture(food->getSpriteFileName(), false);
    skewer->setPosition(touchInLayout(static_cast<eng::Touch*>(touch)));
    // Home is the shelf for now; onFoodTouchEnded changes it to the slot.
    skewer->setSavedPosition(inLayout(food, food->getSavedPosition()));
    skewer->setUserTag(kCarriedTag);
    skewer->noClickMoveEffect();
    skewer->setName("skewer");
    skewer->setOnClick(this, callfuncND_selector(P003::onClickFoodOnShelf));
    skewer->setOnTouchAble(this, callfuncND_selector(P003::onCookedFoodTouchAble));
    skewer->setOnWillMoveTo(this, callfuncNDBool_selector(P003::onCookedFoodWillMoveTo));
    skewer->setOnMoveEnded(this, callfuncND_selector(P003::onCookedFoodMoveEnded));
    // It hears taps from now on (a sprite registers when it enters) but moves only once cooked.
    getSceneJson()->addChild(skewer, kSkewerZOrder);
    skewer->moveAble = false;
    skewer->saveCurrentZOrder();
    skewer->saveCurrentScale();
}

bool P003::onFoodWillMoveTo(eng::Node*, void* event) {
    eng::Touch* touch = touchOfEvent(event);
    // The touch belongs to the shelf food, so its movement is passed on to the carried skewer
    // here. Returning false keeps the shelf food in place.
    if (carriedFood && touch) carriedFood->setPosition(touchInLayout(touch));
    return false;
}

void P003::onFoodTouchEnded(eng::Node*, void* event) {
    TQSprite* skewer = carriedFood;
    // Cleared whatever happens next, so the next touch on the shelf does not send a skewer home
    // from the grill.
    carriedFood = nullptr;
    if (!skewer) return;
    eng::Touch* touch = touchOfEvent(event);
    // boundingBox is in the space of the grill's parent, so the touch is converted to that space
    // rather than to the layout's.
    const eng::Vec2 at =
        touch ? grill->getParent()->convertToNodeSpace(touch->getLocation()) : eng::Vec2{-1, -1};
    const int slot = getIndexOnBarShelf();
    if (!grill->boundingBox().containsPoint(at) || slot < 0) {
        restoreToolStatus(skewer, kHomeSeconds, true);  // onToolRestored fades and removes it
        return;
    }
    const eng::Vec2 target = inLayout(bars[slot], bars[slot]->getPosition());
    if (isLearnMode()) learnModeStep(2);
    // The slot is claimed before the flight, so another skewer let go within those 0.15 s takes a
    // different one.
    slots[slot].skewer = skewer;
    startSizzle(slot);
    skewer->setUserTag(kCookingTag);
    // From now on, restoring the skewer brings it back to the slot instead of the shelf.
    skewer->setSavedPosition(target);
    skewer->stopAllActions();
    // The whole cooking is one sequence on the skewer itself. Stopping the skewer's actions before
    // it ends would leave the skewer uncooked and unmovable.
    skewer->runAction(eng::Sequence::create({
        eng::MoveTo::create(kToSlotSeconds, target),
        eng::DelayTime::create(kSmokeAfter),
        eng::CallFuncN::create(this, callfuncN_selector(P003::onFoodSmoke)),
        eng::DelayTime::create(kCookedAfterSmoke),
        eng::CallFuncN::create(this, callfuncN_selector(P003::onMakeUpFoodOnShelf)),
    }));
}

void P003::onFoodSmoke(eng::Node* skewer) {
    // The skewer may have lost its slot since the sequence began; then there is nowhere to keep
    // the smoke.
    const int slot = slotOf(skewer);
    if (slot < 0) return;
    removeSmoke(slot);
    eng::ParticleSystem* smoke = eng::ParticleSystem::create(kSmokeFile);
    if (!smoke) {
        ENG_LOGW("P003", "the skewer grills without smoke (%s)", kSmokeFile);
        return;
    }
    smoke->setScale(kSmokeScale);
    // Placed once, above where the skewer lies. It is not the skewer's child, so flipping or
    // dragging the skewer does not move it.
    smoke->setPosition(skewer->getPosition() + kSmokeAbove);
    getSceneJson()->addChild(smoke, kSmokeZOrder);
    slots[slot].smoke = smoke;
}

void P003::onMakeUpFoodOnShelf(eng::Node* node) {
    auto* skewer = dynamic_cast<TQSprite*>(node);
    const int slot = slotOf(skewer);
    if (slot < 0) return;
    skewer->setUserTag(kCookedTag);
    skewer->loadSpriteTextureAddSuffix("_", "cooked", false);
    // Until now the skewer only took taps. This comes before the smoke is looked at, so a skewer
    // without smoke is cooked and movable all the same.
    skewer->moveAble = true;
    eng::ParticleSystem* smoke = slots[slot].smoke;
    if (!smoke) return;
    // The smoke turns into sparkles.
    if (eng::Texture2D* star = eng::TextureCache::getInstance()->addImage(kSparkleTexture))
        smoke->setTexture(star);
    else
        ENG_LOGW("P003", "no sparkles for a cooked skewer (%s)", kSparkleTexture);
    // The running system is changed, not replaced, and its sizes are halved even if the star
    // picture failed to load.
    smoke->setStartSize(smoke->getStartSize() / 2.f);
    smoke->setStartSizeVar(smoke->getStartSizeVar() / 2.f);
    smoke->setEndSize(smoke->getEndSize() / 2.f);
    smoke->setEndSizeVar(smoke->getEndSizeVar() / 2.f);
    smoke->setScale(kSparkleScale);
}

// --- On the grill ---------------------------------------------------------------------------------

void P003::onClickFoodOnShelf(eng::Node* node, void*) {
    auto* skewer = dynamic_cast<TQSprite*>(node);
    if (!skewer || slotOf(skewer) < 0) return;
    // The sign of the scale mirrors the skewer: 1 becomes -1, and the next tap makes it 1 again.
    // It works during cooking too, and saving keeps the stored scale in line with the side shown.
    skewer->setScaleX(-skewer->getScaleX());
    skewer->saveCurrentScale();
}

void P003::onCookedFoodTouchAble(eng::Node* node, void*) {
    node->setZOrder(kSkewerZOrder);
}

bool P003::onCookedFoodWillMoveTo(eng::Node* node, void*) {
    auto* skewer = dynamic_cast<TQSprite*>(node);
    const int slot = slotOf(skewer);
    if (slot < 0) return false;
    // The smoke is stopped but stays in its slot, so restoreCookFoodAndOther can still remove it.
    // isActive avoids stopping it again at each movement.
    if (slots[slot].smoke && slots[slot].smoke->isActive()) slots[slot].smoke->stopSystem();
    stopSizzle(slot);
    // This runs for each movement of a drag. The flag lets just the first one start the fade,
    // which setSpriteTipVisible would otherwise restart each time; onCookedFoodMoveEnded resets
    // it.
    if (!tipHidden) {
        setSpriteTipVisible(skewer, false);
        tipHidden = true;
    }
    return true;
}

void P003::onCookedFoodMoveEnded(eng::Node* node, void* event) {
    auto* skewer = dynamic_cast<TQSprite*>(node);
    tipHidden = false;
    if (!skewer || slotOf(skewer) < 0) return;
    // onCheckFood gets no skewer as an argument and finds it through this field, which is cleared
    // again right after the offer.
    servedFood = skewer;
    const bool taken = checkEatCollision(touchOfEvent(event), {});
    servedFood = nullptr;
    if (taken && skewer->getUserTag() == kEatenTag) return;  // eaten: never tried against the can
    if (checkTrashCollision(skewer, true, {}, "can")) {
        // Needed here because the can, unlike onCheckFood, leaves the slot still holding the
        // skewer.
        restoreCookFoodAndOther(skewer);
        return;
    }
    if (skewer->getUserTag() != kCookedTag) return;
    // Keeps the skewer from being dragged away again during its flight back.
    skewer->moveAble = false;
    restoreToolStatus(skewer, kHomeSeconds, true);  // back to its slot
}
