#include "game/core/LearnTouchAreaLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/draw/TQSpriteTile.h"
#include "framework/node/TQSprite.h"

namespace {

constexpr const char* kFramePicture = "food/ui/mask001.png";
constexpr const char* kVeilPicture = "food/ui/mask002.png";
const eng::Size kLayerSize{2726.f, 1536.f};
// The window the frame leaves open, in the layer's own space.
constexpr float kWindowSide = 152.f;
const eng::Vec2 kWindowCentre{1364.f, 765.f};

}  // namespace

LearnTouchAreaLayer* LearnTouchAreaLayer::create() {
    return eng::initOrDrop(new LearnTouchAreaLayer(), [](LearnTouchAreaLayer& l) { return l.init(); });
}

bool LearnTouchAreaLayer::init() {
    if (!TQLayer::init()) return false;
    setContentSize(kLayerSize);
    setAnchorPoint({0.5f, 0.5f});
    ignoreAnchorPointForPosition(false);
    setVisible(false);
    clickAble = true;
    touchSwallowsTouches = true;
    touchPriority = kTouchPriority;
    noClickMoveEffect();
    setCustomizeTouchRect({0.f, 0.f, 1024.f, 768.f}, false);

    // The bands leave a 256 x 256 opening round the centre, which the frame fills.
    TQSprite* frame = TQSprite::create();
    frame->loadSpriteTexture(kFramePicture, false);  // a missing picture shows the placeholder
    addPart(frame, {0.5f, 0.5f}, {1363.f, 768.f});
    addPart(veilPart({5888.f, 2816.f}), {0.5f, 0.f}, {1363.f, 896.f});
    addPart(veilPart({5888.f, 2816.f}), {0.5f, 1.f}, {1363.f, 640.f});
    addPart(veilPart({2816.f, 256.f}), {1.f, 0.5f}, {1235.f, 768.f});
    addPart(veilPart({2816.f, 256.f}), {0.f, 0.5f}, {1491.f, 768.f});
    return true;
}

// The veil is one colour: the station sheet's frame of it stretched over the band draws the same
// pixels as the picture repeated, and batches with the frame beside it. Without the sheet, the file
// repeats.
TQSprite* LearnTouchAreaLayer::veilPart(const eng::Size& band) {
    if (!eng::SpriteFrameCache::getInstance()->hasSpriteFrame(kVeilPicture))
        return TQSpriteTile::create(kVeilPicture, {0.f, 0.f, band.width, band.height});
    TQSprite* part = TQSprite::create(kVeilPicture);
    const eng::Size size = part ? part->getContentSize() : eng::Size();
    if (size.width <= 0.f || size.height <= 0.f) return part;
    part->setScaleX(band.width / size.width);
    part->setScaleY(band.height / size.height);
    return part;
}

void LearnTouchAreaLayer::addPart(TQSprite* part, const eng::Vec2& anchor, const eng::Vec2& position) {
    if (!part) return;  // the texture cache has logged the missing picture
    part->setAnchorPoint(anchor);
    part->setPosition(position);
    part->setVisible(false);
    addChild(part);
}

void LearnTouchAreaLayer::show(const eng::Vec2& worldCentre, float scaleX, float scaleY) {
    stopAllActions();
    eng::Node* parent = getParent();
    const eng::Vec2 centre = parent ? parent->convertToNodeSpace(worldCentre) : worldCentre;
    const float distance = getPosition().distance(centre);
    if (!isVisible()) {
        setPosition(centre);
        setScaleX(scaleX);
        setScaleY(scaleY);
        runActionFadeIn(kFadeSeconds, 0.f, true, 1, false);
        return;
    }
    // A fade-out still running on the parts would hide them mid-glide: it stops, and they show again.
    runActionFadeTo(0.01f, 255, 0.f, true);
    for (eng::Node* part : getChildren()) part->setVisible(true);
    const float seconds = distance / kGlideSpeed;
    runAction(eng::Spawn::create({eng::EaseSineIn::create(eng::MoveTo::create(seconds, centre)),
                                  eng::EaseSineIn::create(eng::ScaleTo::create(seconds, scaleX, scaleY))}));
}

void LearnTouchAreaLayer::hide() {
    stopAllActions();
    unscheduleAllSelectors();
    runActionFadeOut(kFadeSeconds, 0.f, true, 1, false);
}

eng::Rect LearnTouchAreaLayer::getWindowRect() const {
    const eng::Vec2 corner{kWindowCentre.x - kWindowSide / 2.f, kWindowCentre.y - kWindowSide / 2.f};
    return nodeToParentTransform().apply(eng::Rect(corner, {kWindowSide, kWindowSide}));
}

bool LearnTouchAreaLayer::containsTouchLocation(eng::Touch* touch) {
    if (!touch) return false;
    // Mid-glide the window is not where the player sees it settle: nothing gets through.
    if (numberOfRunningActions() > 0) return true;
    const eng::Vec2& world = touch->getLocation();
    if (!getCustomizeTouchRect().containsPoint(world)) return false;
    eng::Node* parent = getParent();
    return !getWindowRect().containsPoint(parent ? parent->convertToNodeSpace(world) : world);
}
