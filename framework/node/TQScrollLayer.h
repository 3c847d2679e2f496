#pragma once

// A row or column of items that scrolls under the finger. Sections of this header:
//   1. creation and filling, configuration, handlers   (TQScrollLayer.cpp)
//   2. positions, pages, showPage and lazy loading      (TQScrollLayerPages.cpp)
//   3. touches and the release (flick, bounce, paging)  (TQScrollLayerMotion.cpp)
//   4. scroll buttons, background, page trackbar        (TQScrollLayerDecor.cpp)
//
// Positions are the layer's own x (row) or y (column) in its parent's space. A row starts at its
// largest x and ends at its smallest; a column starts at its smallest y. Timing of a release:
// paging snaps in 0.3 s; a flick (under 300 ms, over 30 units) glides 0.3 s, or overshoots an end
// by 50 units in 0.1 s and settles back in 0.3 s; a slow release outside the range returns in 0.2 s.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQScrollItem.h"
#include "framework/node/TQScrollSelectors.h"

namespace eng {
class FiniteTimeAction;
}
class TQSprite;
class TQTrackBar;

class TQScrollLayer : public TQLayer {
public:
    ~TQScrollLayer() override;

    // True for a row (TQHScrollLayer), false for a column (TQVScrollLayer).
    virtual bool isHScrollbox() const = 0;

    // ---- 1. Filling ----------------------------------------------------------------------------
    // Lays the items out along the strip from the scroll rect's left (row) or top (column) edge.
    // scrollRect and touchRect are in the parent's space (a null touchRect takes the scroll rect);
    // the items click (clickSelector gets the item node and the touch) only inside the touch rect.
    // An effect of 255 and white means no pressed look; itemTouchRect limits layer items to their
    // slot; dragItems is kept for callers (items are never dragged out of the strip).
    bool initWithItems(const std::vector<TQScrollItem*>& items, const eng::Rect& scrollRect,
                       const eng::Rect* touchRect, bool lazyLoad, eng::Ref* target,
                       eng::SEL_CallFuncND clickSelector, uint8_t effectOpacity,
                       const eng::Color3B& effectColor, bool clickAble, bool itemTouchRect, bool clip,
                       float spacing, bool dragItems);
    // Turns the interactive children, where they stand, into items (layout scroll views): the
    // window is the layer's bounding box, each item reaching to the middle of the gaps around it.
    bool initWithSubNodes(bool clip);

    const std::vector<TQScrollItem*>& getItems() const { return m_items; }
    TQScrollItem* getItem(int index) const;
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    float getContentWidth() const { return m_stripSize.width; }
    float getContentHeight() const { return m_stripSize.height; }
    float getSpacing() const { return m_spacing; }
    bool isDragItems() const { return m_dragItems; }
    // Recomputes the length from the item extents and settles the position.
    void refreshScrollContent();
    void setScrollContentLength(float length);

    // ---- 1. Configuration ------------------------------------------------------------------------
    bool pagingEnabled = true;  // a release snaps to whole pages

