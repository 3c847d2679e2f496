// The strip under the finger and after the release: paging, flicks, rubber band, overshoot, limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "tests/framework/scroll/support/ScrollFixture.h"

namespace {

using eng::Vec2;

// The centre of kWindow, which spans 100 to 500 across and 200 to 400 up, so a finger put down
// here starts on the strip.
constexpr Vec2 kInWindow{300, 300};

class TQScrollLayerMotionTest : public yumbly::test::ScrollFixture {};

// The threshold is strict: a drag of exactly 100 springs back and 101 turns the page. Positions
// are read only after settle(), because the strip still has to travel to its page, at -400 for
// page 1. The third case shows that the first page has nothing before it to turn to.
TEST_F(TQScrollLayerMotionTest, PagingTurnsThePageOnlyBeyond100Units) {
    struct Case {
        const char* name;
        float drag;
        int page;
    } cases[] = {
        {"100 to the left keeps the page", -100, 0},
        {"101 to the left shows the next page", -101, 1},
        {"101 to the right of the first page stays on it", 101, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQHScrollLayer* layer = row(8, 200, true);  // four pages of 400
        touches.drag(kInWindow, kInWindow + Vec2(c.drag, 0));
        settle();
        EXPECT_EQ(layer->getCurrentPage(), c.page);
        EXPECT_FLOAT_EQ(layer->getPositionX(), -400.f * static_cast<float>(c.page));
        // Every case builds its own row in the same window, so a row left in the scene would lie
        // under the next case's finger.
        layer->removeFromParent();
    }
}

// Each drag of 150 is beyond the threshold of 100, so the pages run 0, 1, 2, 1 and each settled
// drag counts as one stop.
TEST_F(TQScrollLayerMotionTest, PagingBothWaysRaisesPageChangesAndStops) {
    TQHScrollLayer* layer = row(8, 200, true);
    // Only the stop counter is reset. pageChanges keeps whatever came before, so the comparison
    // below also proves that entering on page 0 reported no change.
    recorder->scrollStops = 0;
    touches.drag(kInWindow, kInWindow + Vec2(-150, 0));
    settle();
    touches.drag(kInWindow, kInWindow + Vec2(-150, 0));
    settle();
    touches.drag(kInWindow, kInWindow + Vec2(150, 0));
    settle();
    EXPECT_EQ(layer->getCurrentPage(), 1);
    const std::vector<std::pair<int, int>> changes{{1, 0}, {2, 1}, {1, 2}};
    EXPECT_EQ(recorder->pageChanges, changes);
    EXPECT_EQ(recorder->scrollStops, 3);
}

// Content moves up with the finger and y grows upwards, so a column's later pages lie at positive
// positions: page 1 at 200, where a row would have -400. The column is built by hand because row()
// makes only horizontal strips, and pagingEnabled stays at its default.
TEST_F(TQScrollLayerMotionTest, AColumnTurnsToTheNextPageWhenDraggedUp) {
    TQVScrollLayer* layer = TQVScrollLayer::create();
    layer->initWithItems(pictureItems(4, 200), kWindow, nullptr, false, nullptr, nullptr, 255,
                         eng::Color3B::WHITE, false, false, true, 0.f, false);
    place(layer, {0, 0});
    stepFrame();
    ASSERT_EQ(layer->getPageCount(), 4);  // 800 in a window 200 high
    touches.drag(kInWindow, kInWindow + Vec2(0, 120));
    settle();
    EXPECT_EQ(layer->getCurrentPage(), 1);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 200.f);
}

// The factor 200 / ms counts in whole numbers. At 150 ms it is 1, so the glide is 60 and not 80;
// at 50 ms it is 4, giving 240; at 250 ms it is 0 and the strip stops where the finger left it.
TEST_F(TQScrollLayerMotionTest, AFlickGlidesByItsTravelTimes200OverItsMilliseconds) {
    struct Case {
        const char* name;
        double millis;
        float glide;  // beyond the 60 units the finger moved
    } cases[] = {
        {"150 ms adds the travel once", 150, 60},
        {"50 ms adds it four times", 50, 240},
        {"250 ms adds nothing", 250, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQHScrollLayer* layer = row(40, 200, false);  // far longer than any glide
        // The strip can go from 0 down to -(40 x 200 - 400) = -7600, so from -2000 no glide here
        // comes near an end, where other rules apply.
        layer->setPosition(-2000, 0);
        flickX(kInWindow, -60, c.millis);
        settle();
        EXPECT_FLOAT_EQ(layer->getPositionX(), -2000.f - 60.f - c.glide);
        layer->removeFromParent();
    }
}

// With 0 ms the factor 200 / ms has no value, so this case has its own result: the strip runs to
// the end the finger pointed at, here -(1600 - 400) = -1200.
TEST_F(TQScrollLayerMotionTest, AReleaseInTheSameMillisecondAsTheTouchIsAFlickToTheEnd) {
    TQHScrollLayer* layer = row(8, 200, false);
    flickX(kInWindow, -60, 0);
    settle();
    EXPECT_FLOAT_EQ(layer->getPositionX(), layer->getMinPosition());
}

// The share of the move that the strip takes depends on how far out it already lies: half at 50, a
// quarter at 150. Both ends behave alike, and inside the range the whole move counts.
TEST_F(TQScrollLayerMotionTest, BeyondAnEndTheStripFollowsTheFingerAtAFraction) {
    struct Case {
        const char* name;
        bool atStart;  // which end the strip lies beyond
        float beyond;  // negative: inside the range
        float move;
        float moved;
    } cases[] = {
        {"in range it follows one to one", false, -100, -10, -10},
        {"50 past the start a 10 move gives 5", true, 50, 10, 5},
        {"150 past the start a 10 move gives 2.5", true, 150, 10, 2.5},
        {"50 past the end a 10 move gives 5", false, 50, -10, -5},
    };
    TQHScrollLayer* layer = row(8, 200, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        touches.down(kInWindow);
        // `beyond` points outwards at either end. With a minimum of -1200, 50 past the end is
        // -1250, while -100 gives -1100, which is inside the range.
        const float at = c.atStart ? layer->getMaxPosition() + c.beyond : layer->getMinPosition() - c.beyond;
        layer->setPositionX(at);
        touches.move(kInWindow + Vec2(c.move, 0));
        EXPECT_FLOAT_EQ(layer->getPositionX(), at + c.moved);
        touches.up();
        // All cases share one row, so the way back into range has to finish before the next case
        // places the strip.
        settle();
    }
}

// The finger ends at -100, so the strip crosses from the damped zone beyond the start back into
// the one-to-one zone. A wrong changeover would show as a step against the finger or one longer
// than the finger's own 10.
TEST_F(TQScrollLayerMotionTest, TheStripComesBackIntoRangeWithoutAJump) {
    TQHScrollLayer* layer = row(8, 200, false);
    // Out 100 past the start and 100 back beyond where the finger came down, 10 at a time.
    float finger = 0.f;
    touches.down(kInWindow);
    for (int i = 0; i < 30; ++i) {
        const float step = i < 10 ? 10.f : -10.f;
        finger += step;
        const float before = layer->getPositionX();
        touches.move(kInWindow + Vec2(finger, 0));
        const float moved = layer->getPositionX() - before;
        // The product is positive only if both have the same sign, so a strip that stands still
        // for one move fails too.
        EXPECT_GT(moved * step, 0.f) << "move " << i << " goes the finger's way";
        EXPECT_LE(std::abs(moved), 10.f + 1e-3f) << "move " << i << " never outruns the finger";
    }
    touches.up();
    settle();
}

// From -1100 the finger brings the strip to -1160 and the glide of 4 x 60 aims at -1400, which is
// 200 too far. The overshoot is held to 50, so the strip turns at -1250 and comes to rest on the
// end itself, -1200.
TEST_F(TQScrollLayerMotionTest, AFlickPastTheEndOvershoots50UnitsAndSettlesThere) {
    TQHScrollLayer* layer = row(8, 200, false);
    const float min = layer->getMinPosition();
    ASSERT_FLOAT_EQ(min, -1200.f);
    layer->setPositionX(min + 100);
    recorder->scrollStops = 0;
    flickX(kInWindow, -60, 50);  // aims 200 past the end
    float furthest = layer->getPositionX();
    // Frames are stepped one by one instead of with settle(), because the turning point has to be
    // caught on the way. It may fall between two frames, hence the tolerance of 0.5.
    for (int frame = 0; frame < 60; ++frame) {
        stepFrame();
        furthest = std::min(furthest, layer->getPositionX());
    }
    EXPECT_NEAR(furthest, min - 50, 0.5f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), min);
    // Overshoot and return count as one motion, with a single stop at its end.
    EXPECT_EQ(recorder->scrollStops, 1);
}

TEST_F(TQScrollLayerMotionTest, ASlowReleaseOutsideTheRangeReturnsToTheNearerEnd) {
    TQHScrollLayer* layer = row(8, 200, false);
    touches.down(kInWindow);
    // 400 ms makes the whole-number factor 200 / 400 zero, so the release is no flick and only the
    // return to the range is left to move the strip.
    eng::Clock::advanceMillis(400);
    touches.move(kInWindow + Vec2(80, 0));
    touches.up();
    // No frame has run since the release, so the strip is still where the finger left it, past the
    // start at 0.
    EXPECT_GT(layer->getPositionX(), 0.f);
    yumbly::test::TouchDriver::stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.f);
}

