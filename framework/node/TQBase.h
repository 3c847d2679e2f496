#pragma once

// The interactive-node mix-in. Sections of this header:
//   1. handlers and their dispatch points        (TQBase.cpp)
//   2. properties, looks and selection           (TQBase.cpp)
//   3. snapshots and action shortcuts            (TQBaseSnapshots.cpp)
//   4. the touch procedures and two-finger gestures (TQBaseTouch.cpp, TQBaseGestures.cpp)
//   5. what the node classes supply              (TQSprite, TQLayer)

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"
#include "framework/node/TQSelectors.h"
#include "framework/node/TQTouchEvent.h"

namespace eng {
class Sprite;
class Touch;
}  // namespace eng

// Turns the engine's raw touches into the game's events (touch accepted, click, double click,
// will-move-to, moving, move ended, touch ended, cancelled, selected), drags the node, shows the
// pressed look and keeps snapshots of position, scale, rotation, z-order and enabled state.
// Not a node itself: the node class inherits the engine node and this, and answers nodeInstance().
class TQBase {
public:
    TQBase();
    virtual ~TQBase();
    TQBase(const TQBase&) = delete;
    TQBase& operator=(const TQBase&) = delete;

    // ---- 1. Handlers -------------------------------------------------------------------
    // One target per node: the last non-null target given to any setter serves every event; a null
    // target keeps it and only replaces that event's selector; a null selector removes the handler.
    // Click, double-click and touch-able handlers get the eng::Touch* as data, the others a TQTouchEvent*.
    void setOnTouchAble(eng::Ref* target, eng::SEL_CallFuncND selector);
    void setOnClick(eng::Ref* target, eng::SEL_CallFuncND selector);     // also makes the node clickAble
    void setOnDblClick(eng::Ref* target, eng::SEL_CallFuncND selector);  // also makes the node clickAble
    void setOnBeforeMoving(eng::Ref* target, SEL_CallFuncNDBool selector);
    void setOnWillMoveTo(eng::Ref* target, SEL_CallFuncNDBool selector);  // false freezes the node
    void setOnMoving(eng::Ref* target, eng::SEL_CallFuncND selector);     // also makes the node moveAble
    void setOnMoveEnded(eng::Ref* target, eng::SEL_CallFuncND selector);  // also makes the node moveAble
    void setOnTouchEnded(eng::Ref* target, eng::SEL_CallFuncND selector);
    void setOnTouchCancelled(eng::Ref* target, eng::SEL_CallFuncND selector);
    void setOnSelected(eng::Ref* target, eng::SEL_CallFuncN selector);

    // Dispatch points: each calls its handler when target and selector are set. Subclasses add
    // behaviour around them. Before-moving and will-move-to answer true without a handler.
    virtual void doEventTouchAble(eng::Touch* touch);
    virtual void doEventClick(eng::Touch* touch);
    virtual void doEventDblClick(eng::Touch* touch);
    virtual bool doEventBeforeMoving(eng::Touch* touch);
    virtual bool doEventWillMoveTo(TQTouchEvent* event);
    virtual void doEventMoving(TQTouchEvent* event);
    virtual void doEventMoveEnded(TQTouchEvent* event);
    virtual void doEventSelected();
    virtual void doEventTouchEnded(TQTouchEvent* event);
    virtual void doEventTouchCancelled(TQTouchEvent* event);
    virtual void doOnEnter();
    // Resets the touch state (freeing globalMovingTouchId) when the node registers by itself.
    virtual void doOnExit();

    // ---- 2. Properties -------------------------------------------------------------------
    // Set these before the node enters the scene: registration happens on entering.
    bool clickAble = false;
    bool moveAble = false;
    bool moveAbleX = true;
    bool moveAbleY = true;
    int touchPriority = 0;  // lower values are asked first
    bool touchSwallowsTouches = false;
    bool exclusiveTouch = true;  // refuse a new finger while another one holds any node
    bool clickEffect = true;     // pressed look while a clickable node is held
    bool moveEffect = true;      // pressed look while a movable node is held
    bool opacityEffect = true;
    uint8_t effectOpacity = 200;
    bool colorEffect = true;
    eng::Color3B effectColor{166, 166, 166};
    bool selectedFrameEnabled = false;  // the pressed look also shows four corner marks
    int64_t doubleClickInterval = 250;  // ms
    bool toggleSelectAble = false;      // a click toggles the selection, a finished drag selects
    bool singleSelection = true;        // selecting one node unselects the one selected before
    bool scaleAble = false;             // two-finger pinch
    float minScale = 0.5f;
    float maxScale = 2.f;
    bool rotateAble = false;  // two-finger twist

