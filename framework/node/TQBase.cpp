/*
 * Gives sprites and layers their shared event handlers, pressed look, selection and copying. The
 * setters store member-function pointers beside one common target, and the doEvent functions call
 * them with the node and the touch data. Selection runs from setIsSelected through setEffect,
 * which changes picture, frame, colour and opacity, and ends in the selected handler. Two statics
 * are shared by all instances, the moving touch's id and the selected toggle; the destructor
 * resets them when they belong to the dying object.
 */
#include "framework/node/TQBase.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSprite.h"

namespace {

constexpr const char* kFrameFile = "base/frameleft.png";

}  // namespace

// -1 means that no touch is recorded, the same convention as m_touch.touchId.
int TQBase::globalMovingTouchId = -1;
TQBase* TQBase::toggleSelectedObj = nullptr;

TQBase::TQBase() = default;

TQBase::~TQBase() {
    // Balances the retain in showSelectedFrame; the entries are null if the frame was never shown.
    for (eng::Sprite* mark : m_selectedFrame) {
        if (mark) mark->release();
    }
    if (toggleSelectedObj == this) toggleSelectedObj = nullptr;
    // Reset only when the id is this object's own touch, so that another node's move is left
    // alone.
    if (m_touch.touchId != -1 && globalMovingTouchId == m_touch.touchId) globalMovingTouchId = -1;
}

// --- Handlers ---------------------------------------------------------------------------

void TQBase::setTarget(eng::Ref* target) {
    // All handlers share this one target, so the last non-null one receives every event. A null
    // target keeps the old one, although the setters still replace their selector.
    if (target) m_target = target;
}

void TQBase::setOnTouchAble(eng::Ref* target, eng::SEL_CallFuncND selector) {
    setTarget(target);
    m_handlers.touchAble = selector;
}

void TQBase::setOnClick(eng::Ref* target, eng::SEL_CallFuncND selector) {
    setTarget(target);
    m_handlers.click = selector;
    // Setting a click handler also makes the node clickable. Passing a null target later does not
    // switch that off again.
    if (target) clickAble = true;
}

void TQBase::setOnDblClick(eng::Ref* target, eng::SEL_CallFuncND selector) {
    setTarget(target);
    m_handlers.dblClick = selector;
    if (target) clickAble = true;
}

void TQBase::setOnBeforeMoving(eng::Ref* target, SEL_CallFuncNDBool selector) {
    setTarget(target);
    m_handlers.beforeMoving = selector;
}

void TQBase::setOnWillMoveTo(eng::Ref* target, SEL_CallFuncNDBool selector) {
    setTarget(target);
    m_handlers.willMoveTo = selector;
}

void TQBase::setOnMoving(eng::Ref* target, eng::SEL_CallFuncND selector) {
    setTarget(target);
    m_handlers.moving = selector;
    // Like the click setters: a handler with a target also makes the node movable, and a null
    // target leaves the flag alone.
    if (target) moveAble = true;
}

void TQBase::setOnMoveEnded(eng::Ref* target, eng::SEL_CallFuncND selector) {
    setTarget(target);
    m_handlers.moveEnded = selector;
    if (target) moveAble = true;
}

void TQBase::setOnTouchEnded(eng::Ref* target, eng::SEL_CallFuncND selector) {
    setTarget(target);
    m_handlers.touchEnded = selector;
}

void TQBase::setOnTouchCancelled(eng::Ref* target, eng::SEL_CallFuncND selector) {
    setTarget(target);
    m_handlers.touchCancelled = selector;
}

void TQBase::setOnSelected(eng::Ref* target, eng::SEL_CallFuncN selector) {
    setTarget(target);
    m_handlers.selected = selector;
}

void TQBase::callHandler(eng::SEL_CallFuncND selector, void* data) {
    if (m_target && selector) (m_target->*selector)(nodeInstance(), data);
}

bool TQBase::askHandler(SEL_CallFuncNDBool selector, void* data) {
    // No target or no handler counts as consent; only a handler that returns false refuses.
    return !m_target || !selector || (m_target->*selector)(nodeInstance(), data);
}