// Both limits are 0 when the content is shorter than the window, not a positive minimum of 100.
// Positions are read after settling, so the rule checked is that the strip always ends up at 0,
// with paging or without.
TEST_F(TQScrollLayerMotionTest, AStripNarrowerThanItsWindowCannotMove) {
    for (bool paging : {false, true}) {
        SCOPED_TRACE(paging ? "paging" : "free");
        TQHScrollLayer* layer = row(2, 150, paging);  // 300 in a window of 400
        EXPECT_FLOAT_EQ(layer->getMinPosition(), 0.f);
        EXPECT_FLOAT_EQ(layer->getMaxPosition(), 0.f);
        EXPECT_EQ(layer->getPageCount(), 1);
        touches.drag(kInWindow, kInWindow + Vec2(-150, 0));
        settle();
        EXPECT_FLOAT_EQ(layer->getPositionX(), 0.f);
        flickX(kInWindow, 60, 50);
        settle();
        EXPECT_FLOAT_EQ(layer->getPositionX(), 0.f);
        layer->removeFromParent();
    }
}

// The same flick as in the overshoot test aims at -1400, but with the limit on, the strip must not
// pass -1200 in any frame, so this comparison needs no tolerance for an overshoot.
TEST_F(TQScrollLayerMotionTest, LimitedScrollingNeitherStretchesNorOvershoots) {
    TQHScrollLayer* layer = row(8, 200, false);
    layer->setLimitScroll(true, 0, 0);
    touches.down(kInWindow);
    touches.move(kInWindow + Vec2(100, 0));
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.f) << "held at the start";
    touches.up();
    settle();
    layer->setPositionX(layer->getMinPosition() + 100);
    flickX(kInWindow, -60, 50);
    float furthest = layer->getPositionX();
    for (int frame = 0; frame < 60; ++frame) {
        stepFrame();
        furthest = std::min(furthest, layer->getPositionX());
    }
    EXPECT_FLOAT_EQ(furthest, layer->getMinPosition());
}

