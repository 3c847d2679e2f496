// Filling a strip, its extents, pages and positions, lazy loading, buttons and the trackbar.

#include <gtest/gtest.h>

#include <vector>

#include "framework/node/TQSprite.h"
#include "framework/node/TQTrackBar.h"
#include "tests/framework/scroll/support/ScrollFixture.h"

namespace {

using eng::Vec2;

class TQScrollLayerPagesTest : public yumbly::test::ScrollFixture {
protected:
    // A picture `w` x `h` whose bottom-left corner is at (x, y) of its parent.
    TQSprite* box(float x, float y, float w, float h) {
        // The size is part of the file name, so boxes of different sizes get pictures of their
        // own.
        TQSprite* sprite = TQSprite::create(
            picture("box" + std::to_string(int(w)) + "x" + std::to_string(int(h)) + ".png", int(w), int(h)));
        // Sprites are placed by their middle, so half the size is added to reach it from the
        // corner.
        sprite->setPosition(x + w / 2, y + h / 2);
        return sprite;
    }

    // Lengths along the direction of scrolling, in item order: widths for a row, heights for a
    // column.
    std::vector<float> extents(TQScrollLayer* layer) {
        std::vector<float> list;
        for (TQScrollItem* item : layer->getItems()) list.push_back(item->getExtent(layer->isHScrollbox()));
        return list;
    }
};

TEST_F(TQScrollLayerPagesTest, ItemsLineUpFromTheWindowsLeftEdgeOrTop) {
    // The local variable hides the fixture's method of the same name, hence `this->`.
    TQHScrollLayer* row = this->row(3, 200, true);
    EXPECT_FLOAT_EQ(row->getContentWidth(), 600.f);
    EXPECT_FLOAT_EQ(row->getContentHeight(), kWindow.size.height);
    const float centres[] = {200, 400, 600};  // anchors in the middle of 200-unit slots from x 100
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(row->getItem(i)->getContentNode()->getPositionX(), centres[i]);
        EXPECT_EQ(row->getItem(i)->getContentNode()->getTag(), i);
    }

    TQVScrollLayer* column = TQVScrollLayer::create();
    column->initWithItems(pictureItems(3, 100), kWindow, nullptr, false, nullptr, nullptr, 255,
                          eng::Color3B::WHITE, false, false, false, 20.f, false);
    // With spacing the anchors move to the items' tops: 400, 280, 160.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(column->getItem(i)->getContentNode()->getPositionY(),
                        400.f - 120.f * static_cast<float>(i));
    }
    // The spacing follows the last item too: 3 x (100 + 20) = 360, not 340. What exceeds the
    // window's 200 is the way the column can go, so its maximum is 160.
    EXPECT_FLOAT_EQ(column->getContentHeight(), 360.f);
    EXPECT_FLOAT_EQ(column->getMaxPosition(), 160.f);
}

// Neighbours share the gap between them. The boxes lie at 0 to 100, 150 to 250 and 400 to 500, so
// the borders are at 125 and 325, and the extents are 125, 200 and 500 - 325 = 175.
TEST_F(TQScrollLayerPagesTest, SubNodesOfARowReachToTheMiddleOfTheGaps) {
    TQHScrollLayer* row = TQHScrollLayer::create();
    // Size, position and children all have to be set before initWithSubNodes, which takes its
    // scroll window from the first two and its items from the children.
    row->setContentSize({300, 200});
    row->setPosition(50, 100);
    row->addChild(box(400, 0, 100, 100));  // added out of order: the items follow x
    row->addChild(box(0, 50, 100, 100));
    row->addChild(box(150, 0, 100, 100));
    ASSERT_TRUE(row->initWithSubNodes(true));

    EXPECT_EQ(extents(row), (std::vector<float>{125, 200, 175}));
    EXPECT_FLOAT_EQ(row->getItem(0)->getContentNode()->getPositionX(), 50.f);
    // Tags follow the sorted order: the box added first lies furthest right and gets tag 2.
    EXPECT_EQ(row->getItem(2)->getContentNode()->getTag(), 2);
    EXPECT_FLOAT_EQ(row->getContentWidth(), 500.f);
    EXPECT_EQ(row->getScrollRect(), eng::Rect(50, 100, 300, 200));
    // The range starts at the layer's own x of 50 instead of 0, and ends 500 - 300 = 200 further
    // left, at -150.
    EXPECT_FLOAT_EQ(row->getMaxPosition(), 50.f);
    EXPECT_FLOAT_EQ(row->getMinPosition(), -150.f);
    EXPECT_EQ(row->getPageCount(), 2);  // 500 in 300: one page and a remainder
    EXPECT_TRUE(row->isClipAreaEnabled());
}

