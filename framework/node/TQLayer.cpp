/*
 * Makes a group of nodes act as one interactive node. Looks, texture loading and fades are handed
 * down to the TQBase children, which may be groups themselves, so one call walks down the tree;
 * world rectangles travel the other way and are joined on the way up. Drawing goes through visit,
 * which can put a clip rectangle around the whole subtree. Entering the scene registers for
 * touches according to the flags set by then, and leaving it removes the delegate.
 */
#include "framework/node/TQLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQActionSteps.h"

TQLayer* TQLayer::create() {
    return eng::initOrDrop(new TQLayer(), [](TQLayer& l) { return l.init(); });
}

bool TQLayer::init() {
    return Layer::init();
}

// --- Children ------------------------------------------------------------------------------------

void TQLayer::addChild2(TQBase* child) {
    // cloneChildren relies on this check: it passes on the result of clone(), which may be null.
    if (!child) return;
    addChild(child->nodeInstance());
    resetSelectedFramePos();
}

void TQLayer::addChild2(TQBase* child, int zOrder) {
    if (!child) return;
    addChild(child->nodeInstance(), zOrder);
    resetSelectedFramePos();
}

void TQLayer::addChild2(TQBase* child, int zOrder, int tag) {
    if (!child) return;
    addChild(child->nodeInstance(), zOrder, tag);
    resetSelectedFramePos();
}

// --- Clipping -------------------------------------------------------------------------------------

void TQLayer::setClipArea(const eng::Rect& rect, bool inParentSpace) {
    m_clipRect = rect;
    m_clipInParentSpace = inParentSpace;
    m_clipEnabled = true;
}

eng::Rect TQLayer::clipRectInWorld(const eng::AffineTransform& parentToWorld) const {
    // A rectangle in parent space stays put while the layer moves; one in the layer's own space
    // moves along. With the layer at (100, 0) in an untransformed parent, x from 0 to 50 clips at
    // 0 to 50 in the first case and at 100 to 150 in the second.
    const eng::AffineTransform toWorld =
        m_clipInParentSpace ? parentToWorld : nodeToParentTransform().concat(parentToWorld);
    // A rotated layer clips to the bounding box of its turned rectangle.
    return toWorld.apply(m_clipRect);
}

void TQLayer::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    if (!m_clipEnabled || !isVisible()) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    // The renderer maps the rectangle onto whatever it draws into, the screen or a capture's
    // off-screen target, so a capture of any area clips where the screen does.
    renderer.pushScissor(clipRectInWorld(parentToWorld));
    Layer::visit(renderer, parentToWorld);
    // Must pair with the push above, or nodes drawn after this layer would be clipped too.
    renderer.popScissor();
}

// --- Passed to the children -------------------------------------------------------------------------

void TQLayer::loadSpriteTexture(bool async) {
    setVisible(true);
    forEachTQChild([async](TQBase* child) { child->loadSpriteTexture(async); });
}

void TQLayer::unloadSpriteTexture() {
    setVisible(false);
    forEachTQChild([](TQBase* child) { child->unloadSpriteTexture(); });
}

void TQLayer::setOpacity2(uint8_t opacity) {
    forEachTQChild([opacity](TQBase* child) { child->setOpacity2(opacity); });
}

void TQLayer::setColor2(const eng::Color3B& color) {
    forEachTQChild([&color](TQBase* child) { child->setColor2(color); });
}

eng::Color3B TQLayer::getColor2() {
    for (eng::Node* child : getChildren()) {
        // The first TQBase child decides, even if it is a nested layer that has no such child
        // itself and answers white.
        if (TQBase* base = convertToTQBase(child)) return base->getColor2();
    }
    return eng::Color3B::WHITE;
}

void TQLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) {
    forEachTQChild([&](TQBase* child) { child->loadSpriteTextureAddSuffix(suffix, file, async); });
}

void TQLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    forEachTQChild([&](TQBase* child) { child->loadSpriteTextureRemoveSuffix(suffix, async); });
}

// --- Fades -------------------------------------------------------------------------------------------

void TQLayer::runActionFadeOut(float duration, float delay, bool hideAfter, int depth, bool stopOthers) {
    if (!isVisible()) return;
    // Comes before the new actions are started, since it would stop those as well.
    if (stopOthers) cleanup();
    for (eng::Node* child : getChildren()) {
        if (TQBase* base = convertToTQBase(child)) {
            // Each level uses up one depth for hiding. With hideAfter and depth 1, the TQBase
            // children hide after the fade, but they pass false on to their own TQBase children.
            // Plain nodes in the branch below follow hideAfter whatever the depth.
            base->runActionFadeOut(duration, delay, hideAfter && depth > 0, depth - 1, stopOthers);
        } else if (child->isVisible()) {
            child->runAction(tqsteps::fadeOut(duration, delay, hideAfter));
        }
    }
    if (hideAfter)
        runAction(eng::Sequence::create({eng::DelayTime::create(duration + delay), eng::Hide::create()}));
}