// Resuming takes effect only after a delay of 0.1 seconds. The 0.15 seconds stepped here outlast
// it; a drag made sooner would still meet a paused strip.
TEST_F(TQScrollLayerMotionTest, APausedStripStaysAndMovesAgainAfterResume) {
    TQHScrollLayer* layer = row(8, 200, false);
    layer->pauseScroll();
    touches.drag(kInWindow, kInWindow + Vec2(-100, 0));
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.f);
    layer->resumeScroll();
    EXPECT_TRUE(layer->isScrollPaused()) << "for another tenth of a second";
    yumbly::test::TouchDriver::stepSeconds(0.15f);
    EXPECT_FALSE(layer->isScrollPaused());
    touches.drag(kInWindow, kInWindow + Vec2(-100, 0));
    EXPECT_FLOAT_EQ(layer->getPositionX(), -100.f);
    settle();
}

// Slots are 200 wide from x 100, so 600 falls in item 2's slot, 500 to 700. That slot lies outside
// the window, which ends at 500, and the tap must not reach it. The previous selection stays -1
// because only one item was ever selected.
TEST_F(TQScrollLayerMotionTest, ItemsClickOnlyInsideTheTouchRect) {
    TQHScrollLayer* layer = row(8, 200, false, false, true);
    touches.tap({200, 300});  // item 0, inside the window
    touches.tap({600, 300});  // item 2, beyond the window's right edge
    EXPECT_EQ(recorder->clickedTags, std::vector<int>{0});
    EXPECT_EQ(layer->getSelectedItem(), 0);
    EXPECT_EQ(layer->getPreSelectedItem(), -1);
    touches.drag({200, 300}, {100, 300});
    EXPECT_EQ(recorder->clickedTags.size(), 1u) << "a drag is no click";
    settle();
}

