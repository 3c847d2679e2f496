/*
 * Loads a layout for each test, then replaces, removes, adds and wires nodes by name and compares
 * the registry with the node tree afterwards. The two are separate: an entry keeps its node after
 * the node has left the tree, and a node can be registered without a parent. Where a name occurs
 * twice, the first entry is the one acted on. One test uses the plain layout fixture to follow a
 * touch from wiring to handler.
 */
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQSprite.h"
#include "tests/support/TouchDriver.h"

namespace yumbly::test {
namespace {

class TQLayerJsonRegistryTest : public LayoutFixture {
protected:
    // GoogleTest skips the test body after a fatal failure in SetUp, so the tests can use `layer`
    // without a null check.
    void SetUp() override {
        LayoutFixture::SetUp();
        layer = load("layouts/registry.json");
        ASSERT_NE(layer, nullptr);
    }

    TQLayerJson* layer = nullptr;
};

// Records the node passed with each click, so a test can check both the number of clicks and their
// sender.
class ClickTarget : public eng::Ref {
public:
    void onClick(eng::Node* node, void*) { clicked.push_back(node); }
    std::vector<eng::Node*> clicked;
};

TEST_F(TQLayerJsonRegistryTest, ReplaceTakesThePlaceOfTheOldNode) {
    eng::Node* old = layer->getSubNodeByKey("sibling");
    eng::Node* parent = old->getParent();
    // The two scales differ on purpose: with 2 and 3 the checks below show which one the
    // replacement receives.
    old->setScaleX(2.f);
    old->setScaleY(3.f);
    old->setRotation(45.f);
    old->setTag(9);
    parent->reorderChild(old, 5);
    // Long enough to be still running at the end, so a count of 0 can only come from cleanup.
    old->runAction(eng::DelayTime::create(10.f));
    TQSprite* replacement = TQSprite::create("pics/b.png");
    layer->replaceSubNode("sibling", replacement, true);

    EXPECT_EQ(layer->getSubNodeByKey("sibling"), replacement);
    // The order is parent, child, grandchild, sibling, which makes this index 3. Adding the new
    // entry at the end instead would shift the nodes after it.
    EXPECT_EQ(layer->getSubNodeIndexByKey("sibling"), 3);  // same place in the registry
    EXPECT_EQ(replacement->getParent(), parent);
    EXPECT_EQ(replacement->getZOrder(), 5);
    EXPECT_EQ(replacement->getTag(), 9);
    EXPECT_EQ(replacement->getPosition(), old->getPosition());
    EXPECT_EQ(replacement->getScaleX(), 2.f);
    EXPECT_EQ(replacement->getScaleY(), 2.f);  // the old node's uniform (horizontal) scale
    EXPECT_EQ(replacement->getRotation(), 45.f);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->numberOfRunningActions(), 0u);  // left with cleanup
}

TEST_F(TQLayerJsonRegistryTest, ReplaceWithoutTransformKeepsTheNewNodesOwn) {
    TQSprite* replacement = TQSprite::create("pics/b.png");
    replacement->setPosition(1.f, 2.f);
    layer->replaceSubNode("after", replacement, false);
    // With the flag off the new node keeps its own position but still takes the old node's parent,
    // as the next line checks.
    EXPECT_EQ(replacement->getPosition(), eng::Vec2(1.f, 2.f));
    EXPECT_EQ(replacement->getParent(), layer);
}

// With no parent to take over, the replacement stays outside the tree although a transform was
// asked for. Callers then have to add it themselves.
TEST_F(TQLayerJsonRegistryTest, ReplaceOfAnOrphanOnlyUpdatesTheEntry) {
    eng::Node* old = layer->getSubNodeByKey("after");
    old->removeFromParent();  // the entry keeps it alive
    TQSprite* replacement = TQSprite::create("pics/b.png");
    layer->replaceSubNode("after", replacement, true);
    EXPECT_EQ(layer->getSubNodeByKey("after"), replacement);
    EXPECT_EQ(replacement->getParent(), nullptr);
}

TEST_F(TQLayerJsonRegistryTest, ReplaceAndRemoveIgnoreUnknownNamesAndUnusableNodes) {
    const int count = layer->getSubNodeCount();
    eng::Node* after = layer->getSubNodeByKey("after");
    layer->replaceSubNode("nobody", TQSprite::create("pics/b.png"), true);
    // Replacing a node with itself must change nothing; taking it out first and adding it back
    // could lose its place.
    layer->replaceSubNode("after", after, true);
    layer->replaceSubNode("after", nullptr, true);
    layer->replaceSubNode("after", layer->getSubNodeByKey("sibling"), true);  // placed elsewhere already
    layer->removeSubNode("nobody", true);
    EXPECT_EQ(layer->getSubNodeCount(), count);
    EXPECT_EQ(after->getParent(), layer);
    EXPECT_EQ(layer->getSubNodeByKey("after"), after);
}

// Two entries share this name, at index 4 and 5. Removing the first makes the second the one the
// name finds, and a further removal leaves the name unknown.
TEST_F(TQLayerJsonRegistryTest, RemoveTakesTheFirstEntryOutOfTreeAndRegistry) {
    eng::Node* first = layer->getSubNodeByKey("twin");
    eng::Node* second = layer->getSubNodeByIndex(5);
    second->runAction(eng::DelayTime::create(10.f));
    first->runAction(eng::DelayTime::create(10.f));
    layer->removeSubNode("twin", false);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->numberOfRunningActions(), 1u);  // kept without cleanup
    EXPECT_EQ(layer->getSubNodeByKey("twin"), second);
    layer->removeSubNode("twin", true);
    EXPECT_EQ(layer->getSubNodeByKey("twin"), nullptr);
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
}

