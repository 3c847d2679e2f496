// Buns and fillings of the hamburger station: carried from the basket and the desk, laid on the
// plate layer by layer at the build point.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P009.h"

namespace {

// Added to buildPoint before each drop except that of the bottom bun: the bottom bun aims at y
// 342, the next layer at 362, the one after at 382.
const eng::Vec2 kLayerRise{0.f, 20.f};     // from one bun or filling to the next
const eng::Vec2 kLayerOnDish{0.f, -30.f};  // where a bun or filling sits below the build point
constexpr float kDropSeconds = 0.2f;
constexpr float kHomeSeconds = 0.3f;

}  // namespace

// --- Carrying -------------------------------------------------------------------------------------

TQSprite* P009::takeCarried(const std::string& picture, eng::Touch* touch, const eng::Vec2& home,
                            int zOrder) {
    // One piece is carried at a time: a second touch sends the earlier piece home before the new
    // one is made, or its pointer would be lost.
    sendCarriedHome();
    TQSprite* sprite = TQSprite::create();
    if (!sprite) return nullptr;
    sprite->loadSpriteTexture(picture, false);
    sprite->setPosition(touchInLayout(touch));
    // The saved position is the source's place rather than the finger's, so a rejected piece
    // returns to where it was taken from.
    sprite->setSavedPosition(home);
    sprite->moveAble = false;  // it follows the finger through its source's handler
    sprite->noClickMoveEffect();
    sprite->setUserTag(kCarriedTag);
    sprite->setName("carried");
    getSceneJson()->addChild(sprite, zOrder);
    // Comes after addChild, which is what gives the sprite its z-order.
    sprite->saveCurrentZOrder();
    return sprite;
}

void P009::sendCarriedHome() {
    if (!carried) return;
    restoreToolStatus(carried, kHomeSeconds, true);  // then onToolRestored fades and removes it
    // Cleared at once although the sprite is still flying, so later moves and drops no longer
    // reach it.
    carried = nullptr;
}

// The source may sit under another parent than the layout, so its saved position goes through
// world space.
eng::Vec2 P009::homeInLayout(TQSprite* source) const {
    return getSceneJson()->convertToNodeSpace(
        source->getParent()->convertToWorldSpace(source->getSavedPosition()));
}

// Measured from the plate's saved position, not its current one. A point at the resting place maps
// to the anchor point, and one 20 above it maps to 20 above the anchor.
eng::Vec2 P009::onDish(const eng::Vec2& inLayout) const {
    return inLayout - dish->getSavedPosition() + dish->getAnchorPointInPoints();
}

void P009::addDishLayer(eng::Node* layer) {
    // Counted first, so the bottom bun gets z-order and tag 1 and each later layer draws above the
    // earlier ones. layersOf sorts by this tag.
    ++layerCount;
    dish->addChild(layer, layerCount, layerCount);
}

// --- Buns -----------------------------------------------------------------------------------------

void P009::onBasketTouchAble(eng::Node*, void* touch) {
    TQUtils::playEffect("button4");
    // Any layer on the plate turns the basket's next bun into a top bun, so a burger can be closed
    // without fillings.
    const char* bun = layerCount == 0 ? P009Order::kBottomBunPicture : P009Order::kTopBunPicture;
    carried =
        takeCarried(bun, static_cast<eng::Touch*>(touch), homeInLayout(basket), layerCount + kCarriedZOrder);
}

bool P009::onBasketWillMoveTo(eng::Node*, void* event) {
    eng::Touch* touch = touchOfEvent(event);
    if (carried && touch) carried->setPosition(touchInLayout(touch));
    return false;
}

