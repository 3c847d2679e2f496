#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <vector>

#include "engine/render/GLProgramCache.h"
#include "engine/render/TextPages.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/support/SampleDialog.h"

namespace {

using namespace yumbly::test;

// A quad of one colour, drawn from the text pages' white block or, as colour layers were drawn
// before, untextured with the colour program.
class QuadNode : public eng::Node {
public:
    static QuadNode* create(const eng::Rect& box, const eng::Color4B& colour, eng::BlendFunc blend,
                            bool fromWhite) {
        auto* node = new QuadNode();
        node->init();
        node->autorelease();
        node->m_blend = blend;
        const char* program = eng::GLProgramCache::kPositionColor;
        float u = 0.f, v = 0.f;
        if (fromWhite) {
            eng::TextPages::shared().placeWhite(node->m_white);
            program = eng::GLProgramCache::kPositionTextureColor;
            u = node->m_white.rect.getMidX() / static_cast<float>(node->m_white.texture->getPixelsWide());
            v = node->m_white.rect.getMidY() / static_cast<float>(node->m_white.texture->getPixelsHigh());
        }
        node->m_program = eng::GLProgramCache::getInstance()->getProgram(program);
        node->m_quad.bl = {box.getMinX(), box.getMinY(), 0.f, colour, u, v};
        node->m_quad.br = {box.getMaxX(), box.getMinY(), 0.f, colour, u, v};
        node->m_quad.tl = {box.getMinX(), box.getMaxY(), 0.f, colour, u, v};
        node->m_quad.tr = {box.getMaxX(), box.getMaxY(), 0.f, colour, u, v};
        return node;
    }
    void draw(eng::Renderer& renderer, const eng::AffineTransform&) override {
        renderer.submitQuads(m_white.texture, m_program, m_blend, &m_quad, 1);
    }
    ~QuadNode() override { eng::TextPages::shared().release(m_white); }

private:
    eng::TextPages::Place m_white;
    eng::GLProgram* m_program = nullptr;
    eng::BlendFunc m_blend;
    eng::V3F_C4B_T2F_Quad m_quad;
};

class LayerColorTest : public RenderTest {
protected:
    // A backdrop of every shade and alpha, so blending has something to work on.
    eng::Sprite* backdrop() {
        eng::Sprite* sprite = eng::Sprite::create(writePng(files, "backdrop.png", 64, 48, [](int x, int y) {
            return eng::Color4B{uint8_t(x * 4), uint8_t(y * 5), uint8_t(255 - x * 2), uint8_t(40 + x * 3)};
        }));
        sprite->setAnchorPoint({0.f, 0.f});
        sprite->setScale(12.f);
        return sprite;
    }

