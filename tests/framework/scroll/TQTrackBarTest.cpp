/*
 * Checks a bar of dots that marks one index out of a count. The bar keeps one plain dot per index,
 * tagged with it, and a single selected dot that moves to the chosen place while the plain dot
 * there is hidden. Pictures have to be set before the count, or no dots are made.
 */
#include <gtest/gtest.h>

#include "framework/node/TQTrackBar.h"
#include "tests/framework/node/support/NodeFixture.h"

namespace {

using eng::Vec2;

class TQTrackBarTest : public yumbly::test::NodeFixture {
protected:
    // Four dots 10 wide, 5 apart, at x 0, 15, 30, 45.
    TQTrackBar* bar() {
        TQTrackBar* trackbar = TQTrackBar::create();
        trackbar->setSpriteFile(picture("dot.png", 10, 10), picture("dotOn.png", 10, 10), 1.f, 5.f);
        trackbar->setCount(4);
        return trackbar;
    }
    eng::Node* selectedDot(TQTrackBar* trackbar) {
        for (eng::Node* child : trackbar->getChildren()) {
            // The selected dot is told apart by its z order of 1; plain dots are found by tag.
            if (child->getZOrder() == 1) return child;
        }
        return nullptr;
    }
};

TEST_F(TQTrackBarTest, DotsLieInARowAndTheSecondIsSelectedAfterSetCount) {
    TQTrackBar* trackbar = bar();
    // Four dots of 10 and three gaps of 5 make 55. The fifth child is the selected dot.
    EXPECT_EQ(trackbar->getContentSize(), eng::Size(55, 10));
    EXPECT_EQ(trackbar->getChildrenCount(), 5u);
    EXPECT_EQ(trackbar->getChildByTag(3)->getPosition(), Vec2(45, 0));
    EXPECT_EQ(trackbar->getSelectedIndex(), 1);
    EXPECT_FALSE(trackbar->getChildByTag(1)->isVisible());
    ASSERT_NE(selectedDot(trackbar), nullptr);
    EXPECT_EQ(selectedDot(trackbar)->getPosition(), Vec2(15, 0));
    EXPECT_TRUE(selectedDot(trackbar)->isVisible());
}

// An index of -1 or 4 leaves the selection at 3 instead of being clamped.
TEST_F(TQTrackBarTest, SelectingMovesTheSelectedDotAndIgnoresIndicesOutOfRange) {
    TQTrackBar* trackbar = bar();
    trackbar->setSelectIndex(3);
    EXPECT_TRUE(trackbar->getChildByTag(1)->isVisible()) << "the dot selected before shows again";
    EXPECT_FALSE(trackbar->getChildByTag(3)->isVisible());
    EXPECT_EQ(selectedDot(trackbar)->getPosition(), Vec2(45, 0));
    for (int index : {-1, 4}) {
        trackbar->setSelectIndex(index);
        EXPECT_EQ(trackbar->getSelectedIndex(), 3) << index;
    }
    trackbar->setCount(0);
    EXPECT_EQ(trackbar->getCount(), 4) << "a count of 0 is ignored";
}

TEST_F(TQTrackBarTest, WithoutPicturesThereAreNoDots) {
    TQTrackBar* trackbar = TQTrackBar::create();
    trackbar->setCount(3);
    EXPECT_EQ(trackbar->getChildrenCount(), 0u);
    // -1 means that nothing is selected.
    EXPECT_EQ(trackbar->getSelectedIndex(), -1);
}

}  // namespace
