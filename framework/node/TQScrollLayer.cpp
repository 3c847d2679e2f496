// Filling a scroll layer with items, its settings and its handlers.

#include "framework/node/TQScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "framework/node/TQTrackBar.h"

namespace {

constexpr const char* kTag = "TQScrollLayer";
// A remainder beyond this share of a window makes one more page.
constexpr float kPageRemainder = 0.05f;
constexpr float kResumeDelay = 0.1f;  // s
// Half the height (row) or width (column) of the band a limited strip may be dragged in.
constexpr float kUnlimitedAcross = 10000.f;

// The node's anchor as far as it places the node: none for a node that ignores it.
eng::Vec2 placingAnchor(const eng::Node* node) {
    // Zero for such a node means that its position is its lower left corner, which layOutItem
    // needs to know to put it inside its slot.
    return node->isIgnoreAnchorPointForPosition() ? eng::Vec2{} : node->getAnchorPoint();
}

}  // namespace

// The strip itself is dragged and takes the touch for itself; clicks belong to the items, which
// are asked first and let the touch through.
TQScrollLayer::TQScrollLayer() {
    moveAble = true;
    clickAble = false;
    moveEffect = false;
    touchSwallowsTouches = true;
}

TQScrollLayer::~TQScrollLayer() {
    // Balances the one reference that each filling method takes per item.
    for (TQScrollItem* item : m_items) item->release();
    // The parent holding the buttons may be releasing its children right now: leave them in it.
    releaseScrollButtons(false);
    if (m_background) m_background->release();
    if (m_trackbar) m_trackbar->release();
}

void TQScrollLayer::setDragAxis(bool horizontal) {
    moveAbleX = horizontal;
    moveAbleY = !horizontal;
}

// --- Filling -------------------------------------------------------------------------------------------

bool TQScrollLayer::initWithItems(const std::vector<TQScrollItem*>& items, const eng::Rect& scrollRect,
                                  const eng::Rect* touchRect, bool lazyLoad, eng::Ref* target,
                                  eng::SEL_CallFuncND clickSelector, uint8_t effectOpacity,
                                  const eng::Color3B& effectColor, bool clickAble, bool itemTouchRect,
                                  bool clip, float spacing, bool dragItems) {
    // Held before the old items go: the caller may hand back getItems().
    std::vector<TQScrollItem*> incoming;
    incoming.reserve(items.size());
    for (TQScrollItem* item : items) {
        if (!item || !item->getContent()) {
            ENG_LOGW(kTag, "initWithItems: skipped an empty item (%s)", getName().c_str());
            continue;
        }
        // This reference is the one m_items holds later; the item is not retained again when it is
        // moved there.
        item->retain();
        incoming.push_back(item);
    }
    // Only now, with the new items held, may the old ones go; an item present in both lists
    // survives the change.
    clearItems();
    removeAllChildren();
    dropBackground();

    m_scrollRect = scrollRect;
    setTouchRect(touchRect ? *touchRect : scrollRect);
    m_lazyLoad = lazyLoad;
    // A null target keeps the earlier one, while the selector is replaced in either case.
    if (target) m_handlerTarget = target;
    m_onItemClick = clickSelector;
    m_dragItems = dragItems;
    m_selectedItem = -1;
    // Differs from the -1 above, so the two do not start out equal. Choosing item 3 first gives a
    // previous value of -1 and a current one of 3.
    m_preSelectedItem = -2;
    m_spacing = std::max(0.f, spacing);
    if (clip) setClipArea(m_scrollRect, true);

    const bool horizontal = isHScrollbox();
    // Starts with no length along the strip; layOutItem adds each slot. Across it, the content is
    // as large as the window.
    m_stripSize = horizontal ? eng::Size(0.f, scrollRect.size.height) : eng::Size(scrollRect.size.width, 0.f);
    // A row starts at the left edge and goes right. A column starts at the top edge and goes down,
    // towards smaller y.
    float cursor = horizontal ? scrollRect.getMinX() : scrollRect.getMaxY();
    for (TQScrollItem* item : incoming) {
        // The tag is the index the item is about to get in m_items, and onItemClick reads it back
        // as the selected item.
        item->getContentNode()->setTag(static_cast<int>(m_items.size()));
        // Kept because layOutItem moves the cursor on to the next slot, while prepareItem needs
        // the start of this one.
        const float slotStart = cursor;
        layOutItem(item, cursor);
        prepareItem(item->getContent(), clickAble, effectOpacity, effectColor, itemTouchRect, slotStart,
                    item->getExtent(horizontal));
        m_items.push_back(item);
    }
    updatePageCount();
    m_currentPage = m_previousPage = 0;
    m_firstPageLoaded = false;
    return true;
}

