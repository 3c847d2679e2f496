#include <gtest/gtest.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;

class ClippingNodeTest : public RenderTest {
protected:
    // A full-window white layer inside a clip of `rect`, the clip at `position`.
    eng::ClippingNode* addClippedWhite(eng::Node* parent, const eng::Rect& rect, eng::Vec2 position = {}) {
        eng::ClippingNode* clip = eng::ClippingNode::create(rect);
        clip->setPosition(position);
        clip->addChild(eng::LayerColor::create({255, 255, 255, 255}));
        parent->addChild(clip);
        return clip;
    }
    // The first and last white rows of column x, in screen pixels from the bottom.
    std::pair<int, int> whiteRows(eng::Image* screen, int x) {
        int first = -1, last = -1;
        for (int y = 0; y < kHeight; ++y) {
            if (!near(screenPixel(screen, x, y), kWhite)) continue;
            if (first < 0) first = y;
            last = y;
        }
        return {first, last};
    }
};

TEST_F(ClippingNodeTest, ScissorCutsAtTheExpectedRow) {
    addClippedWhite(scene(), {0, 0, 200, 100}, {100, 300});
    stepFrame();
    eng::Image* screen = readScreen();
    EXPECT_EQ(whiteRows(screen, 150), std::make_pair(300, 399));
    EXPECT_TRUE(near(screenPixel(screen, 99, 350), kBlack));
    EXPECT_TRUE(near(screenPixel(screen, 100, 350), kWhite));
    EXPECT_TRUE(near(screenPixel(screen, 299, 350), kWhite));
    EXPECT_TRUE(near(screenPixel(screen, 300, 350), kBlack));
}

TEST_F(ClippingNodeTest, NestedClipsIntersect) {
    eng::ClippingNode* outer = addClippedWhite(scene(), {0, 0, 300, 300}, {100, 100});
    addClippedWhite(outer, {200, 250, 300, 300});
    stepFrame();
    eng::Image* screen = readScreen();
    // Outer covers 100..399; inner 300..599 x 350..649: both white only in 300..399 x 350..399.
    EXPECT_EQ(whiteRows(screen, 350), std::make_pair(100, 399));
    EXPECT_TRUE(near(screenPixel(screen, 450, 380), kBlack));
}

TEST_F(ClippingNodeTest, ClipFollowsTheViewScaleAndViewport) {
    // A 512 x 384 window shows the design at half size.
    eng::Director::getInstance()->setFrameSize(512, 384);
    addClippedWhite(scene(), {0, 0, 200, 100}, {100, 300});
    stepFrame();
    eng::Image* screen = readScreen();
    EXPECT_EQ(whiteRows(screen, 75), std::make_pair(150, 199));
    EXPECT_TRUE(near(screenPixel(screen, 49, 175), kBlack));
    EXPECT_TRUE(near(screenPixel(screen, 50, 175), kWhite));
}

}  // namespace
