#include <gtest/gtest.h>

#include "engine/render/PipelineWarmUp.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;

class PipelineWarmUpTest : public RenderTest {
protected:
    void fillScreen(const eng::Color4F& colour) {
        eng::Renderer* renderer = eng::Renderer::getInstance();
        renderer->beginFrame(context()->getFramebuffer(), eng::Rect(0, 0, kWidth, kHeight),
                             eng::Size(kWidth, kHeight));
        renderer->clear(colour);
        renderer->endFrame();
    }
};

// Its quads blend to nothing, also over the corner pixel they cover; and the GL state it leaves
// behind (bound texture, program, blending) does not leak into the next frame's drawing.
TEST_F(PipelineWarmUpTest, LeavesTheScreenAsItWasAndTheNextFrameDrawsRight) {
    fillScreen(eng::Color4F::from(kGreen));
    eng::PipelineWarmUp::run(context()->getFramebuffer(), eng::Size(kWidth, kHeight));
    eng::Image* screen = readScreen();
    for (const auto& [x, y] : {std::pair{0, kHeight - 1}, std::pair{1, kHeight - 2}, std::pair{kWidth / 2, 0}}) {
        EXPECT_TRUE(near(screen->getPixel(x, y), kGreen)) << "at " << x << ", " << y;
    }

    eng::Sprite* sprite = eng::Sprite::create(writeSolidPng(files, "red.png", 16, 16, kRed));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(8, 8);
    scene()->addChild(sprite);
    EXPECT_TRUE(near(pixelAfterFrame(4, 4), kRed));
    EXPECT_TRUE(near(pixelAfterFrame(100, 100), eng::Color4B{0, 0, 0, 255}));
}

}  // namespace
