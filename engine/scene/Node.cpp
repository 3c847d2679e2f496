/*
 * Implements the scene tree: ownership and order of children, cached transforms, inherited colour
 * and opacity, lifecycle, drawing, and access to actions and timers. A parent retains its children
 * and keeps them sorted, and drawing and tag lookup rely on that order. Adding a child to a
 * running node makes it enter at once, and removing it makes it exit before it is detached.
 * Geometry setters mark the transforms dirty, and they are rebuilt when next asked for. Actions
 * and timers live in the Director's managers and are paused or resumed as the node exits or
 * enters.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace eng {

namespace {
// Shared by all nodes: later arrivals draw above earlier ones of the same z-order.
unsigned int g_nextOrderOfArrival = 1;

// Orders by z-order first and arrival second, so (z 0, arrival 9) comes before (z 1, arrival 2).
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::~Node() {
    // A child may outlive this node if someone else retains it, so its parent pointer is cleared
    // before the release.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    if (m_userObject) m_userObject->release();
}

// --- Tree ---------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : kTagInvalid);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_tag : kTagInvalid);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        ENG_LOGE("Node", "addChild: null child (%s)", m_name.c_str());
        return;
    }
    // A child must be removed from its old parent first; otherwise two nodes would list it and
    // m_parent could name just one.
    if (child->m_parent) {
        ENG_LOGE("Node", "addChild: child already has a parent (%s)", child->m_name.c_str());
        return;
    }
    // Walks from this node to the root. This also catches adding a node to itself, and adding the
    // root of this very tree, which the parent check above lets through.
    for (const Node* p = this; p; p = p->m_parent) {
        if (p == child) {
            ENG_LOGE("Node", "addChild: a node cannot be its own descendant (%s)", child->m_name.c_str());
            return;
        }
    }
    // This reference belongs to the tree and is given back in detachChild or in the destructor.
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, zOrder);
    // Inherited values are refreshed before the child enters. White and 255 are the neutral
    // factors passed when this node does not cascade.
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::WHITE);
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    // Under a running parent the child goes through both enter stages immediately; otherwise it
    // enters later with the parent.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    // Both sort keys must be set before the search, as drawsBefore reads them. Adding z 0 to
    // siblings with z 0, 0, 1 inserts at index 2, which keeps the vector sorted without a full
    // sort.
    child->m_zOrder = zOrder;
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    // The newest arrival goes after every sibling with z-order <= its own.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), child, drawsBefore);
    m_children.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Held and marked for the duration: an exit handler may try to remove the child again.
    if (child->m_detaching) return;
    child->m_detaching = true;
    // A second reference, apart from the tree's, keeps the child alive until its m_detaching flag
    // has been reset below.
    child->retain();
    // The exit handlers and the cleanup run while the child is still linked, so they can reach
    // their parent.
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Looked up again: exit handlers may have rearranged the siblings.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // A handler may have changed the list, so the tree's reference is released only if the child
    // is still there.
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        child->release();
    }
    child->m_detaching = false;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        ENG_LOGD("Node", "removeChildByTag: no child with tag %d (%s)", tag, m_name.c_str());
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // Goes through the parent's virtual removeChild, so an override such as Menu's gets to drop
    // its own pointers.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// Takes the last child each time and re-reads the list, so handlers may change it in between. This
// bypasses removeChild; a class that overrides that must override this as well.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.back(), cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) {
        ENG_LOGE("Node", "reorderChild: not a child of this node (%s)", m_name.c_str());
        return;
    }
    // The child is taken out and reinserted without exit or enter calls, and the tree's reference
    // carries over. A matching m_parent means it is in the list.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    m_children.erase(it);
    insertChild(child, zOrder);
}

Node* Node::getChildByTag(int tag) const {
    // Searches direct children in drawing order, so among duplicate tags the one drawn first is
    // returned.
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    // The parent has to move the node, since changing the number alone would leave its list
    // unsorted.
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

void Node::setUserObject(Ref* object) {
    assignRetained(m_userObject, object);
}

// --- Geometry -------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    // An unchanged value returns early here and in the other geometry setters, so the cached
    // transforms stay valid.
    if (m_position == position) return;
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (m_anchorPoint == anchor) return;
    m_anchorPoint = anchor;
    updateAnchorPointInPoints();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    if (m_ignoreAnchorPointForPosition == ignore) return;
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (m_contentSize == size) return;
    m_contentSize = size;
    updateAnchorPointInPoints();
}

void Node::updateAnchorPointInPoints() {
    // Derived from both size and anchor, so a change to either must come through here. A 100 x 40
    // node anchored at (0.5, 0.5) gives (50, 20).
    m_anchorPointInPoints = {m_contentSize.width * m_anchorPoint.x, m_contentSize.height * m_anchorPoint.y};
    markTransformDirty();
}

void Node::setScale(float scale) {
    if (m_scaleX == scale && m_scaleY == scale) return;
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    if (m_scaleX == scaleX) return;
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    if (m_scaleY == scaleY) return;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    if (m_rotation == degrees) return;
    m_rotation = degrees;
    markTransformDirty();
}

// --- Transforms -----------------------------------------------------------------------

const AffineTransform& Node::nodeToParentTransform() const {
    if (m_transformDirty) {
        // A point is first shifted by minus the anchor, then scaled, rotated and moved to the
        // origin, so the anchor is the pivot. With anchor (50, 20), scale 2 and position (200,
        // 100), the corner (0, 0) becomes (-50, -20), then (-100, -40), and lands at (100, 60).
        Vec2 origin = m_position;
        if (m_ignoreAnchorPointForPosition) origin += m_anchorPointInPoints;
        AffineTransform t = AffineTransform::translation(origin.x, origin.y);
        // Negated because node rotation is clockwise, while a positive angle turns
        // counter-clockwise with y up.
        if (m_rotation != 0.f) t = t.rotate(-degreesToRadians(m_rotation));
        if (m_scaleX != 1.f || m_scaleY != 1.f) t = t.scale(m_scaleX, m_scaleY);
        m_transform = t.translate(-m_anchorPointInPoints.x, -m_anchorPointInPoints.y);
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::parentToNodeTransform() const {
    // The inverse needs its own flag: nodeToParentTransform may already have rebuilt the matrix
    // and cleared m_transformDirty while the inverse is still stale.
    if (m_inverseDirty || m_transformDirty) {
        m_inverse = nodeToParentTransform().invert();
        m_inverseDirty = false;
    }
    return m_inverse;
}

AffineTransform Node::nodeToWorldTransform() const {
    // Starts with this node's transform and appends those of its ancestors up to the root. The
    // product is not cached, so a moved ancestor needs no notice to its descendants, but each call
    // costs a walk up the tree.
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = t.concat(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // For an anchor at (50, 20), the node-space point (60, 20) becomes (10, 0).
    return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0.f, 0.f, m_contentSize.width, m_contentSize.height});
}

// --- Colour and opacity -------------------------------------------------------------------

void Node::setColor(const Color3B& color) {
    m_color = color;
    // The own colour is stored untouched and the displayed one is recomputed from the parent, so
    // repeated changes do not accumulate tint.
    updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : Color3B::WHITE);
}

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColor == enabled) return;
    m_cascadeColor = enabled;
    Color3B parentColor = m_displayedColor;
    // Switching off passes white, which removes the tint the children received earlier.
    for (Node* child : m_children) child->updateDisplayedColor(enabled ? parentColor : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacity == enabled) return;
    m_cascadeOpacity = enabled;
    for (Node* child : m_children) child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Integer arithmetic, rounded down: 200 under a parent value of 128 gives 25600 / 255 = 100. A
    // parent value of 255 leaves the channel unchanged.
    m_displayedColor = {static_cast<uint8_t>(m_color.r * parentColor.r / 255),
                        static_cast<uint8_t>(m_color.g * parentColor.g / 255),
                        static_cast<uint8_t>(m_color.b * parentColor.b / 255)};
    // Children of a node that does not cascade do not depend on its colour, so the walk ends here.
    if (!m_cascadeColor) return;
    for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is formed as int, so it cannot overflow before the division: 128 under 128 gives
    // 64.
    m_displayedOpacity = static_cast<uint8_t>(m_opacity * parentOpacity / 255);
    if (!m_cascadeOpacity) return;
    for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

// --- Lifecycle ------------------------------------------------------------------------------
// Children are walked by index and re-checked: a handler may add or remove siblings.

void Node::onEnter() {
    // The node counts as running, with timers and actions resumed, before its children enter.
    m_running = true;
    resumeSchedulerAndActions();
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->onExitTransitionDidStart();
}

void Node::onExit() {
    // The reverse of onEnter: children exit while this node is still running, and its own timers
    // pause afterwards.
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->onExit();
    pauseSchedulerAndActions();
    m_running = false;
}

void Node::cleanup() {
    // Removes actions and timers for good, whereas onExit merely pauses them. Children are cleaned
    // too, so a subtree added again later starts without them.
    stopAllActions();
    unscheduleAllSelectors();
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->cleanup();
}

// --- Drawing -----------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // An invisible node hides its whole subtree, since its children are reached from here.
    if (!m_visible) return;
    AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    std::size_t i = 0;
    // The list is sorted by z-order, so one index splits it: negative children go behind this
    // node's own drawing, and the second loop carries on from there.
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, toWorld);
}

void Node::visitBelow(Renderer& renderer, const AffineTransform& toWorld, int z) {
    std::size_t i = 0;
    // Takes this node's own world transform, not the parent's as visit does. With z = -2 just the
    // children under -2 are drawn; with z = 3 come the negative children, the node itself, then
    // children 0 to 2.
    for (; i < m_children.size() && m_children[i]->m_zOrder < std::min(z, 0); ++i) {
        m_children[i]->visit(renderer, toWorld);
    }
    if (z <= 0) return;
    draw(renderer, toWorld);
    for (; i < m_children.size() && m_children[i]->m_zOrder < z; ++i) m_children[i]->visit(renderer, toWorld);
}

void Node::visitFrom(Renderer& renderer, const AffineTransform& toWorld, int z) {
    std::size_t i = 0;
    while (i < m_children.size() && m_children[i]->m_zOrder < z) ++i;
    // The complement of visitBelow for the same z. With z = -2 this draws children -2 and -1, then
    // the node and the rest. With z = 3 this loop and the node's drawing are skipped, and children
    // from 3 up follow.
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit(renderer, toWorld);
    if (z <= 0) draw(renderer, toWorld);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// --- Actions -------------------------------------------------------------------------------------

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

Action* Node::runAction(Action* action) {
    if (!action) {
        ENG_LOGE("Node", "runAction: null action (%s)", m_name.c_str());
        return nullptr;
    }
    // Added paused when the node is not running; onEnter resumes it. An action can therefore be
    // set up before the node joins a scene.
    getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The target check keeps a node from stopping an action that runs on another one.
    if (action && action->getTarget() == this) getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}

unsigned int Node::numberOfRunningActions() const {
    return getActionManager()->numberOfRunningActionsInTarget(this);
}

// --- Timers ----------------------------------------------------------------------------------------

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    if (!selector) {
        ENG_LOGE("Node", "schedule: null selector (%s)", m_name.c_str());
        return;
    }
    // Like actions, a timer set before the node runs waits paused for onEnter.
    getScheduler()->schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // Node::update is virtual, so calling through this member pointer reaches a subclass's
    // override.
    getScheduler()->scheduleUpdate(this, schedule_selector(Node::update), priority, !m_running);
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    getScheduler()->unschedule(selector, this);
}

void Node::unscheduleAllSelectors() {
    getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return getScheduler()->isScheduled(selector, this);
}

void Node::pauseSchedulerAndActions() {
    // Timers and actions sit in separate managers, so both must be paused to freeze the node. Its
    // children are not affected by this call.
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

}  // namespace eng