void TQScrollLayer::clearItems() {
    for (TQScrollItem* item : m_items) item->release();
    m_items.clear();
}

// Places one item at the cursor and moves the cursor past it. In a row with the cursor at 100, an
// extent of 80, an anchor of 0.5 and no spacing, the node goes to x = 140 and the cursor to 180.
// With a spacing of 10 the anchor becomes 0, the node goes to 100 and the cursor to 190.
void TQScrollLayer::layOutItem(TQScrollItem* item, float& cursor) {
    eng::Node* node = item->getContentNode();
    const float extent = item->getExtent(isHScrollbox());
    if (isHScrollbox()) {
        if (m_spacing > 0.f) node->setAnchorPoint({0.f, node->getAnchorPoint().y});
        const float offset = m_spacing > 0.f ? 0.f : extent * placingAnchor(node).x;
        node->setPosition(cursor + offset, node->getPositionY());
        cursor += extent + m_spacing;
        m_stripSize.width += extent + m_spacing;
    } else {
        if (m_spacing > 0.f) node->setAnchorPoint({node->getAnchorPoint().x, 1.f});
        // The cursor is the top of the slot, so the offset is the part of the extent above the
        // anchor: at 400 with extent 80 and anchor 0.5 the node goes to y = 360. A node that
        // ignores its anchor is placed by its bottom, at 320.
        const float offset = extent * (1.f - placingAnchor(node).y);
        node->setPosition(node->getPositionX(), cursor - offset);
        cursor -= extent + m_spacing;
        m_stripSize.height += extent + m_spacing;
    }
}

void TQScrollLayer::prepareItem(TQBase* content, bool itemClickAble, uint8_t itemEffectOpacity,
                                const eng::Color3B& itemEffectColor, bool itemTouchRect, float slotStart,
                                float slotLength) {
    content->clickAble = itemClickAble;
    setItemTouch(content);
    // Full opacity and white would change nothing to be seen, so this pair stands for no effect.
    if (itemEffectOpacity == 255 && itemEffectColor == eng::Color3B::WHITE) {
        content->noClickMoveEffect();
    } else {
        content->effectOpacity = itemEffectOpacity;
        content->effectColor = itemEffectColor;
    }
    if (!m_itemSelectedSuffix.empty()) {
        content->setSelectedSpriteSuffix(m_itemSelectedSuffix.c_str(), m_itemSelectedFile, false);
    }
    eng::Node* node = content->nodeInstance();
    if (itemTouchRect && content->getTQInstanceType() == 2) {
        // The slot along the strip, the touch rect across it; kept in the item's own space so it
        // scrolls with the item.
        const eng::Rect touchInLayer = parentToNodeTransform().apply(m_touchRect);
        // In a column the slot hangs down from its start: a start of 400 and a length of 80 cover
        // y from 320 to 400.
        const eng::Rect slot = isHScrollbox() ? eng::Rect(slotStart, touchInLayer.getMinY(), slotLength,
                                                          touchInLayer.size.height)
                                              : eng::Rect(touchInLayer.getMinX(), slotStart - slotLength,
                                                          touchInLayer.size.width, slotLength);
        // The conversion uses the node's position, so layOutItem must have placed it before. It
        // does not need the parent yet, which is why the item can be added further down.
        content->setCustomizeTouchRect(node->parentToNodeTransform().apply(slot), true);
    }
    if (itemClickAble) content->setOnClick(this, callfuncND_selector(TQScrollLayer::onItemClick));
    addChild2(content);
}

void TQScrollLayer::setItemTouch(TQBase* content) {
    // Asked before the strip, and leaving the touch to it so a drag that starts on an item scrolls.
    content->touchSwallowsTouches = false;
    // Copies the strip's priority as it is now, 0 giving -1; set it before filling, as a later
    // change does not reach the items.
    content->touchPriority = touchPriority - 1;
}

// Takes the TQBase children already in the layer as items and leaves them where they stand; only
// their order and extents are worked out.
bool TQScrollLayer::initWithSubNodes(bool clip) {
    std::vector<TQBase*> nodes;
    for (eng::Node* child : getChildren()) {
        TQBase* base = convertToTQBase(child);
        if (base && child != m_background) nodes.push_back(base);
    }
    const bool horizontal = isHScrollbox();
    // Child order need not follow the places on screen, so the nodes are sorted along the strip,
    // left to right or top to bottom. Nodes at the same place keep their child order.
    std::stable_sort(nodes.begin(), nodes.end(), [horizontal](TQBase* a, TQBase* b) {
        const eng::Vec2& pa = a->nodeInstance()->getPosition();
        const eng::Vec2& pb = b->nodeInstance()->getPosition();
        return horizontal ? pa.x < pb.x : pa.y > pb.y;
    });

    // Releasing the old items does not destroy the collected nodes, because the layer still holds
    // them as its children.
    clearItems();
    m_scrollRect = boundingBox();
    if (clip) setClipArea(m_scrollRect, true);
    setTouchRect(m_scrollRect);
    m_contentOrigin = getPosition();
    m_spacing = 0.f;
    m_selectedItem = -1;
    m_preSelectedItem = -2;
    // Needs the old items gone and the new scroll rectangle set, as it appends to the one and
    // reads the other.
    setSubNodeExtents(nodes);
    updatePageCount();
    m_currentPage = m_previousPage = 0;
    m_firstPageLoaded = false;
    return true;
}