void TQBase::doEventTouchAble(eng::Touch* touch) {
    callHandler(m_handlers.touchAble, touch);
}
void TQBase::doEventClick(eng::Touch* touch) {
    callHandler(m_handlers.click, touch);
}
void TQBase::doEventDblClick(eng::Touch* touch) {
    callHandler(m_handlers.dblClick, touch);
}
bool TQBase::doEventBeforeMoving(eng::Touch* touch) {
    return askHandler(m_handlers.beforeMoving, touch);
}
bool TQBase::doEventWillMoveTo(TQTouchEvent* event) {
    return askHandler(m_handlers.willMoveTo, event);
}
void TQBase::doEventMoving(TQTouchEvent* event) {
    callHandler(m_handlers.moving, event);
}
void TQBase::doEventMoveEnded(TQTouchEvent* event) {
    callHandler(m_handlers.moveEnded, event);
}
void TQBase::doEventTouchEnded(TQTouchEvent* event) {
    callHandler(m_handlers.touchEnded, event);
}
void TQBase::doEventTouchCancelled(TQTouchEvent* event) {
    callHandler(m_handlers.touchCancelled, event);
}

void TQBase::doEventSelected() {
    if (m_target && m_handlers.selected) (m_target->*m_handlers.selected)(nodeInstance());
}

void TQBase::doOnEnter() {}

void TQBase::doOnExit() {
    if (m_autoRegisterTouchDelegate) resetTouchState();
}

// --- Properties ----------------------------------------------------------------------------

void TQBase::setEnabled(bool enabled, bool recursive) {
    m_enabled = enabled;
    // Each child gets `true` as well, so the change runs down the whole tree of TQ children.
    if (recursive) forEachTQChild([enabled](TQBase* child) { child->setEnabled(enabled, true); });
}

void TQBase::setCustomizeTouchRect(const eng::Rect& rect, bool inNodeSpace) {
    m_customTouchRect = rect;
    m_customTouchRectInNodeSpace = inNodeSpace;
    m_hasCustomTouchRect = true;
}

void TQBase::setSelectedSpriteSuffix(const char* suffix, const std::string& file, bool async) {
    // A null suffix is stored as an empty text, as std::string must not be built from a null
    // pointer.
    m_selectedSuffix = suffix ? suffix : "";
    m_selectedFile = file;
    m_selectedAsync = async;
}

void TQBase::setDisabledSpriteSuffix(const char* suffix, const std::string& file) {
    m_disabledSuffix = suffix ? suffix : "";
    m_disabledFile = file;
}

void TQBase::setSelectedFileName(const std::string& file) {
    setSelectedSpriteSuffix("|", file, false);
    // The other picture is the whole pressed look here, so tint and opacity changes are switched
    // off. Call defaultClickMoveEffect afterwards to have both.
    noClickMoveEffect();
}

void TQBase::setDisabledFileName(const std::string& file) {
    setDisabledSpriteSuffix("|", file);
}

void TQBase::noClickMoveEffect() {
    moveEffect = clickEffect = opacityEffect = colorEffect = false;
    // White and 255 are also what setEffect sets when it is switched off, so the effect values are
    // neutral even if a flag is turned on again.
    effectColor = eng::Color3B::WHITE;
    effectOpacity = 255;
}

void TQBase::defaultClickMoveEffect() {
    moveEffect = clickEffect = opacityEffect = colorEffect = true;
    effectColor = {166, 166, 166};
    effectOpacity = 180;
}

void TQBase::setAutoRegisterTouchDelegate(bool autoRegister, bool recursive) {
    m_autoRegisterTouchDelegate = autoRegister;
    if (recursive) {
        forEachTQChild(
            [autoRegister](TQBase* child) { child->setAutoRegisterTouchDelegate(autoRegister, true); });
    }
}

