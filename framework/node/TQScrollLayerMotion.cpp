// The strip under the finger: catching it, the rubber band beyond the ends, and what a release does
// (turn the page, glide after a flick, or return into range).

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "framework/node/TQScrollLayer.h"

namespace {

// Units of the finger's travel that turn a page.
constexpr float kPageTurnDistance = 100.f;
// A release this quick (ms) after at least this much travel is a flick.
constexpr int64_t kFlickMaxMillis = 300;
constexpr float kFlickMinDistance = 30.f;
// The glide of a flick is its travel times (this / its milliseconds), in whole steps.
constexpr int64_t kFlickBoostMillis = 200;
constexpr float kGlideDuration = 0.3f;      // s
constexpr float kOvershoot = 50.f;          // units past an end before settling there
constexpr float kOvershootDuration = 0.1f;  // s
constexpr float kReturnDuration = 0.2f;     // s, a slow release outside the range
constexpr float kEaseRate = 2.f;
// Beyond an end the strip follows the finger at kRubberBand / (distance beyond + kRubberBand).
constexpr float kRubberBand = 50.f;

}  // namespace

// --- Under the finger -------------------------------------------------------------------------------------

eng::Vec2 TQScrollLayer::fingerInParent(eng::Touch* touch) const {
    const eng::Node* parent = getParent();
    return parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool TQScrollLayer::containsTouchLocation(eng::Touch* touch) {
    if (!hasCustomizeTouchRect()) return TQLayer::containsTouchLocation(touch);
    // The touch rect stays put in the parent's space while the strip moves under it.
    return getCustomizeTouchRect().containsPoint(fingerInParent(touch));
}

void TQScrollLayer::doEventTouchAble(eng::Touch* touch) {
    stopAllActions();  // a finger catches a gliding strip
    m_lastTouchPoint = fingerInParent(touch);
    TQLayer::doEventTouchAble(touch);
}

void TQScrollLayer::touchMoved(eng::Touch* touch) {
    TQLayer::touchMoved(touch);
    if (touch) m_lastTouchPoint = fingerInParent(touch);
}

bool TQScrollLayer::doEventWillMoveTo(TQTouchEvent* event) {
    if (!m_limitScroll && event->touch) {
        // Step by step from where the strip is, so leaving the band beyond an end does not jump.
        const float delta = along(fingerInParent(event->touch) - m_lastTouchPoint);
        const float current = getScrollPosition();
        const float beyond = std::max({getMinPosition() - current, current - getMaxPosition(), 0.f});
        const float target = current + delta * kRubberBand / (beyond + kRubberBand);
        (isHScrollbox() ? event->x : event->y) = target;
    }
    return TQLayer::doEventWillMoveTo(event);
}

void TQScrollLayer::doEventMoveEnded(TQTouchEvent* event) {
    if (isEnabled() && !m_paused) {
        updateScrollPosition(isHScrollbox() ? event->worldOffsetX : event->worldOffsetY, event->duration);
    }
    TQLayer::doEventMoveEnded(event);
}

// --- The release ------------------------------------------------------------------------------------------

void TQScrollLayer::updateScrollPosition(float distance, int64_t durationMs) {
    if (!m_scrollEnabled) return;
    if (pagingEnabled) {
        // Along the strip a row moves left and a column up to show its next page.
        const float forward = isHScrollbox() ? -distance : distance;
        const int step = forward > kPageTurnDistance ? 1 : forward < -kPageTurnDistance ? -1 : 0;
        showPage(m_currentPage + step, true, true);
        return;
    }
    const bool isFlick = durationMs < kFlickMaxMillis && std::fabs(distance) > kFlickMinDistance;
    const float final = isFlick ? flick(distance, durationMs) : settle();
    if (m_lazyLoad) lazyLoadPage(getPageFromPosition(final), true);
    if (m_scrollButtonVisible) updateScrollButtons(final);
}

float TQScrollLayer::flick(float distance, int64_t durationMs) {
    // A release within the millisecond of the touch counts as one millisecond, not as a division by zero.
    const int64_t boost = kFlickBoostMillis / std::max<int64_t>(durationMs, 1);
    const eng::Size screen = eng::Director::getInstance()->getWinSize();
    const float screenLength = along(eng::Vec2(screen.width, screen.height));
    const float min = getMinPosition();
    const float max = getMaxPosition();
    const float target = std::clamp(getScrollPosition() + distance * static_cast<float>(boost),
                                    min - screenLength, max + screenLength);
    if (target >= min && target <= max) {
        runScroll({eng::EaseOut::create(moveTo(kGlideDuration, target), kEaseRate)});
        return target;
    }
    const float end = target < min ? min : max;
    const float past = target < min ? end - kOvershoot : end + kOvershoot;
    eng::FiniteTimeAction* overshoot = m_limitScroll
                                           ? static_cast<eng::FiniteTimeAction*>(eng::DelayTime::create(0.f))
                                           : eng::EaseIn::create(moveTo(kOvershootDuration, past), kEaseRate);
    runScroll({overshoot, eng::EaseOut::create(moveTo(kGlideDuration, end), kEaseRate)});
    return end;
}

float TQScrollLayer::settle() {
    const float current = getScrollPosition();
    const float end = std::clamp(current, getMinPosition(), getMaxPosition());
    if (end == current) {
        doEventScrollStoped(this);
    } else {
        runScroll({eng::EaseBounce::create(moveTo(kReturnDuration, end))});
    }
    return end;
}

eng::FiniteTimeAction* TQScrollLayer::moveTo(float duration, float position) const {
    return eng::MoveTo::create(duration, withAlong(getPosition(), position));
}

void TQScrollLayer::runScroll(const std::vector<eng::FiniteTimeAction*>& steps) {
    stopActionByTag(kScrollActionTag);
    std::vector<eng::FiniteTimeAction*> all(steps);
    all.push_back(eng::CallFunc::create([this] { doEventScrollStoped(this); }));
    eng::Action* scroll = eng::Sequence::create(all);
    scroll->setTag(kScrollActionTag);
    runAction(scroll);
}
