/*
 * Wraps a content node in a layer that darkens the window behind it and claims the touches that
 * miss the content. Opening and closing each start two independent things: a scheduled timer that
 * steps the mask's opacity, and actions that scale the content and later hide or remove the layer.
 * The content's enabled flag says whether the dialog is open, while the layer's own visibility
 * lasts until the closing animation is over. The two therefore differ for a moment after close,
 * and show and close each test the one that suits them.
 */
#include "uikit/ZVModalDialog.h"

#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

constexpr float kFadeTimerInterval = 0.01f;  // s
// A full fade to 150 takes 150 / 300 = 0.5 s in either direction.
constexpr float kMaskOpacityPerSecond = 300.f;
// The timer is handed a float frame time near 1/60 s: 300 x dt lands a hair off 5 either way, and
// dropping the fraction must not turn that into a step of 4 or 6.
constexpr float kOpacityEpsilon = 1e-3f;
// Has to outlast the mask's 0.5 s fade and the longer content animation, also 0.5 s, or the dialog
// would vanish halfway through them.
constexpr float kHideAfterClose = 0.6f;    // s
constexpr float kRemoveAfterClose = 0.7f;  // s

}  // namespace

ZVModalDialog* ZVModalDialog::create(TQBase* content) {
    return eng::initOrDrop(new ZVModalDialog(), [content](ZVModalDialog& d) { return d.init(content); });
}

bool ZVModalDialog::init(TQBase* content) {
    if (!content) {
        ENG_LOGW("ZVModalDialog", "no content to show (null)");
        return false;
    }
    if (!TQLayer::init()) return false;
    setVisible(false);
    clickAble = true;
    noClickMoveEffect();
    touchPriority = kTouchPriority;
    touchSwallowsTouches = true;

    m_mask = eng::LayerColor::create(eng::Color4B{0, 0, 0, 0});
    if (!m_mask) return false;
    addChild(m_mask);

    m_content = content;
    eng::Node* node = content->nodeInstance();
    // The animations scale relative to this value, so the content needs its final scale before it
    // is wrapped; a scale set later is overwritten by the next show.
    m_contentScale = node->getScale();
    content->clickAble = true;
    content->noClickMoveEffect();
    content->touchSwallowsTouches = true;
    // Replaces whatever priority the content had. An owner that wants another one sets it after
    // create, as ZVPlayerSurvey does.
    content->touchPriority = kContentTouchPriority;
    // Disabled until show, which is also what makes isShowing answer false for a new dialog.
    content->setEnabled(false, true);
    // The back animation fades the content as a whole.
    node->setCascadeOpacityEnabled(true);
    addChild(node);
    return true;
}

bool ZVModalDialog::isShowing() const {
    return m_content && m_content->isEnabled();
}

// --- Showing and closing -------------------------------------------------------------------------

void ZVModalDialog::show(int type) {
    // A closing dialog stays visible for 0.6 s, so a show within that time does nothing.
    if (isVisible()) return;
    m_animationType = type;
    // Hidden until doShowAnimation has set the starting scale; a subclass that replaces that
    // method has to make the content visible itself.
    m_content->nodeInstance()->setVisible(false);
    m_content->setEnabled(true, true);
    setVisible(true);
    coverWindowWithMask();
    // Both timers stop before one starts, so a fade in and a fade out never pull the mask against
    // each other.
    stopFadeTimer();
    schedule(schedule_selector(ZVModalDialog::onFadeIn), kFadeTimerInterval);
    doShowAnimation(type);
}

void ZVModalDialog::close(bool remove) {
    if (!isShowing()) return;
    // isShowing turns false at once, so a second close during the animation returns early and does
    // not restart the timers.
    m_content->setEnabled(false, true);
    stopAllActions();
    runAction(eng::Sequence::create({eng::DelayTime::create(kHideAfterClose), eng::Hide::create()}));
    if (remove) {
        runAction(
            eng::Sequence::create({eng::DelayTime::create(kRemoveAfterClose), eng::RemoveSelf::create()}));
    }
    stopFadeTimer();
    schedule(schedule_selector(ZVModalDialog::onFadeOut), kFadeTimerInterval);
    doCloseAnimation(m_animationType);
}

void ZVModalDialog::coverWindowWithMask() {
    // Measured in the mask's parent, so showing again does not shift the mask by its own position.
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // Under a parent scaled by 2, a 960 x 640 window becomes a mask of 480 x 320 local units.
    const eng::Rect cover = worldToNodeTransform().apply(eng::Rect(0, 0, window.width, window.height));
    m_mask->setContentSize(cover.size);
    m_mask->setPosition(cover.origin);
}