void TQBase::setNewTouchPriority(int priority) {
    touchPriority = priority;
    auto* delegate = dynamic_cast<eng::TouchDelegate*>(nodeInstance());
    eng::TouchDispatcher* dispatcher = eng::TouchDispatcher::getInstance();
    // Only a registered delegate has a priority to change in the dispatcher. For other nodes just
    // the field above is updated.
    if (delegate && dispatcher->isRegistered(delegate)) dispatcher->setPriority(priority, delegate);
}

// --- Pressed look and selection ---------------------------------------------------------------

bool TQBase::showsPressedLook() const {
    // Being clickable or movable is not enough: the matching effect flag or a selected suffix is
    // needed too. A node that is only movable ignores clickEffect.
    return (clickAble && (clickEffect || hasSelectedSuffix())) ||
           (moveAble && (moveEffect || hasSelectedSuffix()));
}

void TQBase::setEffect(bool on) {
    // The parts are independent, so one node can change picture, show the frame, and be tinted and
    // faded at once. Switching off goes to white and 255, not to values remembered from before.
    if (hasSelectedSuffix()) {
        if (on) {
            loadSpriteTextureAddSuffix(m_selectedSuffix, m_selectedFile, m_selectedAsync);
        } else {
            loadSpriteTextureRemoveSuffix(m_selectedSuffix, m_selectedAsync);
        }
    }
    if (selectedFrameEnabled) showSelectedFrame(on);
    if (colorEffect) setColor2(on ? effectColor : eng::Color3B::WHITE);
    if (opacityEffect) setOpacity2(on ? effectOpacity : 255);
}

void TQBase::setIsSelected(bool selected) {
    // Stored before the effect and the event, so a handler that asks for the state sees the new
    // one.
    m_isSelected = selected;
    setEffect(selected);
    if (selected && toggleSelectAble && singleSelection) {
        // The previous toggle is deselected first and sends its own selected event, while the
        // static still points to it. That call passes false and so skips this block, which ends
        // the recursion after one step.
        if (toggleSelectedObj && toggleSelectedObj != this) toggleSelectedObj->setIsSelected(false);
        toggleSelectedObj = this;
    }
    doEventSelected();
}

void TQBase::showSelectedFrame(bool show) {
    // The marks are made on first use, even when `show` is false. They are stored only after all
    // four exist, so a non-null first entry means that all are there.
    if (!m_selectedFrame[0]) {
        eng::Sprite* marks[4];
        for (eng::Sprite*& mark : marks) {
            mark = eng::Sprite::create(kFrameFile);
            if (!mark) return;  // the texture cache named the missing file
        }
        for (int i = 0; i < 4; ++i) {
            // The picture is used unflipped for the top left; flipping gives top right (x), bottom
            // right (both) and bottom left (y), the order resetSelectedFramePos relies on.
            marks[i]->setFlipX(i == 1 || i == 2);
            marks[i]->setFlipY(i == 2 || i == 3);
            // Keeps the marks alive when the node's children are cleared, so they can be added
            // again below.
            marks[i]->retain();
            m_selectedFrame[i] = marks[i];
        }
    }
    eng::Node* node = nodeInstance();
    for (eng::Sprite* mark : m_selectedFrame) {
        // Game code may have cleared the node's children since.
        if (mark->getParent() != node) {
            mark->removeFromParent();
            node->addChild(mark);
        }
        mark->setVisible(show);
    }
    // Placed anew on each call, as the node's content rectangle may have changed since the last
    // one.
    resetSelectedFramePos();
}

void TQBase::resetSelectedFramePos() {
    if (!m_selectedFrame[0]) return;
    eng::Rect rect = getContentRectNotTransform();
    // Top-left, top-right, bottom-right, bottom-left, each mark's outer corner on the node's corner.
    const eng::Vec2 corners[4] = {{rect.getMinX(), rect.getMaxY()},
                                  {rect.getMaxX(), rect.getMaxY()},
                                  {rect.getMaxX(), rect.getMinY()},
                                  {rect.getMinX(), rect.getMinY()}};
    // For a rectangle from (0, 0) to (100, 40), the second mark has its top right anchor at (100,
    // 40) and so lies inside the node.
    const eng::Vec2 anchors[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};
    for (int i = 0; i < 4; ++i) {
        m_selectedFrame[i]->setAnchorPoint(anchors[i]);
        m_selectedFrame[i]->setPosition(corners[i]);
    }
}

