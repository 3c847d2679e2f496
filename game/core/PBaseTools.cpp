/*
 * Moves a station's tools and food: it sends tools back to their saved state, drops nodes into the
 * trash can, converts points and boxes between layout, node and world space, scatters powder and
 * passes a running touch from one node to another. A throw goes from checkTrashCollision through
 * throwIntoTrash to onFoodMoveToTrash when the fall ends. In between, m_thrownNodes lists the
 * nodes, each with one extra reference, and cleanup gives up those still falling. A tool's state
 * must be saved, as initMoveAbleTool does, before restoreToolStatus can bring it back.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/node/TQTouchEvent.h"
#include "game/core/PBase.h"
#include "game/core/Picture.h"

namespace {

constexpr float kCanCutOff = 0.3f;     // the lower part of the can's box does not count
constexpr float kPowderStep = 0.2f;    // s between grains
constexpr float kPowderSpeed = 150.f;  // points per second

// The offset counts in the parent's space, because it is added before the conversion. Without a
// parent the position is taken as a world point already.
eng::Vec2 positionInWorld(eng::Node* node, const eng::Vec2& offset) {
    const eng::Vec2 at = node->getPosition() + offset;
    return node->getParent() ? node->getParent()->convertToWorldSpace(at) : at;
}

}  // namespace

// --- Tools --------------------------------------------------------------------------------------------

void PBase::restoreToolStatus(eng::Node* node, float seconds, bool stopActions) {
    TQBase* tool = TQBase::convertToTQBase(node);
    if (!tool) return;
    // Has to precede the timer below: stopping the actions later would also end the sequence that
    // calls onToolRestored.
    if (stopActions) node->stopAllActions();
    tool->restoreSavedPosition(seconds);
    tool->restoreSavedRotate(seconds);
    tool->restoreSavedScale(seconds);
    node->setVisible(true);
    // The saved z-order returns only after the given seconds, in onToolRestored, so the tool keeps
    // its present drawing order on the way back.
    node->runAction(
        eng::Sequence::create({eng::DelayTime::create(seconds),
                               eng::CallFuncN::create(this, callfuncN_selector(PBase::onToolRestored))}));
}

void PBase::initMoveAbleTool(TQBase* tool) {
    if (!tool) return;
    tool->moveAble = true;
    // These four saves are what restoreToolStatus and onToolRestored go back to, so the tool
    // should stand in its resting place when this is called.
    tool->saveCurrentPosition();
    tool->saveCurrentRotate();
    tool->saveCurrentScale();
    tool->saveCurrentZOrder();
}

// Gives null both without a layout and when the picture makes no sprite, so callers must test the
// result. The sprite starts hidden as a child of the layout.
TQSprite* PBase::createCarriedSprite(const std::string& picture, const char* name) {
    TQSprite* sprite = sceneJson ? Picture::createTQSprite(picture) : nullptr;
    if (!sprite) {
        ENG_LOGE("PBase", "carried sprite not made (%s)", picture.c_str());
        return nullptr;
    }
    sprite->setInvisibleTouchAble(true);
    sprite->noClickMoveEffect();
    sprite->setVisible(false);
    sprite->saveCurrentPosition();
    sprite->setName(name);  // names for scripted runs and scene dumps
    sceneJson->addChild(sprite, kCarriedZOrder);
    return sprite;
}

void PBase::onToolRestored(eng::Node* node) {
    if (TQBase* tool = TQBase::convertToTQBase(node)) tool->restoreSavedZOrder();
}

// --- Trash
// ----------------------------------------------------------------------------------------------------

void PBase::initTrash() {
    setTrashOpen(false);
}

// Swaps the closed can for the two parts of the open one. Parts a layout does not have are
// skipped.
void PBase::setTrashOpen(bool open) {
    if (!sceneJson) return;
    if (eng::Node* closed = sceneJson->getSubNodeByKey("can001")) closed->setVisible(!open);
    for (const char* name : {"can002", "can002_1"}) {
        if (eng::Node* part = sceneJson->getSubNodeByKey(name)) part->setVisible(open);
    }
}

// True means the throw has begun and the node now hangs in the can. In learn mode the answer is
// false even over the can, and the node stays where it is.
bool PBase::checkTrashCollision(eng::Node* node, bool removeFlag, const eng::Vec2& offset,
                                const std::string& layerName) {
    if (!node || !onTrashCollisionTest(node, layerName, offset) || isLearnMode()) return false;
    throwIntoTrash(node, removeFlag, sceneJson->getSubNodeByKey(layerName));
    return true;
}

bool PBase::onTrashCollisionTest(eng::Node* node, const std::string& layerName, const eng::Vec2& offset) {
    eng::Node* can = sceneJson ? sceneJson->getSubNodeByKey(layerName) : nullptr;
    if (!node || !can || !can->getParent()) return false;
    eng::Rect box = can->boundingBox();
    // The origin moves up before the height shrinks, as both steps need the full height. A box at
    // y 100 with height 200 becomes y 160 with height 140, so its top stays at 300; in the other
    // order the origin would rise by only 42.
    box.origin.y += kCanCutOff * box.size.height;
    box.size.height -= kCanCutOff * box.size.height;
    // The can's bounding box is in its parent's space, so the node's world point is brought there
    // rather than into the can's own space.
    return box.containsPoint(can->getParent()->convertToNodeSpace(positionInWorld(node, offset)));
}

// Needs a node, a can and a layout; onTrashCollisionTest answers false when one is absent. The
// position in the can is worked out first, while the node still has the parent that its world
// position depends on.
void PBase::throwIntoTrash(eng::Node* node, bool removeFlag, eng::Node* can) {
    const eng::Vec2 at = can->convertToNodeSpace(positionInWorld(node, {}));
    const eng::Size canSize = can->getContentSize();
    eng::Node* back = sceneJson->getSubNodeByKey("can002");
    // The former parent rides along so that onFoodMoveToTrash can give the node back.
    node->retain();
    node->setUserObject(node->getParent());
    node->removeFromParentAndCleanup(false);
    node->setPosition(at);
    can->addChild(node, back ? back->getZOrder() + 1 : 1);
    // Records the reference taken by retain above; either onFoodMoveToTrash or cleanup gives it
    // up.
    m_thrownNodes.push_back(node);

    setTrashOpen(true);
    TQUtils::playEffect("garbage");
    const float width = node->getContentSize().width;
    // In 0.1 s the node moves to the middle of the can's top edge and scales to 90 / (width + 50):
    // a width of 130 gives 0.5, a width of 40 gives 1. The added 50 bounds the scale at 1.8 for
    // very narrow nodes. It then drops for 0.3 s to 150 below the can's origin, and the callback
    // follows.
    node->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::ScaleTo::create(0.1f, 90.f / (width + 50.f)),
                            eng::MoveTo::create(0.1f, {canSize.width / 2, canSize.height})}),
        eng::Spawn::create(
            {eng::MoveTo::create(0.3f, {canSize.width / 2, -150.f}), eng::ScaleTo::create(0.3f, 0.2f),
             eng::RotateBy::create(0.3f, 180.f + static_cast<float>(TQUtils::randomInt(180)))}),
        eng::CallFuncND::create(this, callfuncND_selector(PBase::onFoodMoveToTrash),
                                reinterpret_cast<void*>(static_cast<intptr_t>(removeFlag ? 1 : 0))),
    }));
}

// Ends a throw. With the flag at 1, or with no former parent, the node is removed for good;
// otherwise it returns hidden to its former parent, ready for restoreToolStatus to show it again.
void PBase::onFoodMoveToTrash(eng::Node* node, void* removeFlag) {
    setTrashOpen(false);
    if (!node) return;
    const auto thrown = std::find(m_thrownNodes.begin(), m_thrownNodes.end(), node);
    if (thrown != m_thrownNodes.end()) {
        m_thrownNodes.erase(thrown);
        // autorelease instead of release keeps the node alive for the rest of this method, even if
        // the can's reference goes as well.
        node->autorelease();
    }
    auto* formerParent = dynamic_cast<eng::Node*>(node->getUserObject());
    if (reinterpret_cast<intptr_t>(removeFlag) == 1 || !formerParent) {
        if (!formerParent && reinterpret_cast<intptr_t>(removeFlag) != 1) {
            ENG_LOGW("PBase", "thrown-away node has no former parent (%s)", node->getName().c_str());
        }
        node->removeFromParent();
        return;
    }
    TQBase* tool = TQBase::convertToTQBase(node);
    // A tool takes its saved z-order, because the current one was chosen for its place inside the
    // can.
    const int zOrder = tool ? tool->getSavedZOrder() : node->getZOrder();
    // Both are held during the move: the node has no parent between removal and addChild, and the
    // former parent must outlast the clearing of the user object.
    node->retain();
    formerParent->retain();
    node->setUserObject(nullptr);
    node->removeFromParentAndCleanup(false);
    // The removal without cleanup leaves actions attached, so they are stopped here before the
    // node joins its old parent.
    node->stopAllActions();
    node->setVisible(false);
    formerParent->addChild(node, zOrder);
    formerParent->release();
    node->release();
}

void PBase::cleanup() {
    // Nodes whose fall has not ended give up here the reference throwIntoTrash took. Emptying the
    // list afterwards keeps a second call from releasing them twice.
    for (eng::Node* node : m_thrownNodes) {
        node->setUserObject(nullptr);
        node->release();
    }
    m_thrownNodes.clear();
    TQLayer::cleanup();
}

// --- Geometry
// --------------------------------------------------------------------------------------------------

eng::Rect PBase::calculateBbInWorld(eng::Node* node) {
    if (!node) return {};
    const eng::Rect box = node->boundingBox();
    // A bounding box already contains the node's own position and scale, so only the parent's
    // transform is applied; the node's own would count them twice.
    return node->getParent() ? node->getParent()->nodeToWorldTransform().apply(box) : box;
}

// With fully set, touching edges still count as inside: x from 10 to 20 fits into 10 to 30.
// Otherwise an overlap of the two world boxes is enough.
bool PBase::isNodeInNode(eng::Node* a, eng::Node* b, bool fully) {
    if (!a || !b) return false;
    const eng::Rect inner = calculateBbInWorld(a);
    const eng::Rect outer = calculateBbInWorld(b);
    if (!fully) return inner.intersectsRect(outer);
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

bool PBase::isLayoutPointInNode(eng::Node* node, const eng::Vec2& inLayout, const eng::Rect& within) const {
    if (!node) return false;
    const eng::Vec2 p = node->convertToNodeSpace(layoutToWorld(inLayout));
    const eng::Size size = node->getContentSize();
    // The rectangle passed in holds fractions of the content size. For a node of 200 by 100, {0.5,
    // 0, 0.5, 1} is its right half, x from 100 to 200.
    const eng::Rect area{within.origin.x * size.width, within.origin.y * size.height,
                         within.size.width * size.width, within.size.height * size.height};
    return area.containsPoint(p);
}

eng::Vec2 PBase::layoutToWorld(const eng::Vec2& inLayout) const {
    return sceneJson ? sceneJson->convertToWorldSpace(inLayout) : inLayout;
}

eng::Vec2 PBase::touchInLayout(eng::Touch* touch) const {
    if (!touch) return {};
    return sceneJson ? sceneJson->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

eng::Touch* PBase::touchOfEvent(void* event) {
    // The cast from void* checks nothing, so callers must pass a TQTouchEvent or null.
    return event ? static_cast<TQTouchEvent*>(event)->touch : nullptr;
}

eng::Vec2 PBase::getSceneNodePosInScene(const char* name) {
    eng::Node* node = sceneJson && name ? sceneJson->getSubNodeByKey(name) : nullptr;
    if (!node || !node->getParent()) {
        eng::logContentConsequence(eng::LogLevel::Warning, "PBase",
                                   {sceneJson ? sceneJson->getJsonFileName() : ""},
                                   "no layout node to measure (%s)", name ? name : "null");
        return {};
    }
    const eng::Rect box = node->boundingBox();
    // Goes through world space because the node may sit several levels below the layout. The
    // result is the centre of its box, whatever its anchor point.
    return sceneJson->convertToNodeSpace(
        node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
}

void PBase::playPowderAnimation(const char* fileBase, int fileCount, const eng::Vec2& at, float fall,
                                float duration, float scale) {
    if (!fileBase || fileCount <= 0 || !sceneJson) return;
    const float seconds = fall / kPowderSpeed;
    // Creates the grains at once, hidden, each with a longer delay. A duration of 0.5 gives three,
    // at 0, 0.2 and 0.4 s; with two pictures they use numbers 1, 2, 1. A fall of 300 points takes
    // 2 s.
    for (int k = 0; kPowderStep * static_cast<float>(k) < duration; ++k) {
        eng::Sprite* grain = Picture::create(TQUtils::createFileName(fileBase, k % fileCount + 1, 3));
        grain->setScale(scale);
        grain->setPosition(at);
        grain->setVisible(false);
        sceneJson->addChild(grain, kPowderZOrder);
        // Spreads the landing points around the target: a random 0 gives +10 sideways, a random 15
        // gives -5.
        const eng::Vec2 to{at.x + 10.f - static_cast<float>(TQUtils::randomInt(20)),
                           at.y - fall - (10.f - static_cast<float>(TQUtils::randomInt(20)))};
        grain->runAction(eng::Sequence::create({
            eng::DelayTime::create(kPowderStep * static_cast<float>(k)),
            eng::Show::create(),
            eng::Spawn::create({eng::MoveTo::create(seconds, to), eng::FadeOut::create(seconds),
                                eng::RotateBy::create(seconds, static_cast<float>(TQUtils::randomInt(180)))}),
            eng::RemoveSelf::create(),
        }));
    }
}

// --- Handing a touch over ------------------------------------------------------------------------

namespace {

// A world rectangle in the node's own space (the node is not turned).
eng::Rect worldRectInNode(eng::Node* node, const eng::Rect& world) {
    const eng::Vec2 a = node->convertToNodeSpace(world.origin);
    const eng::Vec2 b = node->convertToNodeSpace({world.getMaxX(), world.getMaxY()});
    // Minimum and absolute value keep the size positive when a mirrored node swaps the two
    // corners.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

eng::Rect touchRectInWorld(TQBase* base) {
    eng::Node* node = base->nodeInstance();
    if (!base->hasCustomizeTouchRect())
        return node->nodeToWorldTransform().apply(base->getContentRectNotTransform());
    // A custom rectangle outside node space is already in world space and must not be transformed
    // again.
    if (!base->isCustomizeTouchRectInNodeSpace()) return base->getCustomizeTouchRect();
    return node->nodeToWorldTransform().apply(base->getCustomizeTouchRect());
}

// The smallest box around both, any gap included: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0,
// 30, 15}.
eng::Rect unionOf(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    return {x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0};
}

}  // namespace

void PBase::setStationEnabled(bool enabled) {
    if (sceneJson) sceneJson->setEnabled(enabled, true);
}

void PBase::startLoopEffect(int& id, const char* name) {
    // An id of -1 means no loop is playing, so callers must start with that value. Repeated starts
    // leave the running loop alone.
    if (id == -1) id = static_cast<int>(TQUtils::playEffect(name, true));
}

void PBase::stopLoopEffect(int& id) {
    if (id != -1) TQUtils::stopEffect(static_cast<unsigned>(id));
    id = -1;
}

// On false the taker has been taken out of its parent, so the caller should not go on using it.
bool PBase::handTouchOver(TQBase* holder, TQBase* taker, eng::Touch* touch) {
    eng::Node* node = taker ? taker->nodeInstance() : nullptr;
    if (node && holder && touch && node->getParent()) {
        // Only a rectangle in the taker's own space can be joined with the converted one, so a
        // custom world rectangle gives way to the content rectangle.
        const eng::Rect own = taker->hasCustomizeTouchRect() && taker->isCustomizeTouchRectInNodeSpace()
                                  ? taker->getCustomizeTouchRect()
                                  : taker->getContentRectNotTransform();
        // The finger may still be over the holder and outside the taker, so the taker's touch area
        // is widened to cover both before touchBegan tests it.
        taker->setCustomizeTouchRect(unionOf(own, worldRectInNode(node, touchRectInWorld(holder))), true);
        if (taker->touchBegan(touch)) return true;
    }
    ENG_LOGW("PBase", "a new node did not take the touch over (%s)", node ? node->getName().c_str() : "none");
    if (node) node->removeFromParent();
    return false;
}

void PBase::appearUnderFinger(eng::Node* node, float seconds, float height) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(eng::FadeIn::create(seconds));
    eng::Action* rise = eng::MoveBy::create(seconds, {0.f, height});
    // The tag lets forwardTouchMove end the rise alone while the fade-in runs on.
    rise->setTag(kRiseActionTag);
    node->runAction(rise);
}

void PBase::forwardTouchMove(TQBase* taker, eng::Touch* touch) {
    if (!taker || !touch) return;
    // The rise must stop first, or it would go on shifting the node while the finger moves it.
    taker->nodeInstance()->stopActionByTag(kRiseActionTag);
    taker->touchMoved(touch);
}
