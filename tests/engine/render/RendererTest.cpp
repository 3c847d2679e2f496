/*
 * Checks how the renderer gathers quads into draw calls, which quads it culls and how clips turn
 * into pixel boxes. Some tests put sprites in the scene and read the finished frame's counters
 * through lastFrame(); others drive the renderer by hand, with submissions and scissors between
 * beginFrame() and endFrame(). Submitted quads wait in batches, so the draw calls in
 * getFrameStats() can lag behind within a frame. Where drawing order or clipping decides what
 * shows, the tests read pixels too.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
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
            // Wrapping at 1000 and 700 keeps the sprites on the screen, so that none is culled and
            // missing from the counts.
            sprite->setPosition(static_cast<float>(i % 1000), static_cast<float>(i % 700));
            scene()->addChild(sprite);
        }
    }
    const eng::RenderStats& lastFrame() const { return eng::Renderer::getInstance()->getLastFrameStats(); }

    // A white quad over the world rectangle, for driving the renderer by hand.
    static eng::V3F_C4B_T2F_Quad quadOver(const eng::Rect& r) {
        eng::V3F_C4B_T2F_Quad quad;
        // The texture's v runs from 1 at the bottom to 0 at the top, because the first row of a
        // picture is its top one.
        quad.bl = {r.getMinX(), r.getMinY(), 0.f, {255, 255, 255, 255}, 0.f, 1.f};
        quad.br = {r.getMaxX(), r.getMinY(), 0.f, {255, 255, 255, 255}, 1.f, 1.f};
        quad.tl = {r.getMinX(), r.getMaxY(), 0.f, {255, 255, 255, 255}, 0.f, 0.f};
        quad.tr = {r.getMaxX(), r.getMaxY(), 0.f, {255, 255, 255, 255}, 1.f, 0.f};
        return quad;
    }
    static eng::GLProgram* textured() {
        return eng::GLProgramCache::getInstance()->getProgram(eng::GLProgramCache::kPositionTextureColor);
    }
};

TEST_F(RendererTest, ThousandSpritesOfOneTextureTakeOneDrawCall) {
    addSprites(1000, {writeSolidPng(files, "a.png", 8, 8, kRed)});
    stepFrame();
    EXPECT_EQ(lastFrame().drawCalls, 1u);
    EXPECT_EQ(lastFrame().quads, 1000u);
    EXPECT_EQ(lastFrame().vertices, 4000u);
}

TEST_F(RendererTest, AlternatingTexturesThatOverlapBreakTheBatchEveryTime) {
    const std::string pictures[] = {writeSolidPng(files, "a.png", 8, 8, kRed), writeSolidPng(files, "b.png", 8, 8, kBlue)};
    for (int i = 0; i < 1000; ++i) {
        eng::Sprite* sprite = eng::Sprite::create(pictures[i % 2]);
        // The centres differ by 2 points at most and the sprites are 8 wide, so they all overlap.
        // Joining the last batch of the same texture would put a sprite beneath the one submitted
        // just before it.
        sprite->setPosition(100.f + static_cast<float>(i % 3), 100.f);
        scene()->addChild(sprite);
    }
    stepFrame();
    EXPECT_EQ(lastFrame().drawCalls, 1000u);
    EXPECT_EQ(lastFrame().quads, 1000u);
}

// Sprites of sheet a, b, a: the second a joins the first one's batch when b lies elsewhere, and
// draws after b when it overlaps b. What shows is the same either way.
TEST_F(RendererTest, ASubmissionJoinsAnEarlierBatchOfItsKindOnlyWhenNothingSinceOverlapsIt) {
    struct Case {
        const char* name;
        float lastX;  // of the second red sprite; the blue one spans x 250 to 350
        unsigned drawCalls;
    };
    // The last red sprite spans x 490 to 510, 330 to 350 or 350 to 370. Only the first is clear of
    // the blue one and joins the first red batch; in the third case the shared edge at 350 already
    // counts as an overlap.
    const Case cases[] = {{"apart", 500.f, 2u}, {"over the blue one", 340.f, 3u}, {"touching it", 360.f, 3u}};
    const std::string red = writeSolidPng(files, "a.png", 20, 20, kRed);
    const std::string blue = writeSolidPng(files, "b.png", 100, 100, kBlue);
    for (const Case& c : cases) {
        // Sprites left from the case before would add to the draw calls.
        scene()->removeAllChildren();
        const std::pair<const std::string*, float> sprites[] = {{&red, 100.f}, {&blue, 300.f}, {&red, c.lastX}};
        for (const auto& [picture, x] : sprites) {
            eng::Sprite* sprite = eng::Sprite::create(*picture);
            sprite->setPosition(x, 300.f);
            scene()->addChild(sprite);
        }
        // In the middle case this is x 335, where red and blue overlap, so it is red only if the
        // last sprite is drawn after the blue one.
        const eng::Color4B last = pixelAfterFrame(static_cast<int>(c.lastX) - 5, 300);
        EXPECT_EQ(lastFrame().drawCalls, c.drawCalls) << c.name;
        EXPECT_TRUE(near(last, kRed)) << c.name;
        EXPECT_TRUE(near(readScreen()->getPixel(300, kHeight - 1 - 300), kBlue)) << c.name;
    }
}

TEST_F(RendererTest, BlendFunctionAndAColourLayerBetweenBreakTheBatch) {
    std::string picture = writeSolidPng(files, "a.png", 8, 8, kRed);
    addSprites(10, {picture});
    // The layer lies over the corner where both groups of ten sit, so the second group cannot join
    // the first one's batch across it.
    scene()->addChild(eng::LayerColor::create({0, 0, 0, 100}, 50, 50));
    addSprites(10, {picture});
    eng::Sprite* additive = eng::Sprite::create(picture);
    additive->setBlendFunc(eng::BlendFunc::ADDITIVE);
    scene()->addChild(additive);
    stepFrame();
    // The batches are ten sprites, the layer, ten sprites and the additive one: 10 + 1 + 10 + 1 =
    // 22 quads.
    EXPECT_EQ(lastFrame().drawCalls, 4u);
    EXPECT_EQ(lastFrame().quads, 22u);
}

TEST_F(RendererTest, CountersCoverOneFrame) {
    addSprites(3, {writeSolidPng(files, "a.png", 8, 8, kRed)});
    stepFrame();
    // Counters that ran on over both frames would reach 6.
    stepFrame();
    EXPECT_EQ(lastFrame().quads, 3u);
}

TEST_F(RendererTest, SpritesWhollyOffScreenAreCulledAndThoseTouchingItDrawn) {
    struct Case {
        eng::Vec2 centre;  // of a 10 x 10 sprite
        bool drawn;
    };
    // The sprite reaches 5 points each way. Centred at x -4 it ends at 1 and is drawn; at y -5 it
    // ends exactly at 0 and is culled, since a shared edge covers no pixel. On the right, 1028
    // starts at 1023 and is drawn, 1030 starts at 1025 and is not.
    const Case cases[] = {
        {{-6, 300}, false}, {{-4, 300}, true},  {{1030, 300}, false}, {{1028, 300}, true},
        {{500, -5}, false}, {{500, -4}, true},  {{500, 774}, false},  {{1020, 764}, true},
        {{-50, -50}, false},
    };
    eng::Sprite* sprite = eng::Sprite::create(writeSolidPng(files, "a.png", 10, 10, kRed));
    scene()->addChild(sprite);
    for (const Case& c : cases) {
        sprite->setPosition(c.centre);
        stepFrame();
        EXPECT_EQ(lastFrame().drawCalls, c.drawn ? 1u : 0u) << c.centre.x << ", " << c.centre.y;
        EXPECT_EQ(lastFrame().culled, c.drawn ? 0u : 1u) << c.centre.x << ", " << c.centre.y;
    }
}

TEST_F(RendererTest, CullingFollowsTheScissorAndWhatTheViewportLeavesPastTheFramebuffer) {
    eng::Renderer* r = eng::Renderer::getInstance();
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(writeSolidPng(files, "a.png", 4, 4, kRed));
    auto submit = [&](const eng::Rect& world) {
        eng::V3F_C4B_T2F_Quad quad = quadOver(world);
        r->submitQuads(texture, textured(), eng::BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1);
    };
    // Design 1024 x 768 filling 1024 x 960 pixels, cropped by a 1024 x 768 framebuffer: design
    // y 76.8 to 691.2 shows.
    r->beginFrame(context()->getFramebuffer(), eng::Rect(0, -96, 1024, 960), eng::Size(1024, 768),
                  eng::Size(1024, 768));
    // The scale is 960 / 768 = 1.25, so the 96 pixels cut off at each end hide 76.8 design points.
    // This quad ends at y 70 and the next starts at 700, both out of sight.
    submit({100, 0, 50, 70});
    submit({100, 700, 50, 60});
    EXPECT_EQ(r->getFrameStats().culled, 2u);
    // Spans y 650 to 710 across the limit of 691.2; a quad that is partly visible is kept.
    submit({100, 650, 50, 60});
    r->pushScissor(eng::Rect(0, 300, 200, 100));
    // On screen, but culled because the clip ends at x 200; the next quad, from 150 to 250,
    // reaches into it.
    submit({300, 300, 50, 50});
    EXPECT_EQ(r->getFrameStats().culled, 3u);
    submit({150, 350, 100, 10});
    r->popScissor();
    // The quad culled above counts once the clip is popped, which makes it the third one drawn.
    submit({300, 300, 50, 50});
    r->endFrame();
    EXPECT_EQ(lastFrame().culled, 3u);
    EXPECT_EQ(lastFrame().quads, 3u);
}

TEST_F(RendererTest, ATextureFreedWhileItsBatchWaitsIsDrawnFirst) {
    std::vector<uint8_t> red(16 * 16 * 4, 0);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    eng::Texture2D* texture = eng::Texture2D::createWithData(red.data(), eng::Texture2D::PixelFormat::RGBA8888, 16, 16);
    // This reference outlasts the pool's, which clear() drops, so the release() further down is
    // the last one and frees the texture in mid-frame.
    texture->retain();
    eng::AutoreleasePool::current().clear();
    eng::Renderer* r = eng::Renderer::getInstance();
    r->beginFrame(context()->getFramebuffer(), eng::Rect(0, 0, kWidth, kHeight), eng::Size(kWidth, kHeight));
    r->clear({0.f, 0.f, 0.f, 1.f});
    eng::V3F_C4B_T2F_Quad quad = quadOver({0, 0, kWidth, kHeight});
    r->submitQuads(texture, textured(), eng::BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1);
    // The quad is only waiting here. Its batch needs the texture, so freeing that must draw the
    // batch at once, before endFrame() would.
    EXPECT_EQ(r->getFrameStats().drawCalls, 0u);
    texture->release();
    EXPECT_EQ(r->getFrameStats().drawCalls, 1u);
    r->endFrame();
    EXPECT_TRUE(near(readScreen()->getPixel(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(RendererTest, NestedScissorsIntersectAndMapThroughTheViewport) {
    eng::Renderer* r = eng::Renderer::getInstance();
    // Design 1024 x 768 shown at half size, 10 pixels in from the left.
    r->beginFrame(context()->getFramebuffer(), eng::Rect(10, 0, 512, 384), eng::Size(1024, 768));
    // Pixels are design points halved, plus 10 in x: x 100 becomes 60, y 200 becomes 100 and the
    // size 300 x 100 becomes 150 x 50.
    EXPECT_EQ(r->worldToPixels(eng::Rect(100, 200, 300, 100)), eng::Rect(60, 100, 150, 50));
    r->pushScissor(eng::Rect(0, 0, 200, 200));
    r->pushScissor(eng::Rect(100, 100, 400, 400));
    // The two clips share the design square from (100, 100) to (200, 200), which is 50 x 50 pixels
    // at (60, 50).
    EXPECT_EQ(r->getScissorPixels(), eng::Rect(60, 50, 50, 50));
    r->pushScissor(eng::Rect(600, 600, 10, 10));
    // A clip that misses the current one leaves a width of exactly 0, not a negative one.
    EXPECT_EQ(r->getScissorPixels().size.width, 0.f);
    r->popScissor();
    r->popScissor();
    // Two pops bring back the first clip alone, 200 points or 100 pixels wide.
    EXPECT_EQ(r->getScissorPixels(), eng::Rect(10, 0, 100, 100));
    r->popScissor();
    EXPECT_FALSE(r->isScissorActive());
    r->endFrame();
}

// Clip areas follow sizes read from layout documents: a clip reaching far past the screen (edges past
// int's range) clips nothing away, and one that is not a number clips everything, instead of handing GL
// sizes it refuses (which left the previous, small box in force).
TEST_F(RendererTest, ClipsFarPastTheScreenOrNotNumbersStillGiveGLAScissorBox) {
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(writeSolidPng(files, "a.png", 4, 4, kRed));
    // Twice 1e30 is still finite in a float, so the first two clips test size alone and the third
    // tests NaN alone.
    const float huge = 1e30f, nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        eng::Rect clip;
        bool drawn;
    } cases[] = {{{-huge, -huge, 2 * huge, 2 * huge}, true}, {{0, 0, huge, huge}, true}, {{nan, nan, 10, 10}, false}};
    eng::Renderer* r = eng::Renderer::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip.origin.x);
        r->beginFrame(context()->getFramebuffer(), eng::Rect(0, 0, kWidth, kHeight), eng::Size(kWidth, kHeight));
        r->clear({0.f, 0.f, 0.f, 1.f});
        // Sets a small box before the clip under test. Were it still in force, the quad, which
        // starts at (400, 300), would lie outside it and the first two cases would come out black.
        r->pushScissor(eng::Rect(0, 0, 10, 10));
        r->popScissor();
        r->pushScissor(c.clip);
        eng::V3F_C4B_T2F_Quad quad = quadOver({400, 300, 200, 200});
        r->submitQuads(texture, textured(), eng::BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1);
        r->popScissor();
        r->endFrame();
        EXPECT_EQ(near(screenPixel(readScreen(), 500, 400), kRed), c.drawn);
    }
}

}  // namespace
