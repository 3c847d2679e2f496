/*
 * Runs a layer through its life as a group: it takes its hit area from its interactive children,
 * hands looks, fades and the enabled state down to them, copies itself with them, and clips what
 * it draws. Each test builds a layer, adds interactive sprites with addChild2 and plain ones with
 * addChild, and places it in the fixture's running scene. The difference between those two kinds
 * of children decides most expected values. Fades need the clock stepped by hand, and clipping is
 * judged from pixels of a drawn frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSprite.h"
#include "tests/framework/node/support/EventRecorder.h"
#include "tests/framework/node/support/NodeFixture.h"

namespace {

using eng::Rect;
using eng::Vec2;

class TQLayerTest : public yumbly::test::NodeFixture {
protected:
    // A layer at `at` with a 40 x 40 interactive child centred on (x, y) of the layer's space.
    TQLayer* layerWithChild(const Vec2& at, const Vec2& child) {
        // The interactive child is added before anything else, so tests can fetch it as
        // getChildren()[0] even after they add a plain sprite. Its position is in the layer's
        // space: a layer at (400, 0) shows a child at (300, 300) at (700, 300).
        TQLayer* layer = TQLayer::create();
        TQSprite* sprite = TQSprite::create(picture("s.png"));
        sprite->setPosition(child);
        layer->addChild2(sprite);
        return place(layer, at);
    }
};

// Pictures are 40 x 40 and centred on their position. In the layer's space the first child covers
// 180 to 220 both ways, and the second, at (300, 250), covers x 280 to 320 and y 230 to 270. Their
// union starts at (180, 180) and is 140 x 90, which the layer's place at (100, 50) moves to (280,
// 230).
TEST_F(TQLayerTest, ItsHitAreaIsTheUnionOfItsInteractiveChildren) {
    struct Case {
        const char* name;
        int children;
        Rect world;
    } cases[] = {
        {"no interactive child: its own content", 0, {100, 50, 1024, 768}},
        {"one child", 1, {280, 230, 40, 40}},
        {"two children", 2, {280, 230, 140, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQLayer* layer = place(TQLayer::create(), {100, 50});
        layer->addChild(eng::Sprite::create(picture("s.png")));  // plain sprites do not count
        if (c.children > 0) {
            TQSprite* one = TQSprite::create(picture("s.png"));
            one->setPosition(200, 200);
            layer->addChild2(one);
        }
        if (c.children > 1) {
            TQSprite* two = TQSprite::create(picture("s.png"));
            two->setPosition(300, 250);
            layer->addChild2(two);
        }
        EXPECT_EQ(layer->getContentRectInWorld(), c.world);
        // The same rectangle in the layer's own space: only the origin differs, by the layer's
        // position, since nothing is scaled.
        Rect own = layer->getContentRectNotTransform();
        EXPECT_EQ(own.origin, c.world.origin - Vec2(100, 50));
        EXPECT_EQ(own.size, c.world.size);
        EXPECT_EQ(layer->getContentScaleSize(), c.world.size);
        layer->removeFromParent();
    }
}

TEST_F(TQLayerTest, LoadingShowsItAndUnloadingHidesIt) {
    TQLayer* layer = place(TQLayer::create(), {});
    TQSprite* child = TQSprite::spriteWithoutLoad(picture("s.png"));
    layer->addChild2(child);
    // Hides the layer first; a new layer is visible, so the load below would otherwise prove
    // nothing.
    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible());
    layer->loadSpriteTexture(false);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(child->isSpriteLoaded());
    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(child->isSpriteLoaded());
}

TEST_F(TQLayerTest, LooksAndTheEnabledStatePassToInteractiveChildren) {
    TQLayer* layer = layerWithChild({}, {300, 300});
    EXPECT_EQ(TQLayer::create()->getColor2(), eng::Color3B::WHITE) << "white without children";
    layer->setColor2({9, 8, 7});
    layer->setOpacity2(77);
    auto* child = static_cast<TQSprite*>(layer->getChildren()[0]);
    EXPECT_EQ(child->getColor(), (eng::Color3B{9, 8, 7}));
    EXPECT_EQ(layer->getColor2(), (eng::Color3B{9, 8, 7}));
    EXPECT_EQ(child->getOpacity(), 77);
    // The second argument is the recursive switch: without it only the layer's own state changes.
    layer->setEnabled(false, false);
    EXPECT_FALSE(layer->isEnabled());
    EXPECT_TRUE(child->isEnabled()) << "only with recursive";
    layer->setEnabled(false, true);
    EXPECT_FALSE(child->isEnabled());
}

// The fade-out waits 0.1 s and runs 0.2 s, so it is over at 0.3 s and the 0.35 s step passes its
// end. The interactive child reaches opacity 0 at both depths, but its visible flag is cleared
// only at depth 1.
TEST_F(TQLayerTest, AFadeOutHidesChildrenAsDeepAsAsked) {
    struct Case {
        const char* name;
        int depth;
        bool childHidden;
    } cases[] = {{"depth 0", 0, false}, {"depth 1", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQLayer* layer = layerWithChild({}, {300, 300});
        eng::Sprite* plain = eng::Sprite::create(picture("s.png"));
        layer->addChild(plain);
        eng::Node* child = layer->getChildren()[0];
        layer->runActionFadeOut(0.2f, 0.1f, true, c.depth, false);
        touches.stepSeconds(0.35f);
        EXPECT_FALSE(layer->isVisible());
        EXPECT_FALSE(plain->isVisible()) << "plain children hide with the layer's hideAfter";
        EXPECT_EQ(child->isVisible(), !c.childHidden);
        EXPECT_EQ(child->getOpacity(), 0);

        // The third argument forces the fade-in on a layer that is hidden by now; without it an
        // invisible layer would not start one. At depth 1 the force also reaches the children,
        // which brings back the ones hidden above.
        layer->runActionFadeIn(0.2f, 0.f, true, c.depth, false);
        touches.stepSeconds(0.25f);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(child->getOpacity(), 255);
        EXPECT_TRUE(child->isVisible());
        EXPECT_EQ(plain->isVisible(), c.depth > 0)
            << "hidden plain children come back only when forced deeper";
        layer->removeFromParent();
    }
}

// Neither the layer nor its child may get an action, so a hidden group does not fade unseen or
// turn visible by itself.
TEST_F(TQLayerTest, AnInvisibleLayerIgnoresFades) {
    TQLayer* layer = layerWithChild({}, {300, 300});
    layer->setVisible(false);
    layer->runActionFadeOut(0.2f, 0.f, true, 1, false);
    layer->runActionFadeIn(0.2f, 0.f, false, 1, false);
    EXPECT_EQ(layer->getChildren()[0]->numberOfRunningActions(), 0u);
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
}

TEST_F(TQLayerTest, ClonesCopyPlainSpritesOnlyWhenDeep) {
    yumbly::test::EventRecorder recorder;
    TQLayer* layer = layerWithChild({}, {300, 300});
    eng::Sprite* plain = eng::Sprite::create(picture("s.png"));
    plain->setPosition(10, 20);
    plain->setRotation(15.f);
    // Z order 3 and tag 44 are arbitrary marks: the tag finds the copied sprite, the order shows
    // that it was carried over.
    layer->addChild(plain, 3, 44);
    recorder.watch(layer);
    layer->clickAble = true;
    for (bool deep : {false, true}) {
        SCOPED_TRACE(deep ? "deep" : "shallow");
        auto* copy = static_cast<TQLayer*>(layer->clone(true, deep)->nodeInstance());
        ASSERT_EQ(copy->getChildrenCount(), deep ? 2u : 1u);
        EXPECT_NE(TQBase::convertToTQBase(copy->getChildren()[0]), nullptr);
        if (deep) {
            eng::Node* copied = copy->getChildByTag(44);
            ASSERT_NE(copied, nullptr);
            EXPECT_EQ(copied->getZOrder(), 3);
            EXPECT_EQ(copied->getPosition(), (Vec2{10, 20}));
            EXPECT_FLOAT_EQ(copied->getRotation(), 15.f);
            EXPECT_EQ(static_cast<eng::Sprite*>(copied)->getTexture(), plain->getTexture());
        }
        EXPECT_TRUE(copy->clickAble);
        place(copy, {400, 0});
        recorder.events.clear();
        // The copy sits at (400, 0), so its child is at (700, 300), away from the source's child
        // at (300, 300), which is still in the scene. The recorder was attached to the source
        // only, so a click here shows that the handlers went along with the clone.
        touches.tap({700, 300});
        EXPECT_TRUE(recorder.has("click")) << "the copy clicks where its own child is";
        copy->removeFromParent();
    }
}

// A red layer clipped to (200, 200)-(300, 300) of its own space, which sits at (100, 0).
TEST_F(TQLayerTest, ClippingCutsDrawing) {
    TQLayer* layer = place(TQLayer::create(), {100, 0});
    layer->addChild(eng::LayerColor::create({255, 0, 0, 255}));
    // With false the rectangle is in the layer's space, so on screen it spans x 300 to 400 and y
    // 200 to 300. The probes at x 395 and 405 lie on either side of its right edge.
    layer->setClipArea({200, 200, 100, 100}, false);
    const eng::Color4B red{255, 0, 0, 255}, black{0, 0, 0, 255};
    EXPECT_TRUE(near(pixelAfterFrame(350, 250), red));
    EXPECT_TRUE(near(pixelAfterFrame(395, 295), red));
    EXPECT_TRUE(near(pixelAfterFrame(405, 250), black));
    EXPECT_TRUE(near(pixelAfterFrame(250, 250), black));
    keepScreen("layer-clip");

    // The same numbers now ignore the layer's offset of 100: the area starts at x 200, and (250,
    // 250), black a moment ago, falls inside.
    layer->setClipArea({200, 200, 100, 100}, true);
    EXPECT_TRUE(near(pixelAfterFrame(250, 250), red)) << "measured in the parent's space";

    // Back in the layer's space, this covers x 100 to 150 and y 0 to 50 on screen. The new area
    // replaces the old one, so (250, 250) goes black again.
    layer->setClipArea({0, 0, 50, 50}, false);
    EXPECT_TRUE(near(pixelAfterFrame(125, 25), red));
    EXPECT_TRUE(near(pixelAfterFrame(250, 250), black));

    layer->setClipEnabled(false);
    EXPECT_TRUE(near(pixelAfterFrame(700, 700), red));
}

}  // namespace