// Gives each node the stretch up to the middle of the gap to its neighbour, so the extents add up
// to the whole strip. In a row at scale 1, boxes from 10 to 90 and from 110 to 190 get 0 to 100
// and 100 to 190: extents of 100 and 90, and a strip of 190.
void TQScrollLayer::setSubNodeExtents(const std::vector<TQBase*>& nodes) {
    const bool horizontal = isHScrollbox();
    const eng::Size& own = getContentSize();
    // The boxes are measured in the layer's own space but the scroll rectangle in its parent's, so
    // lengths along the strip are scaled to match.
    const float scale = horizontal ? getScaleX() : getScaleY();
    const size_t n = nodes.size();
    std::vector<eng::Rect> boxes(n);
    for (size_t i = 0; i < n; ++i) boxes[i] = nodes[i]->nodeInstance()->boundingBox();

    // A row reaches right to its largest right edge; a column down to its lowest bottom edge.
    float farEdge = horizontal ? 0.f : own.height;
    for (size_t i = 0; i < n; ++i) {
        const eng::Rect& box = boxes[i];
        float extent;
        if (horizontal) {
            const float start = i == 0 ? 0.f : (boxes[i - 1].getMaxX() + box.getMinX()) * 0.5f;
            const float end = i + 1 == n ? box.getMaxX() : (box.getMaxX() + boxes[i + 1].getMinX()) * 0.5f;
            extent = end - start;
            farEdge = std::max(farEdge, box.getMaxX());
        } else {
            const float start = i == 0 ? own.height : (boxes[i - 1].getMinY() + box.getMaxY()) * 0.5f;
            const float end = i + 1 == n ? box.getMinY() : (box.getMinY() + boxes[i + 1].getMaxY()) * 0.5f;
            extent = start - end;
            farEdge = std::min(farEdge, box.getMinY());
        }
        nodes[i]->nodeInstance()->setTag(static_cast<int>(i));
        // Only the touch settings are changed; unlike in prepareItem, click handlers and effects
        // stay as the nodes have them.
        setItemTouch(nodes[i]);
        TQScrollItem* item = horizontal ? TQScrollItem::create(nodes[i], extent * scale, own.height)
                                        : TQScrollItem::create(nodes[i], own.width, extent * scale);
        item->retain();
        m_items.push_back(item);
    }
    // A column is measured from its top down to the lowest edge. At scale 1 and a height of 400, a
    // lowest edge at -200 gives a length of 600.
    m_stripSize = horizontal ? eng::Size(farEdge * scale, m_scrollRect.size.height)
                             : eng::Size(m_scrollRect.size.width, m_scrollRect.size.height - farEdge * scale);
}

void TQScrollLayer::updatePageCount() {
    const float window = windowLength();
    // Also keeps the division below from meeting a window of zero. A layer without items is normal
    // and is not logged.
    if (m_items.empty() || window <= 0.f) {
        if (!m_items.empty()) ENG_LOGW(kTag, "no pages: the scroll rect is empty (%s)", getName().c_str());
        m_pageCount = 0;
        return;
    }
    const float length = contentLength();
    const float whole = std::floor(length / window);
    // With a window of 100, a length of 304 gives 3 pages and one of 306 gives 4.
    m_pageCount = static_cast<int>(whole) + (length - whole * window > kPageRemainder * window ? 1 : 0);
}

TQScrollItem* TQScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? m_items[static_cast<size_t>(index)] : nullptr;
}

void TQScrollLayer::refreshScrollContent() {
    float length = 0.f;
    // Counts one spacing after each item, the last included, just as layOutItem does: three items
    // of 80 with a spacing of 10 make 270.
    for (TQScrollItem* item : m_items) length += item->getExtent(isHScrollbox()) + m_spacing;
    setScrollContentLength(length);
    updateScrollPosition(0.f, 0);
}