TEST_F(TQScrollLayerMotionTest, ItemTouchRectsKeepLayerItemsToTheirSlots) {
    struct Case {
        bool itemTouchRect;
        std::vector<int> clicked;
    } cases[] = {{false, {0, 1}}, {true, {1}}};
    // Each layer item holds a picture 300 wide in a slot of 200: item 0 reaches into item 1's slot.
    const std::string wide = picture("wide.png", 300, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemTouchRect ? "limited to the slots" : "where the pictures are");
        TQHScrollLayer* layer = TQHScrollLayer::create();
        layer->initWithItems(
            TQScrollItem::itemsLayerWithFileArray({wide, wide, wide}, false, 150, 300, 1.f, 200, 200),
            kWindow, nullptr, false, recorder, callfuncND_selector(yumbly::test::ScrollRecorder::onClick),
            255, eng::Color3B::WHITE, true, c.itemTouchRect, true, 0.f, false);
        place(layer, {0, 0});
        stepFrame();
        // The recorder is shared by both cases, so the first case's clicks would otherwise count
        // in the second.
        recorder->clickedTags.clear();
        // x 350 is 50 inside item 1's slot, 300 to 500, and also on the part of item 0's picture
        // that sticks out. Without slot limits both items report the click.
        touches.tap({350, 300});
        // Sorted because the test fixes which items are clicked, not the order in which they
        // report it.
        std::sort(recorder->clickedTags.begin(), recorder->clickedTags.end());
        EXPECT_EQ(recorder->clickedTags, c.clicked);
        layer->removeFromParent();
    }
}

// The flick has 240 units still to glide at release, and a single frame covers only part of them.
// With the finger down for half a second the strip must not use up the rest.
TEST_F(TQScrollLayerMotionTest, AFingerCatchesAGlidingStrip) {
    TQHScrollLayer* layer = row(40, 200, false);
    layer->setPosition(-2000, 0);
    flickX(kInWindow, -60, 50);
    stepFrame();
    touches.down(kInWindow);
    const float caught = layer->getPositionX();
    settle(0.5f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), caught);
    touches.up();
    settle();
}

}  // namespace
