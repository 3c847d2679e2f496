#pragma once

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Scheduler.h"

namespace eng {

class Action;
class ActionManager;
class Renderer;
class Scheduler;

// Tag of a node or action that has none.
inline constexpr int kTagInvalid = -1;

// The element of the scene tree. Children are kept ordered by z-order, then by the
// order they arrived (added or reordered), which is the drawing order.
// Lifecycle: a node is running between onEnter and onExit; its timers and actions
// are paused while it is not running. A parent enters before its children and
// exits after them.
class Node : public Ref {
public:
    static Node* create();
    Node();
    virtual bool init() { return true; }
    ~Node() override;

    // --- Tree -------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Without cleanup the child keeps its actions and timers (paused) for a later parent.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Moves the child behind every sibling of the same z-order (it "arrives" again).
    virtual void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    unsigned int getChildrenCount() const { return static_cast<unsigned int>(m_children.size()); }
    Node* getParent() const { return m_parent; }

    // --- Identity -----------------------------------------------------------------
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    // Also reorders the node among its siblings.
    void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    unsigned int getOrderOfArrival() const { return m_orderOfArrival; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    void setUserObject(Ref* object);  // retained
    Ref* getUserObject() const { return m_userObject; }

    // --- Geometry (parent space, design points, y up) -------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    // Normalised: (0, 0) bottom-left, (1, 1) top-right of the content.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    // When ignored, the position places the bottom-left corner; rotation and scale still
    // pivot around the anchor point.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    float getScale() const { return m_scaleX; }  // uniform scale reads x
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, positive is clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    // --- Transforms ----------------------------------------------------------------
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space (bounding box of its corners).
    Rect boundingBox() const;

    // --- Colour and opacity ---------------------------------------------------------
    // Displayed values are the node's own ones multiplied by a cascading parent's displayed ones.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    // Hooks for nodes that keep vertex colours; overrides call the base first.
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    // --- Lifecycle -------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the actions and timers of the whole subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- Drawing ----------------------------------------------------------------------
    // Draws children with z < 0, then the node, then the other children; skips invisible nodes.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // --- Actions ------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // --- Timers (callbacks on this node; paused while it is not running) -----------------
    virtual void update(float dt);
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f, kRepeatForever, 0.f); }
    void schedule(SEL_SCHEDULE selector, float interval) {
        schedule(selector, interval, kRepeatForever, 0.f);
    }
    // Fires repeat + 1 times: first after `delay`, then every `interval` seconds (0: every frame).
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    // Lower priorities run first in a frame.
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    bool isScheduled(SEL_SCHEDULE selector) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

protected:
    void markTransformDirty() { m_transformDirty = m_inverseDirty = true; }
    // visit() of a visible node in two parts split at z order `z`: below it (the children under z,
    // and the node's own drawing when z > 0), then from it on. A node that shows its lower part
    // some other way visits only the upper one.
    void visitBelow(Renderer& renderer, const AffineTransform& toWorld, int z);
    void visitFrom(Renderer& renderer, const AffineTransform& toWorld, int z);

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    void updateAnchorPointInPoints();

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // retained; sorted by (z-order, arrival)
    int m_tag = kTagInvalid;
    int m_zOrder = 0;
    unsigned int m_orderOfArrival = 0;
    std::string m_name;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Vec2 m_anchorPointInPoints;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_detaching = false;  // being removed from its parent right now

    Color3B m_color;
    Color3B m_displayedColor;
    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;

    mutable AffineTransform m_transform;
    mutable AffineTransform m_inverse;
    mutable bool m_transformDirty = true;
    mutable bool m_inverseDirty = true;
};

}  // namespace eng
