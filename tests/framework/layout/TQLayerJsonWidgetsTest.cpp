// Skeleton widgets and scroll containers of a layout.

#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skin.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQScrollLayer.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "tests/support/LogCapture.h"

namespace yumbly::test {
namespace {

// Layouts are loaded by name through the base fixture and the finished layer is asked for its
// widgets by key. The base set-up has to run before the 8 x 8 picture is written, because
// picture() belongs to that fixture.
class TQLayerJsonWidgetsTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        picture("skeleton/little.png", 8, 8);
    }
};

TEST_F(TQLayerJsonWidgetsTest, SkeletonWidgetsOfOneFileShareOneParse) {
    // The capture is in place before load(), since the message counted at the end of the test
    // comes from reading the layout.
    LogCapture log;
    TQLayerJson* layer = load("layouts/skeletons.json");
    ASSERT_NE(layer, nullptr);
    TQSkeletonAnimation* first = layer->getSubSkeletonByKey("first");
    TQSkeletonAnimation* second = layer->getSubSkeletonByKey("second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isOwnsSkeletonData());
    EXPECT_FALSE(second->isOwnsSkeletonData());  // the clone borrows the first one's data
    // This compares addresses, not contents: a second parse with equal data would fail here.
    EXPECT_EQ(&second->getSkeletonData(), &first->getSkeletonData());
    EXPECT_EQ(second->getSkeletonDataFile(), "skeleton/little.json");
    // A skeleton file that cannot be read drops its widget.
    EXPECT_EQ(layer->getSubNodeByKey("broken"), nullptr);
    EXPECT_GT(log.count("\"broken\" dropped"), 0u);
}

// The two widgets come from one layout but differ in every setting checked: "first" has a skin, a
// looping animation and a touch size, while "second" shows what remains without them.
TEST_F(TQLayerJsonWidgetsTest, SkeletonSettingsComeFromTheCustomProperty) {
    TQLayerJson* layer = load("layouts/skeletons.json");
    ASSERT_NE(layer, nullptr);
    TQSkeletonAnimation* first = layer->getSubSkeletonByKey("first");
    TQSkeletonAnimation* second = layer->getSubSkeletonByKey("second");
    ASSERT_NE(first->getSkeleton().getSkin(), nullptr);
    EXPECT_EQ(first->getSkeleton().getSkin()->getName(), "party");
    EXPECT_EQ(second->getSkeleton().getSkin(), nullptr);
    EXPECT_EQ(first->getAnimationName(0), "wave");
    EXPECT_TRUE(first->isAnimationLoop(0));
    EXPECT_FALSE(second->isAnimationLoop(0));
    EXPECT_FALSE(first->clickEffect);
    // The touch size sits around the origin by the anchor (0.5, 0); "ignoreSize" keeps the other's off.
    EXPECT_TRUE(first->hasCustomizeTouchRect());
    // For a size of 100 x 60 the left edge is -0.5 * 100 = -50 and the bottom edge is 0 * 60 = 0,
    // so the area is centred sideways and stands on the origin.
    EXPECT_EQ(first->getCustomizeTouchRect(), eng::Rect(-50.f, 0.f, 100.f, 60.f));
    EXPECT_FALSE(second->hasCustomizeTouchRect());
    EXPECT_EQ(second->getPosition(), eng::Vec2(50.f, 0.f));
    EXPECT_EQ(second->getSavedPosition(), eng::Vec2(50.f, 0.f));
}

// The correction depends on the first item alone. Half of "top" lies above its anchor, so its
// upper edge is 190 + 20 = 210, which is 10 over the height of 200; "top" goes to 180 and "lower"
// follows by the same 10 to 110, which keeps the gap between them.
TEST_F(TQLayerJsonWidgetsTest, VerticalListMovesItsItemsDownWhenTheFirstOverflowsTheTop) {
    TQLayerJson* layer = load("layouts/scrolls.json");
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* item;
        float y;
    };
    // "top" at 190 with height 40 and anchor 0.5 reaches 210 in a 200-high column: all move down by
    // 10. A column whose first item fits and a row stay as read.
    for (const Case& c :
         {Case{"top", 180.f}, Case{"lower", 110.f}, Case{"inside", 150.f}, Case{"cell1", 190.f}}) {
        SCOPED_TRACE(c.item);
        auto* item = layer->getSubSpriteByKey(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getPositionY(), c.y);
        // The saved position must be shifted together with the live one; correcting only one of
        // the two fails here.
        EXPECT_EQ(item->getSavedPosition().y, c.y);
    }
    TQScrollLayer* column = layer->getSubScrollLayerByKey("column");
    ASSERT_NE(column, nullptr);
    EXPECT_FALSE(column->isHScrollbox());
    EXPECT_EQ(column->getItemCount(), 2);
    EXPECT_TRUE(layer->getSubScrollLayerByKey("row")->isHScrollbox());
}

// Two containers with opposite settings are compared: "strip" clips and scrolls freely, "pages"
// turns page by page without clipping.
TEST_F(TQLayerJsonWidgetsTest, ScrollContainersTakeTheirWindowWhereTheyStand) {
    TQLayerJson* layer = load("layouts/scrolls.json");
    ASSERT_NE(layer, nullptr);
    TQScrollLayer* strip = layer->getSubScrollLayerByKey("strip");
    ASSERT_NE(strip, nullptr);
    // (10, 5) from the centre of the 200 x 100 frame.
    EXPECT_EQ(strip->getPosition(), eng::Vec2(110.f, 55.f));
    // The window starts at the container's position instead of being centred on it: 120 x 40 from
    // (110, 55) reaches to (230, 95).
    EXPECT_EQ(strip->getScrollRect(), eng::Rect(110.f, 55.f, 120.f, 40.f));
    EXPECT_EQ(strip->getContentOrigin(), eng::Vec2(110.f, 55.f));
    EXPECT_TRUE(strip->isClipAreaEnabled());
    EXPECT_FALSE(strip->pagingEnabled);
    EXPECT_EQ(strip->getItemCount(), 2);
    EXPECT_EQ(layer->getSubNodeByKey("item2")->getTag(), 1);  // items are tagged by place

    TQScrollLayer* pages = layer->getSubScrollLayerByKey("pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->pagingEnabled);
    EXPECT_FALSE(pages->isClipAreaEnabled());
    EXPECT_EQ(pages->getPageCount(), 2);
    // A scroll container also answers as a layer, with the same pointer, but the sprite getter
    // gives null for it, so a caller has to ask with a getter that fits the widget.
    EXPECT_EQ(layer->getSubLayerByKey("pages"), pages);
    EXPECT_EQ(layer->getSubSpriteByKey("pages"), nullptr);
}

}  // namespace
}  // namespace yumbly::test
