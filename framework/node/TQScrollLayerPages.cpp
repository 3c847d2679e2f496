// Positions along the strip, pages, showing a page and lazy loading around it.

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "framework/node/TQScrollLayer.h"
#include "framework/node/TQTrackBar.h"

namespace {

constexpr float kPageDuration = 0.3f;  // s
// Positions reached by actions may miss a page boundary by a rounding error.
constexpr float kPageEpsilon = 1e-3f;

}  // namespace

// --- Positions ------------------------------------------------------------------------------------------

eng::Vec2 TQScrollLayer::withAlong(const eng::Vec2& point, float value) const {
    return isHScrollbox() ? eng::Vec2(value, point.y) : eng::Vec2(point.x, value);
}

float TQScrollLayer::startPosition() const {
    return along(m_contentOrigin);
}

float TQScrollLayer::endPosition() const {
    const float start = startPosition();
    const float travel = contentLength() - windowLength();
    // A strip shorter than its window never leaves the start.
    return isHScrollbox() ? std::min(start, start - travel) : std::max(start, start + travel);
}

float TQScrollLayer::getMinPosition() const {
    return std::min(startPosition(), endPosition());
}

float TQScrollLayer::getMaxPosition() const {
    return std::max(startPosition(), endPosition());
}

float TQScrollLayer::offsetOf(float position) const {
    return isHScrollbox() ? startPosition() - position : position - startPosition();
}

float TQScrollLayer::positionAtOffset(float offset) const {
    return isHScrollbox() ? startPosition() - offset : startPosition() + offset;
}

// --- Pages ------------------------------------------------------------------------------------------------

int TQScrollLayer::getPageFromPosition(float position) const {
    const float window = windowLength();
    if (window <= 0.f || m_pageCount <= 0) return 0;
    const int page = static_cast<int>(std::floor(offsetOf(position) / window + kPageEpsilon));
    return std::clamp(page, 0, m_pageCount - 1);
}

bool TQScrollLayer::getPageItems(int page, int& first, int& last, float& pagePosition) const {
    first = last = -1;
    pagePosition = startPosition();
    if (m_items.empty()) return false;
    const bool horizontal = isHScrollbox();
    const float window = windowLength();
    float total = 0.f;  // extents and spacing up to and including the item
    float sum = 0.f;    // extents alone
    float firstOffset = 0.f;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const float extent = m_items[i]->getExtent(horizontal);
        const float before = total;
        total += extent + m_spacing;
        sum += extent;
        // The page begins with the first item lying more than half on it.
        if (first < 0 && sum - window * static_cast<float>(page) > extent * 0.5f) {
            first = static_cast<int>(i);
            firstOffset = before;
        }
        if (first >= 0 && total >= window * static_cast<float>(page + 1) - 1.f) {
            last = static_cast<int>(i);
            break;
        }
    }
    const int lastIndex = getItemCount() - 1;
    if (first < 0) {
        first = lastIndex;
        firstOffset = total - m_items.back()->getExtent(horizontal) - m_spacing;
    }
    if (last < 0) last = lastIndex;
    // Not clamped into the scroll range: a short last page starts at its own first item (with
    // space behind the strip's end), so no item shows on two pages.
    pagePosition = positionAtOffset(firstOffset);
    return true;
}

int TQScrollLayer::getCurrentPage() const {
    return pagingEnabled ? m_currentPage : getPageFromPosition(getScrollPosition());
}

int TQScrollLayer::getCurrentPageFirstItem() const {
    int first, last;
    float position;
    getPageItems(getCurrentPage(), first, last, position);
    return first;
}

// --- Showing pages
// ------------------------------------------------------------------------------------------

void TQScrollLayer::showPage(int page, bool async, bool animate) {
    const int lastPage = std::max(0, m_pageCount - 1);
    // Stepping off either end stops there while scrolling, and wraps round when scrolling is off.
    if (page < 0) page = m_scrollEnabled ? 0 : lastPage;
    if (page > lastPage) page = m_scrollEnabled ? lastPage : 0;
    m_currentPage = page;
    int first, last;
    float position;
    getPageItems(page, first, last, position);
    if (m_lazyLoad) lazyLoadPage(page, async);

    if (m_scrollEnabled && animate) {
        runScroll({eng::EaseBounce::create(moveTo(kPageDuration, position))});
    } else {
        stopActionByTag(kScrollActionTag);
        setPosition(withAlong(getPosition(), position));
        doEventScrollStoped(this);
    }
    if (m_scrollButtonVisible) updateScrollButtons(position);
    if (page != m_previousPage) {
        if (m_trackbar) m_trackbar->setSelectIndex(page);
        if (m_handlerTarget && m_onPageChange) (m_handlerTarget->*m_onPageChange)(this, page, m_previousPage);
    }
    m_previousPage = m_currentPage;
    m_firstPageLoaded = true;
}

void TQScrollLayer::showPrevPage() {
    showPage(getCurrentPage() - 1, true, true);
}

void TQScrollLayer::showNextPage() {
    showPage(getCurrentPage() + 1, true, true);
}

void TQScrollLayer::showCurrPage(bool animate) {
    showPage(getCurrentPage(), true, animate);
}

void TQScrollLayer::showLast(bool async, bool animate) {
    if (pagingEnabled) {
        showPage(m_pageCount - 1, async, animate);
        return;
    }
    stopActionByTag(kScrollActionTag);
    setPosition(withAlong(getPosition(), endPosition()));
    updateScrollPosition(0.f, 0);
}

void TQScrollLayer::showPageAndHideOther(int page) {
    showPage(page, false, false);
    int first, last;
    float position;
    getPageItems(m_currentPage, first, last, position);
    for (int i = 0; i < getItemCount(); ++i)
        m_items[static_cast<size_t>(i)]->getContentNode()->setVisible(i >= first && i <= last);
}

void TQScrollLayer::loadFirstPageOnce(bool async, bool animate) {
    if (!m_firstPageLoaded) showPage(m_currentPage, async, animate);
}

void TQScrollLayer::lazyLoadPage(int page, bool async) {
    if (m_items.empty()) return;
    int from, to, unused;
    float position;
    getPageItems(page > 0 ? page - 1 : page, from, unused, position);
    getPageItems(page < m_pageCount - 1 ? page + 1 : page, unused, to, position);
    for (int i = 0; i < getItemCount(); ++i) {
        TQScrollItem* item = m_items[static_cast<size_t>(i)];
        const bool near = i >= from && i <= to;
        // Items further away stay loaded, only hidden: scrolling back costs nothing.
        if (near) item->getContent()->loadSpriteTexture(async);
        item->getContentNode()->setVisible(near);
    }
}
