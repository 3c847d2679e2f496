/*
 * Checks that with only every third frame drawn, the skipped frames keep the last picture on
 * screen but still deliver textures loaded in the background.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;

class FramePresenterTest : public RenderTest {
protected:
    static constexpr unsigned kEvery = 3;

    void SetUp() override {
        RenderTest::SetUp();
        eng::FramePresenter::setDrawEvery(kEvery);
    }
    void TearDown() override {
        // The setting is static, so without this later tests would draw only every third frame
        // too.
        eng::FramePresenter::setDrawEvery(1);
        RenderTest::TearDown();
    }

    // Steps up to and through the next frame the presenter draws.
    void stepThroughDrawnFrame() {
        while (eng::Director::getInstance()->getTotalFrames() % kEvery != 0) stepFrame();
        // The loop stops at a multiple of 3, and the frame begun at that count is the drawn one:
        // from 4 it steps 4 and 5, then this call draws 6.
        stepFrame();
    }
    eng::Color4B centre() { return readScreen()->getPixel(kWidth / 2, kHeight / 2); }
};

TEST_F(FramePresenterTest, DrawsEveryNthFrameWhileUndrawnFramesStillTakeTheirTextures) {
    eng::LayerColor* layer = eng::LayerColor::create(kRed, kWidth, kHeight);
    scene()->addChild(layer);
    stepThroughDrawnFrame();
    ASSERT_TRUE(near(centre(), kRed));

    layer->setColor({0, 0, 255});
    bool delivered = false;
    eng::TextureCache::getInstance()->addImageAsync(writeSolidPng(files, "a.png", 8, 8, kGreen),
                                                    [&](eng::Texture2D* texture) { delivered = texture; });
    // With decoding finished here, the two undrawn frames below only have to hand the texture
    // over.
    eng::TextureCache::getInstance()->waitForAsyncDecodes();
    for (unsigned i = 1; i < kEvery; ++i) stepFrame();
    EXPECT_TRUE(near(centre(), kRed)) << "an undrawn frame left the last drawn one on screen";
    EXPECT_TRUE(delivered);

    stepFrame();
    EXPECT_TRUE(near(centre(), kBlue));
}

}  // namespace