    // The touch id held on some node (-1: none) and the node selected last under singleSelection.
    static int globalMovingTouchId;
    static TQBase* toggleSelectedObj;

    virtual void setEnabled(bool enabled, bool recursive);
    virtual bool isEnabled() const { return m_enabled; }
    void setRelativeMove(bool relative) { m_relativeMove = relative; }
    bool isRelativeMove() const { return m_relativeMove; }
    void setInvisibleTouchAble(bool able) { m_invisibleTouchAble = able; }
    bool isInvisibleTouchAble() const { return m_invisibleTouchAble; }
    // A hit area replacing the node's own rectangle, in node space or in world space.
    void setCustomizeTouchRect(const eng::Rect& rect, bool inNodeSpace);
    const eng::Rect& getCustomizeTouchRect() const { return m_customTouchRect; }
    bool hasCustomizeTouchRect() const { return m_hasCustomTouchRect; }
    bool isCustomizeTouchRectInNodeSpace() const { return m_customTouchRectInNodeSpace; }
    void cancelCustomizeTouchRect() { m_hasCustomTouchRect = false; }
    // Points added on every side of the hit rectangle (in the rectangle's own space), so a small
    // picture keeps an area a small finger can hit. Negative values count as 0.
    void setTouchPadding(float points) { m_touchPadding = points > 0.f ? points : 0.f; }
    float getTouchPadding() const { return m_touchPadding; }
    // The rectangle a touch must land in, padding included: in node space, or in world space for a
    // custom rectangle given in world space.
    eng::Rect getTouchRect();
    bool isTouchRectInNodeSpace() const { return !m_hasCustomTouchRect || m_customTouchRectInNodeSpace; }
    // Drag targets are clamped into this rectangle (parent space) when it has a width or height.
    void setCustomizeMoveAbleRect(const eng::Rect& rect) { m_moveAbleRect = rect; }
    const eng::Rect& getCustomizeMoveAbleRect() const { return m_moveAbleRect; }
    void setUserTag(float tag) { m_userTag = tag; }
    float getUserTag() const { return m_userTag; }
    void setUserData2(void* data) { m_userData2 = data; }
    void* getUserData2() const { return m_userData2; }
    // Whether the held touch still counts as a click (within 15 units of where it began).
    bool isMaybeClick() const { return m_touch.maybeClick; }
    bool isTouching() const { return m_touch.touching; }