void TQLayer::runActionFadeIn(float duration, float delay, bool forceShow, int depth, bool stopOthers) {
    if (!isVisible() && !forceShow) return;
    if (stopOthers) cleanup();
    if (!isVisible()) setVisible(true);
    // Decides whether hidden children are brought back. With forceShow and depth 1 they are shown,
    // but they receive depth 0, so hidden nodes one level further down stay hidden.
    const bool showAll = forceShow && depth > 0;
    for (eng::Node* child : getChildren()) {
        if (TQBase* base = convertToTQBase(child)) {
            base->runActionFadeIn(duration, delay, showAll, depth - 1, stopOthers);
        } else if (child->isVisible() || showAll) {
            child->runAction(tqsteps::showAndFadeIn(duration, delay));
        }
    }
}

void TQLayer::runActionFadeTo(float duration, uint8_t opacity, float delay, bool stopOthers) {
    if (stopOthers) cleanup();
    forEachTQChild([&](TQBase* child) { child->runActionFadeTo(duration, opacity, delay, stopOthers); });
}

// --- Geometry ------------------------------------------------------------------------------------------

eng::Rect TQLayer::getContentRectInWorld() {
    bool any = false;
    eng::Rect world;
    forEachTQChild([&](TQBase* child) {
        eng::Rect rect = child->getContentRectInWorld();
        // The first rectangle is taken as it is; joining it with the zero starting rectangle could
        // stretch the result to the world origin.
        world = any ? world.unionWithRect(rect) : rect;
        any = true;
    });
    if (!any) world = nodeToWorldTransform().apply(eng::Rect({}, getContentSize()));
    return world;
}

eng::Rect TQLayer::getContentRectNotTransform() {
    // The world union is upright, so for a rotated layer this is a box around a box and can be
    // larger than the children themselves.
    return worldToNodeTransform().apply(getContentRectInWorld());
}

eng::Size TQLayer::getContentScaleSize() {
    return getContentRectInWorld().size;
}

// --- Cloning ---------------------------------------------------------------------------------------------

TQBase* TQLayer::clone(bool withEvents, bool deep) {
    TQLayer* copy = create();
    if (!copy) return nullptr;
    copy->setContentSize(getContentSize());
    copy->ignoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, withEvents);
    cloneChildren(copy, withEvents, deep);
    return copy;
}

void TQLayer::cloneChildren(TQLayer* copy, bool withEvents, bool deep) {
    for (eng::Node* child : getChildren()) {
        if (TQBase* base = convertToTQBase(child)) {
            // TQBase children are cloned whatever deep says; the flag travels down and decides
            // about plain sprites at each level.
            copy->addChild2(base->clone(withEvents, deep), child->getZOrder(), child->getTag());
            continue;
        }
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        // Without deep, plain sprites are left out; nodes that are neither TQBase nor sprite are
        // left out either way.
        if (!deep || !sprite) continue;
        // The rotated flag has to go along with the rectangle, because an atlas may store a frame
        // turned and the rectangle alone does not tell.
        eng::Sprite* plain = eng::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect(),
                                                            sprite->isTextureRectRotated());
        if (!plain) continue;
        plain->setPosition(sprite->getPosition());
        plain->setScale(sprite->getScale());
        plain->setRotation(sprite->getRotation());
        plain->setVisible(sprite->isVisible());
        plain->setAnchorPoint(sprite->getAnchorPoint());
        plain->setBlendFunc(sprite->getBlendFunc());
        copy->addChild(plain, child->getZOrder(), child->getTag());
    }
}

// --- Scene and touches ------------------------------------------------------------------------------------

void TQLayer::onEnter() {
    // Runs before the registration, so touch flags or a priority changed in it still count.
    doOnEnter();
    if (isAutoRegisterTouchDelegate()) addTouchDelegate();
    Layer::onEnter();
}

void TQLayer::onExit() {
    doOnExit();
    // The flag is read again here. It has to keep its value between entering and leaving, or a
    // delegate added on entry would stay registered.
    if (isAutoRegisterTouchDelegate()) eng::TouchDispatcher::getInstance()->removeDelegate(this);
    Layer::onExit();
}

void TQLayer::addTouchDelegate() {
    // The two registrations do not exclude each other: a layer that can be both dragged and
    // pinched gets both.
    if (clickAble || moveAble) {
        eng::TouchDispatcher::getInstance()->addTargetedDelegate(this, touchPriority, touchSwallowsTouches);
    }
    if (scaleAble || rotateAble) {
        // Pinch and twist come through the engine layer's own all-touches registration.
        setTouchMode(TouchMode::AllAtOnce);
        setTouchPriority(touchPriority);
        setTouchEnabled(true);
    }
}