// Extents and content size are in the parent's units, so the scale of 0.5 halves them: 125, 150
// and 125 become 62.5, 75 and 62.5.
TEST_F(TQScrollLayerPagesTest, SubNodesOfAColumnReachToTheMiddleOfTheGapsTimesTheScale) {
    TQVScrollLayer* column = TQVScrollLayer::create();
    column->setContentSize({200, 300});
    column->setScale(0.5f);
    column->addChild(box(0, 50, 100, 100));
    column->addChild(box(0, -100, 100, 100));  // below the layer: reached by scrolling
    column->addChild(box(0, 200, 100, 100));
    ASSERT_TRUE(column->initWithSubNodes(false));

    // Unscaled: 300 down to (200 + 150) / 2, then down to (50 + 0) / 2, then down to -100.
    EXPECT_EQ(extents(column), (std::vector<float>{62.5f, 75, 62.5f}));
    // Item nodes keep their unscaled place inside the layer: 250 is the middle of the box from 200
    // to 300.
    EXPECT_FLOAT_EQ(column->getItem(0)->getContentNode()->getPositionY(), 250.f);
    EXPECT_FLOAT_EQ(column->getContentHeight(), 150.f + 50.f);
    EXPECT_FLOAT_EQ(column->getMinPosition(), 0.f);
    // The window is scaled as well: 300 x 0.5 = 150, which leaves 200 - 150 = 50 to scroll.
    EXPECT_FLOAT_EQ(column->getMaxPosition(), 50.f);
    EXPECT_FALSE(column->isClipAreaEnabled());
}

// Page 1 covers 400 to 800. Item 1, from 300 to 600, has 200 of its 300 units there, so it comes
// first and the strip stands at -300. Page 2 covers 800 to 1200, where item 2 has only its last
// 100, so item 3 leads at -900. The last item is the last one that begins before the page's end.
TEST_F(TQScrollLayerPagesTest, PagesStartWithTheFirstItemMostlyOnThem) {
    TQHScrollLayer* layer = row(7, 300, true);  // 2100 in windows of 400: 5 pages and a remainder
    EXPECT_EQ(layer->getPageCount(), 6);
    struct Case {
        int page;
        int first, last;
        float position;
    } cases[] = {
        {0, 0, 1, 0},
        {1, 1, 2, -300},
        {2, 3, 3, -900},
        {5, 6, 6, -1800},  // short: the last item at the window's start, none cut onto it from page 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        int first, last;
        float position;
        ASSERT_TRUE(layer->getPageItems(c.page, first, last, position));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
        EXPECT_FLOAT_EQ(position, c.position);
    }
}

// With page scrolling on, page 9 is held to the last one, 3. With it off the pages form a ring: 4
// leads to 0 and -1 to 3.
TEST_F(TQScrollLayerPagesTest, ShowPageClampsOrWrapsWhenScrollingIsOff) {
    TQHScrollLayer* layer = row(8, 200, true);
    layer->showPage(9, false, true);
    settle();
    EXPECT_EQ(layer->getCurrentPage(), 3);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -1200.f);
    layer->setIsPageScrollAni(false);
    layer->showPage(4, false, true);
    EXPECT_EQ(layer->getCurrentPage(), 0);
    // No frame is stepped between the call and this check, so an animated strip would still be on
    // its way.
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.f) << "shown at once even when animated";
    layer->showPage(-1, false, false);
    EXPECT_EQ(layer->getCurrentPage(), 3);
    // A drag of 200 is twice what turns a page while scrolling is on, so a strip that stays shows
    // that the finger has no hold on it.
    touches.drag({300, 300}, {100, 300});
    EXPECT_FLOAT_EQ(layer->getPositionX(), -1200.f) << "no dragging";
}

// Without paging no page is stored by a turn: -850 lies 850 / 400 = 2.125 pages in, so the page is
// 2. Positions outside the range are held to the first or last page.
TEST_F(TQScrollLayerPagesTest, FreeScrollingDerivesThePageFromThePosition) {
    TQHScrollLayer* layer = row(8, 200, false);
    layer->setPositionX(-850);
    EXPECT_EQ(layer->getCurrentPage(), 2);
    EXPECT_EQ(layer->getPageFromPosition(-5000), 3);
    EXPECT_EQ(layer->getPageFromPosition(300), 0);
    layer->showLast(false, false);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -1200.f);
}