void TQScrollLayer::setScrollContentLength(float length) {
    if (isHScrollbox()) {
        m_stripSize.width = length;
    } else {
        m_stripSize.height = length;
    }
    updatePageCount();
}

// --- Configuration ---------------------------------------------------------------------------------------

void TQScrollLayer::setScrollRect(const eng::Rect& rect) {
    m_scrollRect = rect;
    // Across the strip the content is as wide as the window.
    if (isHScrollbox()) {
        m_stripSize.height = rect.size.height;
    } else {
        m_stripSize.width = rect.size.width;
    }
    // Switches clipping on even if the strip was filled without it. The touch rectangle is left
    // alone and has its own setter.
    setClipArea(rect, true);
    updatePageCount();
    updateScrollPosition(0.f, 0);
}

void TQScrollLayer::setTouchRect(const eng::Rect& rect) {
    // Kept here as well, in the parent's space, because onItemClick checks the finger against it.
    m_touchRect = rect;
    setCustomizeTouchRect(rect, false);
}

void TQScrollLayer::setLimitScroll(bool limit, float beyondEnd, float beyondStart) {
    m_limitScroll = limit;
    if (!limit) {
        setCustomizeMoveAbleRect(eng::Rect());
        return;
    }
    // For positions from -500 to 0, a beyondStart of 30 and a beyondEnd of 50, the strip may move
    // between -530 and 50. The limits are worked out once, so call this again after the content
    // length changes.
    const float from = getMinPosition() - beyondStart;
    const float length = getMaxPosition() + beyondEnd - from;
    setCustomizeMoveAbleRect(isHScrollbox()
                                 ? eng::Rect(from, -kUnlimitedAcross, length, 2.f * kUnlimitedAcross)
                                 : eng::Rect(-kUnlimitedAcross, from, 2.f * kUnlimitedAcross, length));
}

void TQScrollLayer::pauseScroll() {
    m_paused = true;
    moveAbleX = moveAbleY = false;
    // A resume still waiting for its delay would otherwise open the axis again during the pause.
    unschedule(schedule_selector(TQScrollLayer::doResumeScroll));
}

void TQScrollLayer::resumeScroll() {
    scheduleOnce(schedule_selector(TQScrollLayer::doResumeScroll), kResumeDelay);
}

void TQScrollLayer::doResumeScroll(float) {
    m_paused = false;
    // pauseScroll closed both axes, so the open one is derived again from the kind of strip.
    setDragAxis(isHScrollbox());
}

void TQScrollLayer::setIsPageScrollAni(bool enabled) {
    m_scrollEnabled = enabled;
    moveAble = enabled;
}

// Only stores the values; prepareItem hands them to each item, so they have to be set before
// initWithItems.
void TQScrollLayer::setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& file) {
    m_itemSelectedSuffix = suffix;
    m_itemSelectedFile = file;
}

void TQScrollLayer::setSelectedItem(int index) {
    // Choosing the same item twice makes both values equal, which tells a repeated choice from a
    // new one.
    m_preSelectedItem = m_selectedItem;
    m_selectedItem = index;
}

// --- Handlers
// ------------------------------------------------------------------------------------------------

void TQScrollLayer::setOnClick(eng::Ref* target, eng::SEL_CallFuncND selector) {
    // The click, page and stop handlers share one target, so a new target given here also applies
    // to the other two selectors.
    if (target) m_handlerTarget = target;
    m_onItemClick = selector;
}

void TQScrollLayer::setOnPageChange(eng::Ref* target, SEL_ScrollPageChange selector) {
    if (target) m_handlerTarget = target;
    m_onPageChange = selector;
}

void TQScrollLayer::setOnScrollStoped(eng::Ref* target, eng::SEL_CallFuncN selector) {
    if (target) m_handlerTarget = target;
    m_onScrollStoped = selector;
}

void TQScrollLayer::doEventScrollStoped(eng::Node* node) {
    if (m_handlerTarget && m_onScrollStoped) (m_handlerTarget->*m_onScrollStoped)(node);
}

void TQScrollLayer::onItemClick(eng::Node* node, void* data) {
    auto* touch = static_cast<eng::Touch*>(data);
    // Items reach beyond the window; only the visible part clicks.
    if (!touch || !m_touchRect.containsPoint(fingerInParent(touch))) return;
    // Recorded before the handler is called, so the handler already finds the new selection.
    setSelectedItem(node->getTag());
    if (m_handlerTarget && m_onItemClick) (m_handlerTarget->*m_onItemClick)(node, touch);
}

void TQScrollLayer::onEnter() {
    // Comes first because it runs doOnEnter, and items filled in there should be present when the
    // first page is loaded.
    TQLayer::onEnter();
    loadFirstPageOnce(true, false);
}