    // What the node looks like over the backdrop, on the screen or in a render target.
    std::vector<uint8_t> drawnBytes(eng::Node* node, bool inTarget) {
        eng::Image* image = nullptr;
        if (inTarget) {
            eng::RenderTexture* target = eng::RenderTexture::create(kWidth, kHeight);
            target->beginWithClear({0.1f, 0.2f, 0.3f, 0.4f});
            target->renderNode(backdrop());
            target->renderNode(node);
            target->end();
            image = target->createImage();
        } else {
            scene()->removeAllChildren();
            scene()->addChild(backdrop());
            scene()->addChild(node);
            stepFrame();
            image = readScreen();
            scene()->removeAllChildren();
        }
        return {image->getData(), image->getData() + image->getDataLength()};
    }
    unsigned lastDrawCalls() const { return eng::Renderer::getInstance()->getLastFrameStats().drawCalls; }
};

TEST_F(LayerColorTest, FillsItsSizeWithItsColourAndOpacity) {
    eng::LayerColor* layer = eng::LayerColor::create({255, 0, 0, 255}, 100, 50);
    layer->setPosition(10, 20);
    layer->setOpacity(128);
    scene()->addChild(layer);
    stepFrame();
    eng::Image* screen = readScreen();
    EXPECT_TRUE(near(screenPixel(screen, 10, 20), {128, 0, 0, 255}));
    EXPECT_TRUE(near(screenPixel(screen, 109, 69), {128, 0, 0, 255}));
    EXPECT_TRUE(near(screenPixel(screen, 110, 69), kBlack));
    EXPECT_TRUE(near(screenPixel(screen, 109, 70), kBlack));
}

TEST_F(LayerColorTest, GradientShadesFromStartAtTheTopToEndAtTheBottom) {
    struct Case {
        const char* name;
        eng::Vec2 direction;
        eng::Vec2 startCorner, endCorner;
    };
    const Case cases[] = {{"default, downwards", {0, -1}, {500, 767}, {500, 0}},
                          {"to the right", {1, 0}, {0, 384}, {1023, 384}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LayerGradient* gradient = eng::LayerGradient::create({255, 0, 0, 255}, {0, 0, 255, 255}, c.direction);
        scene()->addChild(gradient);
        stepFrame();
        eng::Image* screen = readScreen();
        EXPECT_TRUE(near(screenPixel(screen, c.startCorner.x, c.startCorner.y), kRed, 3))
            << describe(screenPixel(screen, c.startCorner.x, c.startCorner.y));
        EXPECT_TRUE(near(screenPixel(screen, c.endCorner.x, c.endCorner.y), kBlue, 3));
        EXPECT_TRUE(near(screenPixel(screen, 512, 384), {128, 0, 127, 255}, 3));
        gradient->removeFromParent();
    }
}

// Colour x 1.0 from the white block gives exactly the untextured program's pixels, whatever the
// blend and alpha, on whole or partial pixels, on the screen and in a target. (Corners of
// different colours interpolate differently, by up to 2, so shaded layers stay untextured.)
TEST_F(LayerColorTest, TheWhiteBlockGivesTheColourProgramsPixels) {
    struct Case {
        const char* name;
        eng::BlendFunc blend;
        eng::Color4B colour;
    };
    const eng::BlendFunc straight{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    const Case cases[] = {
        {"opaque", eng::BlendFunc::ALPHA_PREMULTIPLIED, {70, 50, 40, 255}},
        {"premultiplied dim", eng::BlendFunc::ALPHA_PREMULTIPLIED, {0, 0, 0, 150}},
        {"premultiplied faint", eng::BlendFunc::ALPHA_PREMULTIPLIED, {30, 7, 21, 37}},
        {"straight alpha", straight, {252, 246, 232, 128}},
        {"additive", eng::BlendFunc::ADDITIVE, {90, 20, 200, 99}},
    };
    const eng::Rect boxes[] = {{100, 80, 600, 400}, {100.3f, 80.7f, 600.45f, 399.6f}};
    for (const Case& c : cases) {
        for (const eng::Rect& box : boxes) {
            for (bool inTarget : {false, true}) {
                SCOPED_TRACE(std::string(c.name) +
                             (box.origin.x == 100.f ? ", whole pixels" : ", partial pixels") +
                             (inTarget ? ", in a render target" : ", on the screen"));
                const std::vector<uint8_t> white =
                    drawnBytes(QuadNode::create(box, c.colour, c.blend, true), inTarget);
                const std::vector<uint8_t> untextured =
                    drawnBytes(QuadNode::create(box, c.colour, c.blend, false), inTarget);
                EXPECT_EQ(largestDifference(white, untextured), 0);
            }
        }
    }
}

// A dialog: a dim, a panel, two lines, a button and its word. Before, each colour layer broke the
// labels' batch.
TEST_F(LayerColorTest, ADialogsColourLayersAndLabelsDrawInOneCall) {
    eng::LayerColor* button = nullptr;
    eng::LayerColor* dim = sampleDialog(
        [](const eng::Color4B& colour, float width, float height) {
            return eng::LayerColor::create(colour, width, height);
        },
        eng::Size(kWidth, kHeight), &button);
    eng::LabelTTF* word = eng::LabelTTF::create("OK", "Arial", 28);
    word->setPosition(90, 32);
    button->addChild(word);
    scene()->addChild(dim);
    stepFrame();
    EXPECT_EQ(lastDrawCalls(), 1u);
    // The layers still look as layers: the panel's colour, the dim over the black backdrop.
    eng::Image* screen = readScreen();
    EXPECT_EQ(describe(screenPixel(screen, 220, 240)), describe({252, 246, 232, 255}));
    EXPECT_EQ(describe(screenPixel(screen, 10, 10)), describe({0, 0, 0, 255}));
    EXPECT_EQ(describe(screenPixel(screen, 430, 290)), describe({110, 180, 90, 255}));
}

// The last colour layer going while its quad waits in a batch takes the white block's page with
// it: the batch is drawn first, so the layer still shows.
TEST_F(LayerColorTest, ThePageOfALayerFreedWhileItsQuadWaitsIsDrawnFromFirst) {
    const int pagesBefore = eng::TextPages::shared().getPageCount();
    eng::LayerColor* layer = eng::LayerColor::create(kRed, 100, 100);
    layer->retain();
    eng::AutoreleasePool::current().clear();
    ASSERT_EQ(eng::TextPages::shared().getPageCount(), pagesBefore + 1) << "a page of its own";
    eng::Renderer* r = eng::Renderer::getInstance();
    r->beginFrame(context()->getFramebuffer(), eng::Rect(0, 0, kWidth, kHeight), eng::Size(kWidth, kHeight));
    r->clear({0.f, 0.f, 0.f, 1.f});
    layer->visit(*r, eng::AffineTransform::identity());
    EXPECT_EQ(r->getFrameStats().drawCalls, 0u);
    layer->release();
    EXPECT_EQ(eng::TextPages::shared().getPageCount(), pagesBefore);
    EXPECT_EQ(r->getFrameStats().drawCalls, 1u);
    r->endFrame();
    EXPECT_EQ(describe(screenPixel(readScreen(), 50, 50)), describe(kRed));
}

}  // namespace
