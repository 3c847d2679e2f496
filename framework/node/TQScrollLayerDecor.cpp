// What a strip shows besides its items: previous / next buttons, a background and the page trackbar.

#include <cmath>

#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerGradient.h"
#include "framework/node/TQScrollLayer.h"
#include "framework/node/TQSprite.h"
#include "framework/node/TQTrackBar.h"

namespace {

// Surrounds the scrolling strip with nodes that help the user find their way. The two buttons hang
// in another parent, so they stay put while the strip moves, whereas the background is a child of
// the layer and travels with the items. Buttons, background and trackbar are each held by a
// reference of the strip's own, and replacing one gives the old reference back. After a free
// release the motion code passes in the resting position, which decides the buttons to show.
constexpr const char* kTag = "TQScrollLayer";
constexpr int kButtonZOrder = 9999;
constexpr int kBackgroundZOrder = -1000;
constexpr int kGradientZOrder = -999999;
// Units within which the strip counts as standing at an end.
constexpr float kAtEnd = 0.5f;

}  // namespace

// --- Scroll buttons
// -----------------------------------------------------------------------------------------

void TQScrollLayer::showScrollButton(const std::string& prevFile, const std::string& nextFile, float scale,
                                     const std::string& soundKey, eng::Node* parent, float prevX, float prevY,
                                     float nextX, float nextY, eng::Ref* target,
                                     eng::SEL_CallFuncND selector) {
    // Old buttons go before anything can fail, so a call that returns early leaves the strip with
    // none.
    removeScrollButton();
    eng::Node* holder = parent ? parent : getParent();
    if (!holder) {
        ENG_LOGE(kTag, "showScrollButton: no parent for the buttons (%s)", getName().c_str());
        return;
    }
    TQSprite* prev = TQSprite::create(prevFile);
    TQSprite* next = TQSprite::create(nextFile);
    if (!prev || !next) return;  // the texture cache has named the missing picture
    if (target) m_handlerTarget = target;
    m_onScrollButtonClick = selector;
    m_buttonSoundKey = soundKey;

    const eng::Rect& r = m_scrollRect;
    auto setUp = [&](TQSprite* button, int tag, float x, float y, bool first) {
        button->setScale(scale);
        button->setTag(tag);
        // Both start hidden; updateScrollButtons reveals whichever has somewhere to go.
        button->setVisible(false);
        button->touchPriority = touchPriority - 2;
        button->touchSwallowsTouches = true;
        // Paging is read once, here: without it and without a selector the button gets no handler,
        // and a sound key alone does not make it react.
        if (pagingEnabled || selector)
            button->setOnClick(this, callfuncND_selector(TQScrollLayer::onScrollButtonClick));
        // Only the pair (0, 0) asks for automatic placing; a single zero is an ordinary
        // coordinate. In a row whose rect spans x 100 to 500, buttons 40 wide are centred at 120
        // and 480.
        if (x == 0.f && y == 0.f) {
            // At the window's edge on its side, centred across the strip.
            const eng::Size size = button->getContentScaleSize();
            if (isHScrollbox()) {
                x = first ? r.getMinX() + size.width * 0.5f : r.getMaxX() - size.width * 0.5f;
                y = r.getMidY();
            } else {
                x = r.getMidX();
                y = first ? r.getMaxY() - size.height * 0.5f : r.getMinY() + size.height * 0.5f;
            }
        }
        button->setPosition(x, y);
        holder->addChild(button, kButtonZOrder);
        // This reference keeps the pointer valid even if the holder drops its children;
        // releaseScrollButtons returns it.
        button->retain();
    };
    setUp(prev, kPrevButtonTag, prevX, prevY, true);
    setUp(next, kNextButtonTag, nextX, nextY, false);
    m_prevButton = prev;
    m_nextButton = next;
}

void TQScrollLayer::removeScrollButton() {
    releaseScrollButtons(true);
}

// Without detach the buttons stay in their parent, hidden and with no handler. Empty slots are
// skipped, so repeated calls do no harm.
void TQScrollLayer::releaseScrollButtons(bool detach) {
    for (TQSprite** slot : {&m_prevButton, &m_nextButton}) {
        TQSprite* button = *slot;
        if (!button) continue;
        // Buttons left in their parent must not call back into a strip that is gone.
        button->setOnClick(nullptr, nullptr);
        button->setVisible(false);
        if (detach) button->removeFromParent();
        button->release();
        *slot = nullptr;
    }
}

void TQScrollLayer::setScrollButtonVisible(bool visible) {
    // The flag is kept because updateScrollPosition consults it before refreshing the buttons
    // after a free release.
    m_scrollButtonVisible = visible;
    if (visible) {
        updateScrollButtons(getScrollPosition());
        return;
    }
    if (m_prevButton) m_prevButton->setVisible(false);
    if (m_nextButton) m_nextButton->setVisible(false);
}