    // Also clips to the rectangle and settles the position inside the new range.
    void setScrollRect(const eng::Rect& rect);
    const eng::Rect& getScrollRect() const { return m_scrollRect; }
    void setTouchRect(const eng::Rect& rect);
    const eng::Rect& getTouchRect() const { return m_touchRect; }
    // Without rubber band and overshoot; drags stay within beyondStart / beyondEnd units of the range.
    void setLimitScroll(bool limit, float beyondEnd, float beyondStart);
    bool isLimitScroll() const { return m_limitScroll; }
    void pauseScroll();
    // The strip moves again 0.1 s later.
    void resumeScroll();
    bool isScrollPaused() const { return m_paused; }
    // False: no dragging, and pages are shown without animation.
    void setIsPageScrollAni(bool enabled);
    bool isPageScrollAni() const { return m_scrollEnabled; }
    void setFirstPageLoaded(bool loaded) { m_firstPageLoaded = loaded; }
    bool isFirstPageLoaded() const { return m_firstPageLoaded; }
    bool isLazyLoad() const { return m_lazyLoad; }
    // The pressed look by texture of every item, applied by the next init.
    void setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& file);
    void setSelectedItem(int index);
    int getSelectedItem() const { return m_selectedItem; }
    int getPreSelectedItem() const { return m_preSelectedItem; }

    // ---- 1. Handlers (one shared target; the last non-null one serves every event) ---------------
    // The item click, not a click on the layer itself.
    void setOnClick(eng::Ref* target, eng::SEL_CallFuncND selector);
    void setOnPageChange(eng::Ref* target, SEL_ScrollPageChange selector);
    void setOnScrollStoped(eng::Ref* target, eng::SEL_CallFuncN selector);
    virtual void doEventScrollStoped(eng::Node* node);

    // ---- 2. Positions and pages --------------------------------------------------------------------
    float getMinPosition() const;
    float getMaxPosition() const;
    const eng::Vec2& getContentOrigin() const { return m_contentOrigin; }
    int getPageCount() const { return m_pageCount; }
    // The shown page; while scrolling freely, the page under the current position.
    int getCurrentPage() const;
    int getCurrentPageFirstItem() const;
    int getPageFromPosition(float position) const;
    // First and last item of a page and the position that shows it; false without items.
    bool getPageItems(int page, int& first, int& last, float& pagePosition) const;
    // Out-of-range pages are clamped (or wrap round when scrolling is off).
    void showPage(int page, bool async, bool animate);
    void showPrevPage();
    void showNextPage();
    void showCurrPage(bool animate);
    void showLast(bool async, bool animate);
    // Shows the page at once and hides every item outside it.
    void showPageAndHideOther(int page);
    void loadFirstPageOnce(bool async, bool animate);
    // Loads and shows the items of the page and its neighbours, hides the others (keeps them loaded).
    void lazyLoadPage(int page, bool async);

    // ---- 3. The release ------------------------------------------------------------------------------
    // `distance` along the strip (world units) and how long the touch lasted.
    void updateScrollPosition(float distance, int64_t durationMs);

    // ---- 4. Scroll buttons, background, trackbar ------------------------------------------------------
    // Previous / next buttons at z 9999 in `parent` (the layer's parent when null); a position of
    // (0, 0) places a button at its edge of the scroll rect. In paging mode a click turns the page;
    // then the sound plays and selector gets (button, touch).
    void showScrollButton(const std::string& prevFile, const std::string& nextFile, float scale,
                          const std::string& soundKey, eng::Node* parent, float prevX, float prevY,
                          float nextX, float nextY, eng::Ref* target, eng::SEL_CallFuncND selector);
    void setScrollButtonVisible(bool visible);
    void removeScrollButton();
    TQSprite* getPrevButton() const { return m_prevButton; }
    TQSprite* getNextButton() const { return m_nextButton; }
    // Replaces the background; the node goes behind the items at z -1000.
    void setBackground(TQBase* node, float x, float y);
    void setBackgroundColor(const eng::Color4B& color);
    // A gradient covering the content and one window more on every side.
    void setBackgroundGradientColor(const eng::Color4B& start, const eng::Color4B& end,
                                    const eng::Vec2& direction);
    eng::Node* getBackground() const { return m_background; }
    // Keeps the bar on the current page; the bar shows only with more than one page.
    void setPageChangedTrackbar(TQTrackBar* trackbar);

    // ---- Engine and TQBase hooks -------------------------------------------------------------------------
    void onEnter() override;
    bool containsTouchLocation(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void doEventTouchAble(eng::Touch* touch) override;
    bool doEventWillMoveTo(TQTouchEvent* event) override;
    void doEventMoveEnded(TQTouchEvent* event) override;

protected:
    TQScrollLayer();
    // Sets the drag axis of a row or a column.
    void setDragAxis(bool horizontal);

private:
    static constexpr int kScrollActionTag = 0x5c7011;  // the one running scroll motion
    static constexpr int kPrevButtonTag = -10001;
    static constexpr int kNextButtonTag = -10002;

    // ---- Along the strip ----
    float along(const eng::Vec2& point) const { return isHScrollbox() ? point.x : point.y; }
    eng::Vec2 withAlong(const eng::Vec2& point, float value) const;
    float getScrollPosition() const { return along(getPosition()); }
    float windowLength() const { return along(eng::Vec2(m_scrollRect.size.width, m_scrollRect.size.height)); }
    float contentLength() const { return along(eng::Vec2(m_stripSize.width, m_stripSize.height)); }
    float startPosition() const;
    float endPosition() const;
    // How far `position` has scrolled from the start, and back.
    float offsetOf(float position) const;
    float positionAtOffset(float offset) const;

    // ---- Filling ----
    void clearItems();
    void layOutItem(TQScrollItem* item, float& cursor);
    void prepareItem(TQBase* content, bool clickAble, uint8_t effectOpacity, const eng::Color3B& effectColor,
                     bool itemTouchRect, float slotStart, float slotLength);
    void setItemTouch(TQBase* content);
    void setSubNodeExtents(const std::vector<TQBase*>& nodes);
    void updatePageCount();
    void onItemClick(eng::Node* node, void* touch);

    // ---- Motion ----
    eng::Vec2 fingerInParent(eng::Touch* touch) const;
    eng::FiniteTimeAction* moveTo(float duration, float position) const;
    // Runs the steps as the layer's one scroll, raising scroll-stopped at the end.
    void runScroll(const std::vector<eng::FiniteTimeAction*>& steps);
    // Both start the motion and answer where the strip comes to rest.
    float flick(float distance, int64_t durationMs);
    float settle();
    void doResumeScroll(float dt);

    // ---- Decorations ----
    void updateScrollButtons(float position);
    void releaseScrollButtons(bool detach);
    void onScrollButtonClick(eng::Node* node, void* touch);
    void replaceBackground(eng::Node* node, int zOrder);
    void dropBackground();

    std::vector<TQScrollItem*> m_items;  // retained
    eng::Size m_stripSize;               // all items plus spacing; across the strip the scroll rect's
    eng::Rect m_scrollRect;
    eng::Rect m_touchRect;
    eng::Vec2 m_contentOrigin;  // the layer's position scrolled to the start
    float m_spacing = 0.f;
    int m_pageCount = 0;
    int m_currentPage = 0;
    int m_previousPage = 0;
    int m_selectedItem = -1;
    int m_preSelectedItem = -2;
    bool m_scrollEnabled = true;
    bool m_lazyLoad = false;
    bool m_limitScroll = false;
    bool m_paused = false;
    bool m_firstPageLoaded = false;
    bool m_dragItems = false;
    std::string m_itemSelectedSuffix, m_itemSelectedFile;
    eng::Vec2 m_lastTouchPoint;  // the finger in the parent's space at the previous move

    eng::Ref* m_handlerTarget = nullptr;  // not retained, as every handler target
    eng::SEL_CallFuncND m_onItemClick = nullptr;
    SEL_ScrollPageChange m_onPageChange = nullptr;
    eng::SEL_CallFuncN m_onScrollStoped = nullptr;
    eng::SEL_CallFuncND m_onScrollButtonClick = nullptr;

    TQSprite* m_prevButton = nullptr;  // retained; they live in another parent
    TQSprite* m_nextButton = nullptr;
    std::string m_buttonSoundKey;
    bool m_scrollButtonVisible = true;
    eng::Node* m_background = nullptr;  // retained
    TQTrackBar* m_trackbar = nullptr;   // retained
};
