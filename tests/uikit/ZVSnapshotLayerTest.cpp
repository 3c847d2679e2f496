/*
 * Checks the layer that shows a captured picture in a frame, with a close button and a row of
 * share buttons beneath the photo. Tests build the layer, add its buttons, put it in the scene and
 * then call show, either at once or with a flash during which the buttons do not react. Positions
 * are compared with the photo's and the frame's bounding boxes instead of fixed coordinates, so
 * they hold for different screen sizes. The owner collects button tags, which tells a share tap
 * from a close.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/utils/TQUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQSprite.h"
#include "tests/framework/node/support/NodeFixture.h"
#include "tests/support/LogCapture.h"
#include "uikit/ZVSnapshotLayer.h"

namespace {

using eng::Vec2;

// The owner: remembers the tag of every button it hears of.
class Owner : public eng::Ref {
public:
    void onButton(eng::Ref* button) { tags.push_back(static_cast<eng::Node*>(button)->getTag()); }
    std::vector<int> tags;
};

const char* kShare[] = {"button/snapshot/facebook.png", "button/snapshot/email.png",
                        "button/snapshot/photos.png"};
const int kShareTags[] = {104, 102, 110};

class ZVSnapshotLayerTest : public yumbly::test::NodeFixture {
protected:
    void SetUp() override {
        NodeFixture::SetUp();
        owner = new Owner();
        // Four bytes for each pixel, all of the same value: the tests look at sizes and positions,
        // not at what the picture shows.
        std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4, 200);
        photo = eng::Texture2D::createWithData(pixels.data(), eng::Texture2D::PixelFormat::RGBA8888, kWidth,
                                               kHeight);
        // This reference keeps the texture alive through the test, also after a layer has hidden
        // it; TearDown gives it back.
        photo->retain();
    }
    void TearDown() override {
        photo->release();
        owner->release();
        TQUtils::releaseLastScreenShot();
        NodeFixture::TearDown();
    }

    // The station's preview: close button and `shareButtons` of the three share buttons.
    ZVSnapshotLayer* makeLayer(int shareButtons) {
        ZVSnapshotLayer* layer = ZVSnapshotLayer::create();
        layer->setOnButtonClick(owner, menu_selector(Owner::onButton));
        // The close button is added like the others but is reached through getCloseButton.
        // getButtons holds the share buttons alone, so index 1 there is the one with tag 102.
        layer->addButton("button/snapshot/close.png", ZVSnapshotLayer::kCloseTag, 1.f, 0, 0, nullptr, nullptr,
                         -128);
        for (int i = 0; i < shareButtons; ++i) {
            layer->addButton(kShare[i], kShareTags[i], 0.7f, 0, 0, "_", "selected", -128);
        }
        scene()->addChild(layer, 10000);
        stepFrame();
        return layer;
    }
    void wait(float seconds) {
        // Turns seconds into whole frames at 60 per second. Adding 0.5 rounds to the nearest, so
        // 0.55 s gives 33 frames even if the product falls slightly below 33.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) stepFrame();
    }
    // The bounding box is in the parent's space, and the tests tap its centre as a screen point.
    // That fits only while the parents are neither moved nor scaled.
    static Vec2 centreOf(eng::Node* node) {
        const eng::Rect box = node->boundingBox();
        return {box.getMidX(), box.getMidY()};
    }

    Owner* owner = nullptr;
    eng::Texture2D* photo = nullptr;
};

TEST_F(ZVSnapshotLayerTest, LandscapeCaptureFillsTheVisibleHeightWithTheButtonsSpreadEvenly) {
    ZVSnapshotLayer* layer = makeLayer(3);
    ASSERT_TRUE(layer->show(photo, false));
    const eng::Rect frame = layer->getFrame()->boundingBox();
    EXPECT_NEAR(frame.size.height, kHeight, 0.01);
    // The width is that of a 4:3 picture as high as the screen, less 20 points. For a height of
    // 768 that is 1024 - 20 = 1004.
    EXPECT_NEAR(frame.size.width, kHeight * 4.f / 3.f - 20, 0.01);
    // The photo is smaller than its frame: at a height of 768 it is 0.775 * 768 = 595.2 high.
    EXPECT_NEAR(layer->getPhoto()->getScaleX(), 0.775, 1e-5);
    EXPECT_NEAR(layer->getPhoto()->boundingBox().size.height, 0.775 * kHeight, 0.01);

    const eng::Rect p = layer->getPhoto()->boundingBox();
    // Holds the x values from left to right: the photo's left edge, then both edges of each
    // button, then the photo's right edge. Three buttons give eight values.
    std::vector<float> edges = {p.getMinX()};
    for (TQSprite* button : layer->getButtons()) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_NEAR(button->getPositionY(), layer->getButtons()[0]->getPositionY(), 1e-3);
        EXPECT_LT(button->getPositionY(), p.getMinY());
        edges.push_back(button->boundingBox().getMinX());
        edges.push_back(button->boundingBox().getMaxX());
    }
    edges.push_back(p.getMaxX());
    const float gap = edges[1] - edges[0];
    EXPECT_GT(gap, 0);
    // Taken in pairs, the values enclose the empty spaces: (0, 1), (2, 3), (4, 5) and (6, 7).
    // Stepping by 2 skips the widths of the buttons, so four gaps are compared with the first one.
    for (size_t i = 0; i + 1 < edges.size(); i += 2) EXPECT_NEAR(edges[i + 1] - edges[i], gap, 0.01) << i;
    EXPECT_FLOAT_EQ(layer->getScale(), 1.f);
}

TEST_F(ZVSnapshotLayerTest, SingleButtonSitsTwentyPointsInFromThePhotosRightEdge) {
    ZVSnapshotLayer* layer = makeLayer(1);
    ASSERT_TRUE(layer->show(photo, false));
    TQSprite* button = layer->getButtons()[0];
    EXPECT_NEAR(button->boundingBox().getMaxX(), layer->getPhoto()->boundingBox().getMaxX() - 20, 0.01);
}

TEST_F(ZVSnapshotLayerTest, NothingReactsDuringTheFlashAndEverythingAfterIt) {
    ZVSnapshotLayer* layer = makeLayer(3);
    ASSERT_TRUE(layer->show(photo, true));
    stepFrame();
    // The point is taken while the button is still hidden and used again after the flash, so the
    // row must already be laid out when the flash starts.
    const Vec2 email = centreOf(layer->getButtons()[1]);
    touches.tap(email);
    EXPECT_TRUE(owner->tags.empty());
    EXPECT_FALSE(layer->getButtons()[1]->isVisible());
    // The flash is over within this wait. A share button then reports its tag but leaves the layer
    // showing; closing is left to the close button.
    wait(0.55f);
    touches.tap(email);
    EXPECT_EQ(owner->tags, std::vector<int>{102});
    EXPECT_TRUE(layer->isShowing());
}

TEST_F(ZVSnapshotLayerTest, CloseHidesTheLayerAndTheOwnerHearsOfItOnce) {
    ZVSnapshotLayer* layer = makeLayer(3);
    ASSERT_TRUE(layer->show(photo, false));
    stepFrame();
    touches.tap(centreOf(layer->getCloseButton()));
    EXPECT_EQ(owner->tags, std::vector<int>{ZVSnapshotLayer::kCloseTag});
    EXPECT_FALSE(layer->isShowing());
    EXPECT_FALSE(layer->isEnabled());
    layer->hide(true);
    // The tap reported the close once. hide(true) reports again even though the layer is already
    // hidden, which makes the second entry.
    EXPECT_EQ(owner->tags, (std::vector<int>{ZVSnapshotLayer::kCloseTag, ZVSnapshotLayer::kCloseTag}));
}

// While shown the layer takes every touch; hidden (even mid-flash) it takes none.
TEST_F(ZVSnapshotLayerTest, ShownLayerSwallowsTouchesAndAHiddenOneNeverTrapsThem) {
    int behindClicks = 0;
    struct Counter : eng::Ref {
        int* count;
        void onClick(eng::Node*, void*) { ++*count; }
    };
    auto* counter = new Counter();
    counter->count = &behindClicks;
    TQSprite* behind = TQSprite::create(picture("behind.png", 80, 80));
    behind->setOnClick(counter, callfuncND_selector(Counter::onClick));
    place(behind, Vec2(100, 100));
    touches.tap({100, 100});
    // Shows that the sprite does hear a tap with nothing above it; without this, the zero clicks
    // further down would prove nothing.
    ASSERT_EQ(behindClicks, 1);
    behindClicks = 0;
    ZVSnapshotLayer* layer = makeLayer(3);
    ASSERT_TRUE(layer->show(photo, false));
    touches.tap({100, 100});
    EXPECT_EQ(behindClicks, 0);

    layer->hide(false);
    ASSERT_TRUE(layer->show(photo, true));
    stepFrame();
    // Hidden one frame into the flash. After the full second the end of the flash must not have
    // turned the layer or its close button on again, or the tap at the end would not reach the
    // sprite.
    layer->hide(false);
    wait(1.f);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isEnabled());
    EXPECT_FALSE(layer->getCloseButton()->isEnabled());
    touches.tap({100, 100});
    EXPECT_EQ(behindClicks, 1);
    counter->release();
}

// A window turned 16:9 while the photo shows: the frame fills the new visible height.
TEST_F(ZVSnapshotLayerTest, RefitLaysThePhotoOutForTheNewScreen) {
    ZVSnapshotLayer* layer = makeLayer(3);
    ASSERT_TRUE(layer->show(photo, false));
    eng::Director::getInstance()->setFrameSize(1920, 1080);
    layer->refit();
    const float visibleHeight = eng::Director::getInstance()->getVisibleSize().height;
    // The width of 1024 stays and the height follows the window's shape: 1024 * 1080 / 1920 = 576.
    EXPECT_NEAR(visibleHeight, 576.f, 0.5f);
    EXPECT_NEAR(layer->getFrame()->boundingBox().size.height, visibleHeight, 0.01);
    EXPECT_NEAR(layer->getPhoto()->boundingBox().size.height, 0.775f * visibleHeight, 0.01);
    EXPECT_LT(layer->getButtons()[0]->getPositionY(), layer->getPhoto()->boundingBox().getMinY());
    // The director is shared, so the frame size is put back for the tests that run after this one.
    eng::Director::getInstance()->setFrameSize(kWidth, kHeight);
}

// The frame's picture costs a screen's worth of texture: held only while a photo shows.
TEST_F(ZVSnapshotLayerTest, TheFramePictureIsLoadedOnlyWhileAPhotoShows) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    ZVSnapshotLayer* layer = makeLayer(3);
    EXPECT_EQ(cache->textureForKey(ZVSnapshotLayer::kFrameFile), nullptr);
    EXPECT_EQ(layer->getFrame()->getTexture(), nullptr);
    // The second round shows that the picture is loaded again after hide has dropped it, and that
    // the frame gets its full size back.
    for (int showing = 0; showing < 2; ++showing) {
        ASSERT_TRUE(layer->show(photo, false));
        EXPECT_NE(cache->textureForKey(ZVSnapshotLayer::kFrameFile), nullptr);
        EXPECT_NEAR(layer->getFrame()->boundingBox().size.height, kHeight, 0.01);
        layer->hide(false);
        EXPECT_EQ(cache->textureForKey(ZVSnapshotLayer::kFrameFile), nullptr);
        EXPECT_EQ(layer->getFrame()->getTexture(), nullptr);
    }
}

TEST_F(ZVSnapshotLayerTest, NullPictureChangesNothing) {
    ZVSnapshotLayer* layer = makeLayer(3);
    LogCapture log;
    EXPECT_FALSE(layer->show(nullptr, true));
    // A refused call must leave nothing half done: the layer is neither showing nor enabled
    // afterwards.
    EXPECT_FALSE(layer->snapShow(layer, eng::Rect(0, 0, 0.2f, 0.2f), true, true));
    EXPECT_FALSE(layer->isShowing());
    EXPECT_FALSE(layer->isEnabled());
}

TEST_F(ZVSnapshotLayerTest, ButtonHiddenWhenTheLayerEnteredStaysHidden) {
    ZVSnapshotLayer* layer = ZVSnapshotLayer::create();
    layer->addButton("button/snapshot/close.png", ZVSnapshotLayer::kCloseTag, 1.f, 0, 0, nullptr, nullptr,
                     -128);
    for (int i = 0; i < 3; ++i) layer->addButton(kShare[i], kShareTags[i], 0.7f, 0, 0, "_", "selected", -128);
    // Has to come before the layer enters the scene, since the visibility a button has at that
    // moment is the one show brings back.
    layer->getButtons()[0]->setVisible(false);  // no social page on this device
    scene()->addChild(layer);
    stepFrame();
    ASSERT_TRUE(layer->show(photo, false));
    EXPECT_FALSE(layer->getButtons()[0]->isVisible());
    EXPECT_TRUE(layer->getButtons()[1]->isVisible());
    // The two shown buttons share the row.
    const eng::Rect p = layer->getPhoto()->boundingBox();
    const float left = layer->getButtons()[1]->boundingBox().getMinX() - p.getMinX();
    const float right = p.getMaxX() - layer->getButtons()[2]->boundingBox().getMaxX();
    // Equal margins mean that the hidden button takes no place. Had it kept one, the left margin
    // would be wider by that button and a gap.
    EXPECT_NEAR(left, right, 0.01);
}

}  // namespace