// --- Copies and conversions ----------------------------------------------------------------------

void TQBase::copyProperties(TQBase* from, TQBase* to, bool withEvents) {
    // Copies settings between existing nodes and creates nothing; children are not copied. Without
    // `withEvents` the copy keeps its own handlers, movement and effect settings.
    if (!from || !to) return;
    eng::Node* source = from->nodeInstance();
    eng::Node* copy = to->nodeInstance();
    copy->setScaleX(source->getScaleX());
    copy->setScaleY(source->getScaleY());
    copy->setRotation(source->getRotation());
    copy->setAnchorPoint(source->getAnchorPoint());
    copy->setPosition(source->getPosition());
    copy->setVisible(source->isVisible());
    if (withEvents) {
        to->m_target = from->m_target;
        // Every handler but touch-cancelled travels with the events.
        eng::SEL_CallFuncND cancelled = to->m_handlers.touchCancelled;
        to->m_handlers = from->m_handlers;
        to->m_handlers.touchCancelled = cancelled;
        to->moveAble = from->moveAble;
        to->moveAbleX = from->moveAbleX;
        to->moveAbleY = from->moveAbleY;
        to->clickAble = from->clickAble;
        to->touchPriority = from->touchPriority;
        to->touchSwallowsTouches = from->touchSwallowsTouches;
        to->clickEffect = from->clickEffect;
        to->moveEffect = from->moveEffect;
        to->colorEffect = from->colorEffect;
        to->effectColor = from->effectColor;
        to->opacityEffect = from->opacityEffect;
        to->effectOpacity = from->effectOpacity;
        to->scaleAble = from->scaleAble;
        to->minScale = from->minScale;
        to->maxScale = from->maxScale;
        to->rotateAble = from->rotateAble;
    }
    // Without a custom rectangle in the source, one already set on the copy stays.
    if (from->m_hasCustomTouchRect)
        to->setCustomizeTouchRect(from->m_customTouchRect, from->m_customTouchRectInNodeSpace);
    to->toggleSelectAble = from->toggleSelectAble;
    to->singleSelection = from->singleSelection;
    to->selectedFrameEnabled = from->selectedFrameEnabled;
    to->m_selectedSuffix = from->m_selectedSuffix;
    to->m_selectedFile = from->m_selectedFile;
    to->m_selectedAsync = from->m_selectedAsync;
    // Must follow the effect, suffix and selection fields, since setIsSelected acts on them at
    // once. It also fires the copy's selected handler, and with single selection a selected source
    // passes its selection on to the copy.
    to->setIsSelected(from->m_isSelected);
    to->m_enabled = from->m_enabled;
    to->m_userData2 = from->m_userData2;
    to->m_invisibleTouchAble = from->m_invisibleTouchAble;
    to->m_relativeMove = from->m_relativeMove;
    to->m_userTag = from->m_userTag;
}

TQBase* TQBase::convertToTQBase(eng::Node* node) {
    // Goes through the concrete classes, so a TQBase on another kind of node gives null. A null
    // node does too, because dynamic_cast of null is null.
    if (auto* sprite = dynamic_cast<TQSprite*>(node)) return sprite;
    if (auto* layer = dynamic_cast<TQLayer*>(node)) return layer;
    return nullptr;
}

int TQBase::nodeTQInstanceType(eng::Node* node) {
    // Same order of tests as convertToTQBase: 1 for a sprite, 2 for a layer, -1 for anything else,
    // null included.
    if (dynamic_cast<TQSprite*>(node)) return 1;
    if (dynamic_cast<TQLayer*>(node)) return 2;
    return -1;
}
