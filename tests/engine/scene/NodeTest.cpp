/*
 * Checks the node on its own, without running a scene: its transforms, the order and ownership of
 * its children, and how opacity and colour pass down. Transform tests compare against points
 * worked out by hand and then go back through the inverse. Nodes made with create() are left to
 * the autorelease pool, which the fixture clears before it counts the objects still alive.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/scene/DirectorFixture.h"

using namespace eng;

namespace {

// Rotations go through floating-point trigonometry, so points are compared within a thousandth and
// not for equality.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Tags serve as identities here, so a whole child order can be compared as one list.
std::vector<int> tagsInOrder(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

}  // namespace

class NodeTest : public DirectorFixture {};

// --- Transforms ---------------------------------------------------------------------

struct TransformCase {
    const char* name;
    Vec2 position;
    // A fraction of the content size: {0.5, 0.5} of a 40 x 20 node is the point (20, 10).
    Vec2 anchor;
    Size size;
    // Rotation is in degrees and clockwise with y pointing up, so 90 takes (1, 0) to (0, -1).
    float scaleX, scaleY, rotation;
    // When set, the position places the node's corner and not its anchor; scale and rotation still
    // turn about the anchor.
    bool ignoreAnchor;
    Vec2 localPoint;      // a point in the node's space...
    Vec2 expectedParent;  // ...and where it lands in the parent's space
};

TEST_F(NodeTest, NodeToParentMapsKnownPointsAndRoundTrips) {
    // Each result is position + turned and scaled (point - anchor point). For "scaled about
    // anchor", (40, 20) - (20, 10) = (20, 10), scaled by 2 and 3 to (40, 30), lands at (140, 130).
    // For "rotated about anchor", (10, 0) turns to (0, -10) and lands at (50, 40). With the anchor
    // ignored the anchor point is added back: (-10, -10) x 2 + (10, 10) = (-10, -10).
    const TransformCase cases[] = {
        {"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {5, 5}, {15, 25}},
        {"centre anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {20, 10}, {100, 100}},
        {"scaled about anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, false, {40, 20}, {140, 130}},
        {"90 degrees clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {1, 0}, {0, -1}},
        {"rotated about anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, false, {20, 10}, {50, 40}},
        {"ignored anchor places the corner",
         {10, 10},
         {0.5f, 0.5f},
         {20, 20},
         1,
         1,
         0,
         true,
         {0, 0},
         {10, 10}},
        {"ignored anchor still pivots", {0, 0}, {0.5f, 0.5f}, {20, 20}, 2, 2, 0, true, {0, 0}, {-10, -10}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        expectNear(node->nodeToParentTransform().apply(c.localPoint), c.expectedParent);
        // The inverse has to lead from the expected point back to the start, which catches an
        // error in either direction.
        expectNear(node->parentToNodeTransform().apply(c.expectedParent), c.localPoint);
    }
}

TEST_F(NodeTest, WorldConversionsThroughANestedTreeRoundTrip) {
    Node* root = Node::create();
    root->setPosition({100, 50});
    root->setRotation(30);
    Node* middle = Node::create();
    middle->setScale(2);
    middle->setPosition({-20, 40});
    middle->setContentSize({30, 10});
    middle->setAnchorPoint({0.5f, 0.5f});
    Node* leaf = Node::create();
    leaf->setRotation(-75);
    leaf->setPosition({3, 7});
    leaf->setContentSize({8, 6});
    leaf->setAnchorPoint({0.25f, 1.f});
    root->addChild(middle);
    middle->addChild(leaf);

    for (Vec2 world : {Vec2{0, 0}, Vec2{512, 384}, Vec2{-33.5f, 1000}}) {
        expectNear(leaf->convertToWorldSpace(leaf->convertToNodeSpace(world)), world);
        // The AR pair measures from the anchor point instead of the corner, and both calls must
        // use the same origin for the trip to close.
        expectNear(leaf->convertToWorldSpaceAR(leaf->convertToNodeSpaceAR(world)), world);
    }
    // The chain is the product of the parents' transforms.
    Vec2 p{1, 2};
    // The innermost transform is applied first: leaf, then middle, then root. With rotation and
    // scale mixed, another order would give another point.
    Vec2 byHand = root->nodeToParentTransform().apply(
        middle->nodeToParentTransform().apply(leaf->nodeToParentTransform().apply(p)));
    expectNear(leaf->convertToWorldSpace(p), byHand);
    // In anchor-relative space the leaf's own anchor point is the origin.
    expectNear(leaf->convertToNodeSpaceAR(leaf->convertToWorldSpace(leaf->getAnchorPointInPoints())), {0, 0});
}

TEST_F(NodeTest, TransformFollowsLaterChanges) {
    Node* node = Node::create();
    node->setPosition({10, 0});
    // Reading the transform before the changes matters: a result kept from this call would be
    // stale below and fail the test.
    expectNear(node->convertToWorldSpace({0, 0}), {10, 0});
    node->setPosition({20, 5});
    node->setScale(3);
    // The local point (1, 1) is scaled to (3, 3) and moved by (20, 5), giving (23, 8).
    expectNear(node->convertToWorldSpace({1, 1}), {23, 8});
    expectNear(node->convertToNodeSpace({23, 8}), {1, 1});
}

TEST_F(NodeTest, BoundingBoxIsInParentSpace) {
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({100, 100});
    // The anchor, in the middle, sits at (100, 100), so the corner is at (100 - 20, 100 - 10).
    EXPECT_EQ(node->boundingBox(), Rect(80, 90, 40, 20));
    node->setRotation(90);
    // A quarter turn about the centre swaps the sides: 20 x 40 around (100, 100) starts at (90,
    // 80).
    Rect turned = node->boundingBox();
    EXPECT_NEAR(turned.origin.x, 90, 1e-3f);
    EXPECT_NEAR(turned.origin.y, 80, 1e-3f);
    EXPECT_NEAR(turned.size.width, 20, 1e-3f);
    EXPECT_NEAR(turned.size.height, 40, 1e-3f);
}

TEST_F(NodeTest, UniformScaleReadsX) {
    Node* node = Node::create();
    node->setScaleX(2);
    node->setScaleY(5);
    // With unequal scales the single getter answers with x, while the single setter writes both.
    EXPECT_EQ(node->getScale(), 2);
    node->setScale(0.5f);
    EXPECT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getScaleY(), 0.5f);
}

// --- Children ------------------------------------------------------------------------

TEST_F(NodeTest, ChildrenAreOrderedByZOrderThenArrival) {
    Node* parent = Node::create();
    const int zOrders[] = {0, -1, 2, 0, -1, 2};
    // The tag is the order of arrival. Sorted by z-order, with arrival deciding ties, the tags are
    // 1, 4 at -1, then 0, 3 at 0, then 2, 5 at 2.
    for (int i = 0; i < 6; ++i) parent->addChild(Node::create(), zOrders[i], i);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{1, 4, 0, 3, 2, 5}));

    // Reordering makes the child the newest arrival of its new z-order.
    parent->reorderChild(parent->getChildByTag(0), 0);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{1, 4, 3, 0, 2, 5}));
    // Setting the z-order on the child moves it within its parent as well, to the end of the -1
    // group behind 1 and 4.
    parent->getChildByTag(5)->setZOrder(-1);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{1, 4, 5, 3, 0, 2}));
    EXPECT_EQ(parent->getChildByTag(5)->getZOrder(), -1);
}

TEST_F(NodeTest, AddAndRemoveKeepParentAndReferences) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 3, 42);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(child->getTag(), 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(child->getReferenceCount(), 2);  // pool + parent

    child->retain();
    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The pool and the retain above make two; the parent's reference went with the removal.
    EXPECT_EQ(child->getReferenceCount(), 2);
    child->release();

    for (int i = 0; i < 3; ++i) parent->addChild(Node::create());
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, MisuseIsRefusedWithoutHarm) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(nullptr);
    parent->addChild(child);
    Node* other = Node::create();
    // A node has one parent at a time, so the second add is ignored instead of moving the child.
    other->addChild(child);  // already has a parent
    EXPECT_EQ(child->getParent(), parent);
    // A cycle of parents that each hold the other would never be released, and a walk of the tree
    // would not end.
    child->addChild(parent);  // would make a cycle
    EXPECT_EQ(parent->getParent(), nullptr);
    other->removeChild(child);  // not its child
    EXPECT_EQ(child->getParent(), parent);
    other->reorderChild(child, 5);
    // The z-order stays at its default because only the child's own parent may reorder it.
    EXPECT_EQ(child->getZOrder(), 0);
}

TEST_F(NodeTest, UserObjectIsRetainedUntilReplaced) {
    Node* node = Node::create();
    Node* payload = Node::create();
    node->setUserObject(payload);
    // One reference from the pool, one from the node.
    EXPECT_EQ(payload->getReferenceCount(), 2);
    node->setUserObject(nullptr);
    EXPECT_EQ(payload->getReferenceCount(), 1);
    int data = 7;
    // The node keeps a bare pointer to a local that is gone before tear-down frees the node, so
    // the node must not touch what it points to.
    node->setUserData(&data);
    EXPECT_EQ(node->getUserData(), &data);
}

// --- Colour --------------------------------------------------------------------------

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    // Cascading is off by default, so the parent's values change nothing in what the child
    // displays.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    // The displayed opacity is the product, 128 * 128 / 255 = 64, while the child's own value
    // stays at 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The child is white, so the product is the parent's colour. It was not touched after
    // cascading was switched on, so the switch itself has to update existing children.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));

    Node* late = Node::create();
    parent->addChild(late);
    // A child that joins later takes up the parent's opacity when it is added: 255 * 128 / 255 =
    // 128.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(false);
    // Switching the cascade off brings the child back to its own opacity.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}
