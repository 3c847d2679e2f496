/*
 * Tests a copy of a drawn frame that can be put back in place of drawing the scene again. Each
 * test runs frames straight through the renderer: a helper begins and clears the frame, a lambda
 * draws, captures or asks whether the copy fits, and the helper ends the frame and reads the
 * screen. A capture belongs after the drawing and before the frame ends. The copy stops fitting
 * when the area shown changes, while a render target is active, or once a background picture has
 * arrived.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/AffineTransform.h"
#include "engine/render/FrozenFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;

bool samePixels(const eng::Image* a, const eng::Image* b) {
    // Comparing the lengths first keeps std::equal from reading past the end of b.
    return a->getDataLength() == b->getDataLength() &&
           std::equal(a->getData(), a->getData() + a->getDataLength(), b->getData());
}

class FrozenFrameTest : public RenderTest {
protected:
    // A picture with gradients, translucency, scaling and turning, so filtering and blending show.
    eng::Node* busyPicture() {
        eng::Node* root = eng::Node::create();
        root->addChild(eng::LayerGradient::create({255, 40, 0, 255}, {0, 90, 255, 128}, {1, -1}));
        eng::Sprite* quadrants = eng::Sprite::create(writeQuadrantPng(files, "q.png", 64, 64));
        quadrants->setPosition(300, 400);
        quadrants->setScale(2.3f);
        quadrants->setRotation(27.f);
        quadrants->setOpacity(200);
        root->addChild(quadrants);
        eng::LayerColor* veil = eng::LayerColor::create({0, 0, 0, 90}, 500, 300);
        veil->setPosition(100, 50);
        root->addChild(veil);
        return root;
    }
    // One frame into the fixture's framebuffer with this viewport; `draw` runs between clear and end.
    template <typename Draw>
    eng::Image* frame(const eng::Rect& viewportPx, Draw draw) {
        eng::Renderer* r = eng::Renderer::getInstance();
        r->beginFrame(context()->getFramebuffer(), viewportPx, eng::Size(kWidth, kHeight),
                      eng::Size(kWidth, kHeight));
        r->clear({0.f, 0.f, 0.f, 1.f});
        draw(*r);
        // Quads can wait in a batch until the frame ends, so the screen is read only after this.
        r->endFrame();
        return readScreen();
    }
};

// The copy drawn back gives the target exactly the pixels it had, in one draw call, whether the
// design fills the framebuffer one to one or is scaled, offset and cropped by it.
TEST_F(FrozenFrameTest, DrawnBackItGivesExactlyThePixelsItCopiedInOneCall) {
    const struct {
        const char* name;
        eng::Rect viewport;
    } cases[] = {{"one to one", {0, 0, kWidth, kHeight}},
                 {"scaled and cropped", {-37, -96, 1130, 960}},
                 {"shrunk, bars beside", {101, 0, 819, 614}}};
    eng::Node* picture = busyPicture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so nothing held from the previous viewport can pass the fit
        // check.
        eng::FrozenFrame still;
        // A failed ASSERT inside a lambda leaves only the lambda; the frame is still ended and
        // read.
        eng::Image* live = frame(c.viewport, [&](eng::Renderer& r) {
            picture->visit(r, eng::AffineTransform::identity());
            ASSERT_TRUE(still.capture(r));
        });
        eng::Image* copied = frame(c.viewport, [&](eng::Renderer& r) {
            ASSERT_TRUE(still.fits(r));
            still.draw(r);
        });
        // The last finished frame is the one that drew the copy, so the live picture's calls are
        // not counted.
        EXPECT_EQ(eng::Renderer::getInstance()->getLastFrameStats().drawCalls, 1u);
        EXPECT_TRUE(samePixels(live, copied));
    }
}

TEST_F(FrozenFrameTest, ACopyFitsOnlyTheFrameTargetItCameFromAndIsNotTakenInARenderTarget) {
    eng::FrozenFrame still;
    frame({0, 0, kWidth, kHeight}, [&](eng::Renderer& r) { ASSERT_TRUE(still.capture(r)); });
    // This viewport runs from row -96 up to 864 and is cropped to the framebuffer, which leaves
    // the same visible area as the first one.
    frame({0, -96, kWidth, 960}, [&](eng::Renderer& r) { EXPECT_TRUE(still.fits(r)); });  // same pixels shown
    frame({0, 0, 800, 600}, [&](eng::Renderer& r) { EXPECT_FALSE(still.fits(r)); });
    eng::RenderTexture* target = eng::RenderTexture::create(64, 64);
    ASSERT_NE(target, nullptr);
    frame({0, 0, kWidth, kHeight}, [&](eng::Renderer& r) {
        target->begin();
        // These are EXPECTs because a failed ASSERT would leave the lambda here and skip
        // target->end().
        EXPECT_FALSE(still.fits(r));
        EXPECT_FALSE(still.capture(r));
        target->end();
    });
    // A refused capture also gives up the copy held since the first frame.
    EXPECT_FALSE(still.isHeld());
}

// A picture loaded in the background may change what was copied: the copy no longer fits.
TEST_F(FrozenFrameTest, APictureDeliveredInTheBackgroundMakesTheCopyStale) {
    eng::FrozenFrame still;
    frame({0, 0, kWidth, kHeight}, [&](eng::Renderer& r) { ASSERT_TRUE(still.capture(r)); });
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    bool arrived = false;
    cache->addImageAsync(writeSolidPng(files, "late.png", 8, 8, kGreen),
                         [&](eng::Texture2D*) { arrived = true; });
    cache->waitForAsyncDecodes();
    // The tries are bounded, so a picture that never arrives fails the assertion below instead of
    // looping forever. Until it is delivered the copy must go on fitting.
    for (int i = 0; i < 3 && !arrived; ++i) {
        frame({0, 0, kWidth, kHeight}, [&](eng::Renderer& r) { EXPECT_TRUE(still.fits(r)); });
        cache->processAsyncLoads();
    }
    ASSERT_TRUE(arrived);
    frame({0, 0, kWidth, kHeight}, [&](eng::Renderer& r) { EXPECT_FALSE(still.fits(r)); });
}

}  // namespace