// Fillings are dropped through here too, by way of onMaterialTouchEnded.
void P009::onBasketTouchEnded(eng::Node*, void* event) {
    if (!carried) return;
    eng::Touch* touch = touchOfEvent(event);
    eng::Node* desk = rectDesk->getParent();
    // Without a touch the carried sprite's own position decides where the drop happened.
    const eng::Vec2 at = touch ? desk->convertToNodeSpace(touch->getLocation()) : carried->getPosition();
    if (harmDone || !rectDesk->boundingBox().containsPoint(at)) {
        sendCarriedHome();
        return;
    }
    // harmModel is still false for the bottom bun, so that one lands on the unraised build point.
    if (harmModel) buildPoint += kLayerRise;
    carried->stopAllActions();
    setStationEnabled(false);  // until the layer is on the plate
    carried->runAction(eng::Sequence::create({
        eng::MoveTo::create(kDropSeconds, buildPoint),
        eng::CallFuncN::create(this, callfuncN_selector(P009::onHarmMoveToCurrentPoint)),
    }));
    carried = nullptr;  // the layer goes its own way now
}

void P009::onHarmMoveToCurrentPoint(eng::Node* node) {
    auto* layer = dynamic_cast<TQSprite*>(node);
    // Done before the cast is checked, so an early return cannot leave the station disabled.
    setStationEnabled(true);
    if (!layer) return;
    // Removal drops the parent's reference; this one keeps the layer alive until the plate has
    // taken it.
    layer->retain();
    layer->removeFromParentAndCleanup(false);
    // The position is still in layout space here and must be converted before the plate becomes
    // the parent.
    layer->setPosition(onDish(layer->getPosition()) + kLayerOnDish);
    // It is no longer a carried piece, and onToolRestored fades out and removes whatever bears
    // that tag.
    layer->setUserTag(0);
    addDishLayer(layer);
    layer->release();

    const std::string picture = layer->getSpriteFileName();
    if (picture == P009Order::kBottomBunPicture) {
        harmModel = true;
        onSetMatIsEnablePicture(true);
        if (isLearnMode()) learnModeStep(2);
    } else if (picture == P009Order::kTopBunPicture) {
        matCount = P009Order::kMaxFillings;  // nothing more goes on
        sauceCount = P009Order::kMaxSauces;
        onSetMatIsEnablePicture(false);
        harmDone = true;
        harmModel = false;
        if (isLearnMode()) learnModeStep(5);
    } else {
        // The count already includes this layer, so 2 means a filling directly on the bottom bun;
        // a second filling does not repeat the step.
        if (isLearnMode() && layerCount == 2) learnModeStep(3);
        ++matCount;
        // After the second filling matCount is 2, the gate closes and the ingredients turn grey.
        if (!isMakeMatIntoHarmModel()) onSetMatIsEnablePicture(false);
    }
}

// --- Fillings -------------------------------------------------------------------------------------

void P009::onSetMatIsEnablePicture(bool enable) {
    for (TQSprite* ingredient : ingredients) {
        if (!ingredient) continue;
        if (enable)
            ingredient->loadSpriteTextureRemoveSuffix("_", false);
        else
            ingredient->loadSpriteTextureAddSuffix("_", "gray", false);
    }
    // Records which pictures are showing. Whether a filling may be taken is decided by
    // isMakeMatIntoHarmModel, not by this flag.
    matEnabled = enable;
}

void P009::onMaterialTouchAble(eng::Node* node, void* touch) {
    auto* ingredient = dynamic_cast<TQSprite*>(node);
    if (!ingredient || !isMakeMatIntoHarmModel()) return;
    TQUtils::playEffect("button4");
    // With the gate open the ingredients show their coloured pictures, so no grey suffix gets into
    // the filling's name.
    const std::string filling = P009Order::fillingOfIngredient(ingredient->getSpriteFileName());
    carried = takeCarried(filling, static_cast<eng::Touch*>(touch), homeInLayout(ingredient), kCarriedZOrder);
}

bool P009::onMaterialWillMoveTo(eng::Node* node, void* event) {
    if (isMakeMatIntoHarmModel()) onBasketWillMoveTo(node, event);
    return false;
}

void P009::onMaterialTouchEnded(eng::Node* node, void* event) {
    // Checked again at the drop: if the burger stopped taking fillings while this one was carried,
    // it goes home.
    if (isMakeMatIntoHarmModel())
        onBasketTouchEnded(node, event);
    else
        sendCarriedHome();
}
