/*
 * Checks node helpers that depend on transforms, the parent chain and the screen set-up. The tests
 * build small node trees or configure the shared Director, then compare positions, visibility or
 * converted coordinates.
 */
#include <gtest/gtest.h>

#include "app/utils/TQUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

class TQUtilsNodesTest : public ::testing::Test {
protected:
    // Clears pooled nodes first and then the Director, so neither nodes nor screen settings reach
    // the next test.
    void TearDown() override {
        eng::AutoreleasePool::current().clear();
        eng::Director::destroyInstance();
    }
};

TEST_F(TQUtilsNodesTest, NewAnchorKeepsTheNodeOnScreen) {
    eng::Node* node = eng::Node::create();
    node->setContentSize({100, 40});
    node->setScaleX(2.f);
    node->setScaleY(0.5f);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(300, 200);
    eng::Vec2 cornerBefore = node->convertToWorldSpace({0, 0});
    TQUtils::setNodeAnchorPoint(node, {0.f, 1.f});
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.f, 1.f));
    EXPECT_TRUE(node->convertToWorldSpace({0, 0}).fuzzyEquals(cornerBefore, 1e-3f));
    // The scaled size is 200 by 20. Moving the anchor by -0.5 in x and +0.5 in y shifts the
    // position by -100 and +10, from (300, 200) to (200, 210).
    EXPECT_TRUE(node->getPosition().fuzzyEquals({200.f, 210.f}, 1e-3f));
}

TEST_F(TQUtilsNodesTest, VisibleOnlyWhenEveryAncestorIs) {
    eng::Node* root = eng::Node::create();
    eng::Node* middle = eng::Node::create();
    eng::Node* leaf = eng::Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    EXPECT_TRUE(TQUtils::isVisibleInParent(leaf));
    middle->setVisible(false);
    EXPECT_FALSE(TQUtils::isVisibleInParent(leaf));
    // Visibility is looked up towards the root, so a hidden child does not affect its ancestors.
    EXPECT_TRUE(TQUtils::isVisibleInParent(root));
    EXPECT_FALSE(TQUtils::isVisibleInParent(nullptr));
}

TEST_F(TQUtilsNodesTest, HostViewsArePlacedInScreenPixels) {
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(1920, 1080);  // no-border: scale 1.875, viewport origin y = -180
    director->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::NoBorder);
    // 100 * 1.875 = 187.5, and the fraction is dropped.
    EXPECT_EQ(TQUtils::design2RuntimeX(100, TQAlignmentNone), 187);
    EXPECT_EQ(TQUtils::design2RuntimeY(100, TQAlignmentNone), 7);
    EXPECT_EQ(TQUtils::design2RuntimeY(100, TQAlignmentStart), 187);
    // Without alignment the origin is added once: 187.5 - 180 = 7.5, giving 7. Start leaves it
    // out, and End counts it twice: 187.5 - 360 = -172.5, cut towards zero to -172.
    EXPECT_EQ(TQUtils::design2RuntimeY(100, TQAlignmentEnd), -172);
    EXPECT_EQ(TQUtils::design2RuntimeW(10), 18);
    EXPECT_FLOAT_EQ(TQUtils::runtime2DesignH(1080), 576.f);
}

}  // namespace