    // Selection keeps the pressed look and raises the selected event.
    bool getIsSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);

    // Pressed look by texture: the suffix goes before the extension ("|" swaps to `file` itself).
    void setSelectedSpriteSuffix(const char* suffix, const std::string& file, bool async);
    const std::string& getSelectedSpriteSuffix() const { return m_selectedSuffix; }
    const std::string& getSelectedSpriteFile() const { return m_selectedFile; }
    void setDisabledSpriteSuffix(const char* suffix, const std::string& file);
    const std::string& getDisabledSpriteSuffix() const { return m_disabledSuffix; }
    // Whole-file looks of buttons from a layout; a pressed file also switches the tint off.
    void setNormalFileName(const std::string& file) { m_normalFileName = file; }
    const std::string& getNormalFileName() const { return m_normalFileName; }
    void setSelectedFileName(const std::string& file);
    void setDisabledFileName(const std::string& file);

    // Without tint, opacity or pressed look / the standard pressed look (opacity 180).
    void noClickMoveEffect();
    void defaultClickMoveEffect();
    // Shows or hides the four corner marks; resetSelectedFramePos re-places them after a size change.
    void showSelectedFrame(bool show);
    void resetSelectedFramePos();

    void setAutoRegisterTouchDelegate(bool autoRegister, bool recursive);
    bool isAutoRegisterTouchDelegate() const { return m_autoRegisterTouchDelegate; }
    // Also moves an existing registration with the touch dispatcher at once.
    void setNewTouchPriority(int priority);

    // Copies transform, visibility, touch settings and selection (and the handlers with withEvents).
    static void copyProperties(TQBase* from, TQBase* to, bool withEvents);
    // The TQBase part of a TQSprite or TQLayer (or a subclass), else null.
    static TQBase* convertToTQBase(eng::Node* node);
    // 1 for a TQSprite, 2 for a TQLayer, -1 otherwise (also for null).
    static int nodeTQInstanceType(eng::Node* node);
    int getTQInstanceType() { return nodeTQInstanceType(nodeInstance()); }

    // ---- 3. Snapshots (restores with a duration > 0 animate linearly) ---------------------
    void saveCurrentPosition();
    const eng::Vec2& getSavedPosition() const { return m_savedPosition; }
    void setSavedPosition(const eng::Vec2& position) { m_savedPosition = position; }
    void restoreSavedPosition(float duration);
    void saveCurrentScale();
    float getSavedScale() const { return m_savedScaleX; }
    float getSavedScaleX() const { return m_savedScaleX; }
    float getSavedScaleY() const { return m_savedScaleY; }
    void restoreSavedScale(float duration);
    void saveCurrentRotate();
    float getSavedRotate() const { return m_savedRotation; }
    void restoreSavedRotate(float duration);
    void saveCurrentZOrder();
    int getSavedZOrder() const { return m_savedZOrder; }
    void restoreSavedZOrder();
    // The flag only (no disabled-look swap); recursive covers TQSprite / TQLayer children.
    void saveCurrentEnabled(bool recursive);
    void restoreSavedEnabled(bool recursive);

    // ---- 3. Action shortcuts ----------------------------------------------------------------
    void runActionRotateForever(float secondsPerTurn);
    void runActionScaleTo(float duration, float scale);
    void runActionScaleTo(float duration, float scaleX, float scaleY);
    void runActionMoveTo(float duration, const eng::Vec2& position, float delay);
    void runActionMoveTo(float duration, float x, float y, float delay);
    // Appears at position + offset and slides to where it is now.
    void runActionMoveIn(float duration, const eng::Vec2& offset, float delay);
    // Slides to position + offset, hides, and jumps back to where it was.
    void runActionMoveOut(float duration, const eng::Vec2& offset, float delay);
    void runActionDelayRemove(float delay);

    // ---- 4. Touch procedures (called by the node's touch-delegate callbacks) ------------------
    virtual bool containsTouchLocation(eng::Touch* touch);
    // Whether a touch beginning there would be taken, judged by the node's own state (enabled,
    // clickable or movable, shown, under the touch) and not by what other fingers hold.
    bool takesTouchAt(eng::Touch* touch);
    virtual bool touchBegan(eng::Touch* touch);
    virtual void touchMoved(eng::Touch* touch);
    virtual void touchEnded(eng::Touch* touch);
    virtual void touchCancelled(eng::Touch* touch);
    // The record of the touch now (updates the largest offsets).
    virtual TQTouchEvent newTouchEndedEvent(eng::Touch* touch);
    virtual void touchesBegan(const std::vector<eng::Touch*>& touches);
    virtual void touchesMoved(const std::vector<eng::Touch*>& touches);
    virtual void touchesEnded(const std::vector<eng::Touch*>& touches);
    virtual void touchesCancelled(const std::vector<eng::Touch*>& touches);

    // ---- 5. Supplied by the node classes ----------------------------------------------------
    virtual void addTouchDelegate() = 0;
    virtual eng::Node* nodeInstance() = 0;
    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual eng::Size getContentScaleSize() = 0;
    virtual eng::Rect getContentRectInWorld() = 0;
    virtual eng::Rect getContentRectNotTransform() = 0;
    // Remembered look: applied when the picture is loaded, re-applied by every load.
    virtual void setOpacity2(uint8_t opacity) = 0;
    virtual void setColor2(const eng::Color3B& color) = 0;
    virtual eng::Color3B getColor2() = 0;
    // `depth` limits how far a layer passes hideAfter / forceShow down to interactive children.
    virtual void runActionFadeIn(float duration, float delay, bool forceShow, int depth, bool stopOthers) = 0;
    virtual void runActionFadeOut(float duration, float delay, bool hideAfter, int depth,
                                  bool stopOthers) = 0;
    virtual void runActionFadeTo(float duration, uint8_t opacity, float delay, bool stopOthers) = 0;
    // The clone's TQBase part (autoreleased node); deep also copies a layer's plain sprites.
    virtual TQBase* clone(bool withEvents, bool deep) = 0;
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file,
                                            bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) = 0;

