#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;

class RendererTest : public RenderTest {
protected:
    // Adds `count` sprites; sprite i uses the texture of file i % files.size().
    void addSprites(int count, const std::vector<std::string>& pictures) {
        for (int i = 0; i < count; ++i) {
            eng::Sprite* sprite = eng::Sprite::create(pictures[static_cast<size_t>(i) % pictures.size()]);
            sprite->setPosition(static_cast<float>(i % 1000), static_cast<float>(i % 700));
            scene()->addChild(sprite);
        }
    }
    const eng::RenderStats& lastFrame() const { return eng::Renderer::getInstance()->getLastFrameStats(); }
};

TEST_F(RendererTest, ThousandSpritesOfOneTextureTakeOneDrawCall) {
    addSprites(1000, {writeSolidPng(files, "a.png", 8, 8, kRed)});
    stepFrame();
    EXPECT_EQ(lastFrame().drawCalls, 1u);
    EXPECT_EQ(lastFrame().quads, 1000u);
    EXPECT_EQ(lastFrame().vertices, 4000u);
}

TEST_F(RendererTest, AlternatingTexturesBreakTheBatchEveryTime) {
    addSprites(1000, {writeSolidPng(files, "a.png", 8, 8, kRed), writeSolidPng(files, "b.png", 8, 8, kBlue)});
    stepFrame();
    EXPECT_EQ(lastFrame().drawCalls, 1000u);
    EXPECT_EQ(lastFrame().quads, 1000u);
}

TEST_F(RendererTest, BlendFunctionAndUntexturedQuadsBreakTheBatch) {
    std::string picture = writeSolidPng(files, "a.png", 8, 8, kRed);
    addSprites(10, {picture});
    scene()->addChild(eng::LayerColor::create({0, 0, 0, 100}, 50, 50));
    addSprites(10, {picture});
    eng::Sprite* additive = eng::Sprite::create(picture);
    additive->setBlendFunc(eng::BlendFunc::ADDITIVE);
    scene()->addChild(additive);
    stepFrame();
    EXPECT_EQ(lastFrame().drawCalls, 4u);
    EXPECT_EQ(lastFrame().quads, 22u);
}

TEST_F(RendererTest, CountersCoverOneFrame) {
    addSprites(3, {writeSolidPng(files, "a.png", 8, 8, kRed)});
    stepFrame();
    stepFrame();
    EXPECT_EQ(lastFrame().quads, 3u);
}

TEST_F(RendererTest, NestedScissorsIntersectAndMapThroughTheViewport) {
    eng::Renderer* r = eng::Renderer::getInstance();
    // Design 1024 x 768 shown at half size, 10 pixels in from the left.
    r->beginFrame(context()->getFramebuffer(), eng::Rect(10, 0, 512, 384), eng::Size(1024, 768));
    EXPECT_EQ(r->worldToPixels(eng::Rect(100, 200, 300, 100)), eng::Rect(60, 100, 150, 50));
    r->pushScissor(eng::Rect(0, 0, 200, 200));
    r->pushScissor(eng::Rect(100, 100, 400, 400));
    EXPECT_EQ(r->getScissorPixels(), eng::Rect(60, 50, 50, 50));
    r->pushScissor(eng::Rect(600, 600, 10, 10));
    EXPECT_EQ(r->getScissorPixels().size.width, 0.f);
    r->popScissor();
    r->popScissor();
    EXPECT_EQ(r->getScissorPixels(), eng::Rect(10, 0, 100, 100));
    r->popScissor();
    EXPECT_FALSE(r->isScissorActive());
    r->endFrame();
}

}  // namespace