// Ten items of 200 make five pages of two. The strip is built by hand because row() also enters
// the scene, and nothing may be loaded before that.
TEST_F(TQScrollLayerPagesTest, LazyLoadingLoadsAndShowsOnlyThePageAndItsNeighbours) {
    TQHScrollLayer* layer = TQHScrollLayer::create();
    layer->initWithItems(pictureItems(10, 200, true), kWindow, nullptr, true, nullptr, nullptr, 255,
                         eng::Color3B::WHITE, false, false, true, 0.f, false);
    // The cast holds because pictureItems makes every item's content node a TQSprite.
    auto sprite = [layer](int i) { return static_cast<TQSprite*>(layer->getItem(i)->getContentNode()); };
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(sprite(i)->isSpriteLoaded()) << i;

    place(layer, {0, 0});
    stepFrame();  // entering shows page 0: items 0 to 3 (pages 0 and 1)
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sprite(i)->isSpriteLoaded(), i <= 3) << i;
        EXPECT_EQ(sprite(i)->isVisible(), i <= 3) << i;
    }
    // Items 0 and 1 now belong to no neighbouring page and are hidden, but their pictures remain
    // loaded.
    layer->showPage(2, false, false);  // pages 1 to 3: items 2 to 7
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sprite(i)->isSpriteLoaded(), i <= 7) << i << ": hidden items stay loaded";
        EXPECT_EQ(sprite(i)->isVisible(), i >= 2 && i <= 7) << i;
    }
    // Unlike showPage, this leaves the neighbours out: page 3 with items 6 and 7 is hidden, and
    // only items 8 and 9 remain.
    layer->showPageAndHideOther(4);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sprite(i)->isVisible(), i >= 8) << i;
}

TEST_F(TQScrollLayerPagesTest, ScrollButtonsTurnPagesAndShowOnlyWhereTheStripCanGo) {
    TQHScrollLayer* layer = row(8, 200, true);
    layer->showScrollButton(picture("prev.png", 40, 40), picture("next.png", 40, 40), 1.f, "", nullptr, 0, 0,
                            0, 0, nullptr, nullptr);
    TQSprite* prev = layer->getPrevButton();
    TQSprite* next = layer->getNextButton();
    ASSERT_TRUE(prev && next);
    // The buttons sit inside the window's edges by half their width: 100 + 20 and 500 - 20, at
    // mid-height.
    EXPECT_EQ(prev->getPosition(), Vec2(120, 300));
    EXPECT_EQ(next->getPosition(), Vec2(480, 300));
    // They hang on the layer's parent, not on the strip, so they stay in place while it scrolls.
    EXPECT_EQ(prev->getParent(), scene());
    EXPECT_FALSE(prev->isVisible()) << "hidden until a page shows";

    touches.tap(next->getPosition());
    // Had the tap turned the page, the strip would now be on page 1 and the previous button would
    // show.
    EXPECT_FALSE(prev->isVisible()) << "a hidden button takes no touch";
    layer->showCurrPage(false);
    EXPECT_FALSE(prev->isVisible());
    EXPECT_TRUE(next->isVisible());
    touches.tap(next->getPosition());
    settle();
    EXPECT_EQ(layer->getCurrentPage(), 1);
    EXPECT_TRUE(prev->isVisible());
    layer->showLast(false, false);
    EXPECT_FALSE(next->isVisible());
    layer->removeScrollButton();
    EXPECT_EQ(layer->getPrevButton(), nullptr);
    // Since the buttons are children of the scene, clearing the layer's pointers is not enough.
    // They are looked up by tag to prove that the scene has let go of them too.
    EXPECT_EQ(scene()->getChildByTag(-10001), nullptr);
    EXPECT_EQ(scene()->getChildByTag(-10002), nullptr);
}

TEST_F(TQScrollLayerPagesTest, TheTrackbarFollowsThePage) {
    TQHScrollLayer* layer = row(8, 200, true);
    TQTrackBar* bar = TQTrackBar::create();
    bar->setSpriteFile(picture("dot.png", 10, 10), picture("dotOn.png", 10, 10), 1.f, 5.f);
    layer->setPageChangedTrackbar(bar);
    EXPECT_EQ(bar->getCount(), 4);
    // A bar by itself selects index 1 after setCount, so 0 here shows that the layer has passed on
    // its own page.
    EXPECT_EQ(bar->getSelectedIndex(), 0);
    EXPECT_TRUE(bar->isVisible());
    layer->showPage(2, false, false);
    EXPECT_EQ(bar->getSelectedIndex(), 2);

    // Two items of 200 fill the window of 400 exactly, which makes one page and no second one.
    TQHScrollLayer* single = row(2, 200, true);
    TQTrackBar* lone = TQTrackBar::create();
    single->setPageChangedTrackbar(lone);
    EXPECT_FALSE(lone->isVisible()) << "one page needs no dots";
}

// An empty list is valid input: initialising succeeds, there are 0 pages, and -1 stands for no
// first item. Turning the page or asking for a position must then leave the strip at 0.
TEST_F(TQScrollLayerPagesTest, AStripWithoutItemsHasNoPages) {
    TQHScrollLayer* layer = TQHScrollLayer::create();
    ASSERT_TRUE(layer->initWithItems({}, kWindow, nullptr, false, nullptr, nullptr, 255, eng::Color3B::WHITE,
                                     false, false, false, 0.f, false));
    place(layer, {0, 0});
    stepFrame();
    EXPECT_EQ(layer->getPageCount(), 0);
    EXPECT_EQ(layer->getCurrentPageFirstItem(), -1);
    layer->showNextPage();
    layer->updateScrollPosition(-200, 50);
    settle();
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.f);
}

}  // namespace
