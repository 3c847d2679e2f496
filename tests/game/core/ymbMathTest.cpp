/*
 * Checks world boxes of nodes and their union with numbers small enough to work out by hand. Two
 * boxes sit in a parent that is moved and scaled, so a result that ignored the parent would differ
 * from the expected one.
 */
#include "game/core/ymbMath.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"

namespace {

class ymbMathTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = eng::Node::create();
        parent->setPosition({100, 50});
        parent->setScale(2.f);
        // With the parent at (100, 50) and scale 2, this box lands at (120, 70) with size 40 by
        // 20. The next one lands at (180, 110) with size 20 by 20.
        a = box({10, 10}, {20, 10});
        b = box({40, 30}, {10, 10});
    }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // A child of the parent whose box has its corner at `corner` (parent space).
    eng::Node* box(const eng::Vec2& corner, const eng::Size& size) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(size);
        node->setPosition(corner);
        parent->addChild(node);
        return node;
    }

    eng::Node* parent = nullptr;
    eng::Node* a = nullptr;
    eng::Node* b = nullptr;
};

TEST_F(ymbMathTest, WorldBoxesGoThroughTheParent) {
    EXPECT_EQ(ymbMath::calculateAABBInWorld(a), (eng::Rect{120, 70, 40, 20}));
    EXPECT_EQ(ymbMath::calculateAABBInWorld(parent), parent->boundingBox()) << "no parent: the plain box";
    EXPECT_EQ(ymbMath::calculateAABBInWorld(nullptr), eng::Rect());
}

TEST_F(ymbMathTest, CombinedBoxesHoldEveryNodeUpToTheFirstNull) {
    eng::Rect grown = ymbMath::calculateAABBInWorld(a);
    // The union runs from (120, 70) to (200, 130), which is 80 by 60.
    EXPECT_EQ(ymbMath::combineAABBInWorld(grown, b), (eng::Rect{120, 70, 80, 60}));
    EXPECT_EQ(grown, (eng::Rect{120, 70, 80, 60})) << "the rectangle grows in place";
    EXPECT_EQ(ymbMath::combineAABBInWorld(grown, nullptr), grown);

    EXPECT_EQ(ymbMath::combineAABBInWorld(a, b, nullptr), (eng::Rect{120, 70, 80, 60}));
    // The null ends the list, so the box after it is not counted.
    EXPECT_EQ(ymbMath::combineAABBInWorld(a, nullptr, b), ymbMath::calculateAABBInWorld(a));
    EXPECT_EQ(ymbMath::combineAABBInWorld(b), ymbMath::calculateAABBInWorld(b));
}

}  // namespace