TEST_F(TQLayerJsonRegistryTest, AddSubNodeRegistersWithoutTouchingTheTree) {
    TQSprite* extra = TQSprite::create("pics/c.png");
    layer->addSubNode("extra", extra);
    // A null node is not registered, so its name gives -1 afterwards instead of an entry that
    // holds nothing.
    layer->addSubNode("nothing", nullptr);
    EXPECT_EQ(layer->getSubNodeByKey("extra"), extra);
    EXPECT_EQ(layer->getSubNodeIndexByKey("nothing"), -1);
    EXPECT_EQ(extra->getParent(), nullptr);
}

TEST_F(TQLayerJsonRegistryTest, SetSubNodeOnClickWiresTheHandlerAndThePressedLook) {
    struct Case {
        int effectType;
        bool clickEffect;
        uint8_t effectOpacity;
    };
    // A bare button keeps the interactive defaults (200); 1 sets the standard look (180), 0 none.
    for (const Case& c : {Case{-1, true, 200}, Case{1, true, 180}, Case{0, false, 255}, Case{7, true, 200}}) {
        SCOPED_TRACE(c.effectType);
        // Reloaded for each case, so the look set by the previous one does not carry over. Nodes
        // from the last round leave the registry, which is why they are looked up again.
        ASSERT_TRUE(layer->initFromJsonFile("layouts/registry.json"));
        auto* target = new ClickTarget();
        layer->setSubNodeOnClick("after", target, callfuncND_selector(ClickTarget::onClick), c.effectType,
                                 -128, true);
        auto* twin = layer->getSubButtonByKey("twin");
        // The priority and the swallow flag differ from those given to "after", so settings that
        // reached the wrong node would show.
        layer->setSubNodeOnClick("twin", target, callfuncND_selector(ClickTarget::onClick), c.effectType, 3,
                                 false);
        EXPECT_TRUE(twin->clickAble);
        EXPECT_EQ(twin->clickEffect, c.clickEffect);
        EXPECT_EQ(twin->effectOpacity, c.effectOpacity);
        EXPECT_EQ(twin->touchPriority, 3);
        EXPECT_FALSE(twin->touchSwallowsTouches);
        auto* after = layer->getSubSpriteByKey("after");
        EXPECT_TRUE(after->clickAble);
        EXPECT_EQ(after->touchPriority, -128);
        EXPECT_TRUE(after->touchSwallowsTouches);
        target->release();
    }
}

// Wired before the layout enters the scene, as screens do: the button registers for touches then.
TEST_F(LayoutFixture, ButtonsWiredByNameShowTheirPressedPictureAndClick) {
    TQLayerJson* screen = TQLayerJson::create("layouts/options.json");
    ASSERT_NE(screen, nullptr);
    ClickTarget target;
    screen->setSubNodeOnClick("button", &target, callfuncND_selector(ClickTarget::onClick), 1, -128, true);
    scene()->addChild(screen);
    stepFrame();
    TQButton* button = screen->getSubButtonByKey("button");
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    // A node's position is in its parent's space, so the parent does the conversion to the world
    // point that is touched.
    const eng::Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
    TouchDriver touches;
    touches.down(centre);
    EXPECT_EQ(button->getTexture(), textures->textureForKey("pics/b.png"));
    touches.up();
    EXPECT_EQ(button->getTexture(), textures->textureForKey("pics/a.png"));
    // Down and up together make one click, and the handler receives the button itself as the
    // sender.
    EXPECT_EQ(target.clicked, std::vector<eng::Node*>{button});
}

// A label is registered but cannot be wired, and an unknown name finds nothing. Both calls return
// without effect and the label stays in the registry.
TEST_F(TQLayerJsonRegistryTest, SetSubNodeOnClickIgnoresNodesWithoutInteractiveBehaviour) {
    auto* target = new ClickTarget();
    layer->setSubNodeOnClick("label", target, callfuncND_selector(ClickTarget::onClick), 1, 0, true);
    layer->setSubNodeOnClick("nobody", target, callfuncND_selector(ClickTarget::onClick), 1, 0, true);
    target->release();
    EXPECT_NE(layer->getSubLabelByKey("label"), nullptr);
}

TEST_F(TQLayerJsonRegistryTest, EntriesOutliveTheTree) {
    eng::Node* after = layer->getSubNodeByKey("after");
    layer->removeAllChildren();
    stepFrame();  // drains the pool: only the registry holds the node now
    EXPECT_EQ(layer->getSubNodeByKey("after"), after);
    EXPECT_EQ(after->getParent(), nullptr);
    EXPECT_EQ(after->getName(), "after");
}

}  // namespace
}  // namespace yumbly::test