void ZVModalDialog::doShowAnimation(int type) {
    eng::Node* node = m_content->nodeInstance();
    const float s = m_contentScale;
    // The last close may have left the content transparent, shrunken and hidden, so each of these
    // is reset before the new animation starts.
    node->stopAllActions();
    node->setOpacity(255);
    node->setScale(0.5f * s);
    node->setVisible(true);
    if (type == ZVModalDialogAnimationTypeBounce) {
        node->runAction(
            eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f * s), eng::ScaleTo::create(0.1f, 0.8f * s),
                                   eng::ScaleTo::create(0.1f, s)}));
    } else if (type == ZVModalDialogAnimationTypeBack) {
        node->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, s)));
    } else {
        node->setScale(s);
    }
}

void ZVModalDialog::doCloseAnimation(int type) {
    eng::Node* node = m_content->nodeInstance();
    const float s = m_contentScale;
    node->stopAllActions();
    if (type == ZVModalDialogAnimationTypeBack) {
        node->runAction(eng::Sequence::create(
            {eng::Spawn::create(
                 {eng::FadeOut::create(0.5f), eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.5f))}),
             eng::Hide::create()}));
    } else {
        node->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.3f * s),
                                               eng::ScaleTo::create(0.2f, 0.1f * s), eng::Hide::create()}));
    }
}

// --- Mask timers -----------------------------------------------------------------------------------

void ZVModalDialog::stopFadeTimer() {
    unschedule(schedule_selector(ZVModalDialog::onFadeIn));
    unschedule(schedule_selector(ZVModalDialog::onFadeOut));
}

void ZVModalDialog::onFadeIn(float dt) {
    // The sum stays an int until it is clamped: a stalled frame of 1 s would give 300, which a
    // uint8_t would wrap to 44.
    int opacity = static_cast<int>(m_mask->getOpacity() + kMaskOpacityPerSecond * dt + kOpacityEpsilon);
    if (opacity >= kMaskOpacity) {
        stopFadeTimer();
        opacity = kMaskOpacity;
    }
    m_mask->setOpacity(static_cast<uint8_t>(opacity));
}

void ZVModalDialog::onFadeOut(float dt) {
    // Can fall below zero, for example 3 - 5, so it is clamped before the cast to an unsigned
    // byte.
    int opacity = static_cast<int>(m_mask->getOpacity() - kMaskOpacityPerSecond * dt + kOpacityEpsilon);
    if (opacity <= 0) {
        stopFadeTimer();
        opacity = 0;
    }
    m_mask->setOpacity(static_cast<uint8_t>(opacity));
}

// --- Touches ----------------------------------------------------------------------------------------

// Everywhere but the content, which answers its own touches.
bool ZVModalDialog::containsTouchLocation(eng::Touch* touch) {
    return touch && !m_content->containsTouchLocation(touch);
}

bool ZVModalDialog::touchBegan(eng::Touch* touch) {
    // Refusing a touch on the content lets it travel on to the content's own handlers.
    if (!touch || !isVisible() || !isEnabled() || !containsTouchLocation(touch)) return false;
    // Claimed either way so nothing behind the dialog sees it; only a first finger may click.
    if (TQBase::touchBegan(touch)) m_clickTouchId = touch->getID();
    return true;
}

bool ZVModalDialog::isClickTouch(eng::Touch* touch) const {
    return touch && touch->getID() == m_clickTouchId;
}

void ZVModalDialog::touchMoved(eng::Touch* touch) {
    if (isClickTouch(touch)) TQBase::touchMoved(touch);
}

void ZVModalDialog::touchEnded(eng::Touch* touch) {
    if (!isClickTouch(touch)) return;
    // Forgotten first, so nothing the base class sets off while ending the touch still finds a
    // click in progress.
    m_clickTouchId = -1;
    TQBase::touchEnded(touch);
}

void ZVModalDialog::touchCancelled(eng::Touch* touch) {
    // Ends through touchEnded, which forgets the touch.
    if (isClickTouch(touch)) TQBase::touchCancelled(touch);
}

void ZVModalDialog::onExit() {
    // A dialog removed in mid-touch may not hear the end of it; a stale id could make a later
    // touch pass for the click.
    m_clickTouchId = -1;
    TQLayer::onExit();
}