protected:
    // The pressed look on or off: texture swap, corner marks, tint and opacity.
    void setEffect(bool on);
    // Whether this node shows the pressed look while held.
    bool showsPressedLook() const;
    bool hasSelectedSuffix() const { return !m_selectedSuffix.empty(); }
    bool hasDisabledSuffix() const { return !m_disabledSuffix.empty(); }
    const std::string& getDisabledSpriteFile() const { return m_disabledFile; }
    void setEnabledFlag(bool enabled) { m_enabled = enabled; }
    // Calls f(TQBase*) for each direct child that is a TQSprite or TQLayer.
    template <typename F>
    void forEachTQChild(F&& f);
    void resetTouchState();

private:
    struct Handlers {
        eng::SEL_CallFuncND touchAble = nullptr;
        eng::SEL_CallFuncND click = nullptr;
        eng::SEL_CallFuncND dblClick = nullptr;
        SEL_CallFuncNDBool beforeMoving = nullptr;
        SEL_CallFuncNDBool willMoveTo = nullptr;
        eng::SEL_CallFuncND moving = nullptr;
        eng::SEL_CallFuncND moveEnded = nullptr;
        eng::SEL_CallFuncND touchEnded = nullptr;
        eng::SEL_CallFuncND touchCancelled = nullptr;
        eng::SEL_CallFuncN selected = nullptr;
    };
    // Valid while a touch is held.
    struct TouchState {
        int touchId = -1;
        int primaryTouchId = -1;
        bool touching = false;
        bool gestureActive = false;
        bool multiTouched = false;  // a second finger came down during this touch
        bool maybeClick = false;
        bool firstMove = false;
        eng::Vec2 beginNodePosition;
        eng::Vec2 beginLocation, lastLocation;          // parent space
        eng::Vec2 beginWorld, lastWorld, segmentStart;  // world space
        eng::Vec2 maxOffset;                            // world
        int64_t beginTime = 0;                          // ms
        int directionX = -1, directionY = -1;           // 1 rightwards / upwards, 0 the other way
        double previousDistance = 0.0, previousAngle = 0.0;
    };

    // Before the first click no second one can be a double click.
    static constexpr int64_t kNoClickYet = std::numeric_limits<int64_t>::min();

    void setTarget(eng::Ref* target);
    void callHandler(eng::SEL_CallFuncND selector, void* data);
    bool askHandler(SEL_CallFuncNDBool selector, void* data);
    eng::Vec2 toParentSpace(const eng::Vec2& world);
    // False when will-move-to vetoed the move or cleared moveAble.
    bool dragTo(eng::Touch* touch, const eng::Vec2& world, const eng::Vec2& inParent);
    void updateDirection(const eng::Vec2& world);
    void raiseClick(eng::Touch* touch);
    void pinch(double distance);
    void twist(const eng::Vec2& fromPrimary);
    void saveEnabledTree(bool recursive, bool restore);

    eng::Ref* m_target = nullptr;  // not retained: usually the layer that owns this node
    Handlers m_handlers;
    TouchState m_touch;
    int64_t m_lastClickTime = kNoClickYet;

    bool m_enabled = true;
    bool m_relativeMove = false;
    bool m_invisibleTouchAble = false;
    bool m_autoRegisterTouchDelegate = true;
    bool m_hasCustomTouchRect = false;
    bool m_customTouchRectInNodeSpace = false;
    eng::Rect m_customTouchRect;
    float m_touchPadding = 0.f;
    eng::Rect m_moveAbleRect;
    float m_userTag = -1.f;
    void* m_userData2 = nullptr;
    bool m_isSelected = false;

    std::string m_selectedSuffix, m_selectedFile;
    bool m_selectedAsync = false;
    std::string m_disabledSuffix, m_disabledFile;
    std::string m_normalFileName;
    eng::Sprite* m_selectedFrame[4] = {};  // corner marks, children of the node

    eng::Vec2 m_savedPosition;
    float m_savedScaleX = 1.f, m_savedScaleY = 1.f;
    float m_savedRotation = 0.f;
    int m_savedZOrder = 0;
    bool m_savedEnabled = true;
};

template <typename F>
void TQBase::forEachTQChild(F&& f) {
    for (eng::Node* child : nodeInstance()->getChildren()) {
        if (TQBase* base = convertToTQBase(child)) f(base);
    }
}