// Takes the position as an argument because a release knows where the strip will rest before the
// motion gets there. It does not check m_scrollButtonVisible; callers must.
void TQScrollLayer::updateScrollButtons(float position) {
    if (!m_prevButton || !m_nextButton) return;
    // With scrolling off pages wrap round, so neither direction has an end.
    if (!m_scrollEnabled) {
        m_prevButton->setVisible(true);
        m_nextButton->setVisible(true);
        return;
    }
    // With the start at 100, a strip at 100.4 hides the previous button and one at 101 shows it.
    m_prevButton->setVisible(std::fabs(position - startPosition()) > kAtEnd);
    m_nextButton->setVisible(std::fabs(position - endPosition()) > kAtEnd);
}

void TQScrollLayer::onScrollButtonClick(eng::Node* node, void* touch) {
    if (pagingEnabled) {
        if (node->getTag() == kPrevButtonTag) {
            showPrevPage();
        } else {
            showNextPage();
        }
    }
    if (!m_buttonSoundKey.empty()) TQUtils::playEffect(m_buttonSoundKey);
    // The handler comes last, so nothing here reads the strip's state after it has run.
    if (m_handlerTarget && m_onScrollButtonClick) (m_handlerTarget->*m_onScrollButtonClick)(node, touch);
}

// --- Background
// ------------------------------------------------------------------------------------------------

void TQScrollLayer::setBackground(TQBase* node, float x, float y) {
    if (!node) {
        ENG_LOGE(kTag, "setBackground: no node (%s)", getName().c_str());
        return;
    }
    node->nodeInstance()->setPosition(x, y);
    replaceBackground(node->nodeInstance(), kBackgroundZOrder);
}

void TQScrollLayer::setBackgroundColor(const eng::Color4B& color) {
    // Equal colours at both ends give a flat fill, whatever the direction.
    setBackgroundGradientColor(color, color, {0.f, -1.f});
}

void TQScrollLayer::setBackgroundGradientColor(const eng::Color4B& start, const eng::Color4B& end,
                                               const eng::Vec2& direction) {
    eng::LayerGradient* gradient = eng::LayerGradient::create(start, end, direction);
    if (!gradient) return;
    // The content seen from the start position, with a window more on every side, then carried to
    // where the strip stands now and into the layer's own space.
    const eng::Rect& r = m_scrollRect;
    const float w = r.size.width;
    const float h = r.size.height;
    // For a 400 x 300 window at the origin and a row 1000 long, this gives origin (-400, -300) and
    // size 1800 x 900. A column hangs down from the window's top, so its lower edge is found by
    // subtracting the strip height.
    eng::Rect area = isHScrollbox()
                         ? eng::Rect(r.getMinX() - w, r.getMinY() - h, m_stripSize.width + 2.f * w, 3.f * h)
                         : eng::Rect(r.getMinX() - w, r.getMaxY() - m_stripSize.height - h, 3.f * w,
                                     m_stripSize.height + 2.f * h);
    // A row scrolled 200 units to the left shifts the area by -200 as well. Size and position are
    // taken as they stand now, so the strip should be filled first.
    area.origin = area.origin + withAlong(eng::Vec2(), getScrollPosition() - startPosition());
    area = parentToNodeTransform().apply(area);
    gradient->changeWidthAndHeight(area.size.width, area.size.height);
    gradient->setPosition(area.origin);
    replaceBackground(gradient, kGradientZOrder);
}

void TQScrollLayer::replaceBackground(eng::Node* node, int zOrder) {
    // Retained before the old one is dropped, because the same node may be passed again and could
    // otherwise be destroyed in between.
    node->retain();
    dropBackground();
    m_background = node;
    if (node->getParent()) node->removeFromParent();
    addChild(node, zOrder);
}

void TQScrollLayer::dropBackground() {
    if (!m_background) return;
    // A background since moved to another parent is left there; only the strip's reference is
    // given up.
    if (m_background->getParent() == this) m_background->removeFromParent();
    m_background->release();
    m_background = nullptr;
}

// --- Trackbar
// ----------------------------------------------------------------------------------------------------

void TQScrollLayer::setPageChangedTrackbar(TQTrackBar* trackbar) {
    // A null bar just lets go of the previous one, whose look is left as it was.
    eng::assignRetained(m_trackbar, trackbar);
    if (!trackbar) return;
    // The count is set first so that the selected index refers to the current number of pages.
    trackbar->setCount(m_pageCount);
    trackbar->setSelectIndex(getCurrentPage());
    trackbar->setVisible(m_pageCount > 1);
}
