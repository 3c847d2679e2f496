/*
 * Draws sprites from small generated pictures and reads single screen pixels back to check
 * placement, blending, texture rectangles and frame changes. A sprite shows up in the pixels only
 * after it has joined the scene and a frame has been stepped. Tests that loop over cases take each
 * sprite out again, so that it cannot colour the probes of the next case. Pictures that are
 * missing or broken must give null and one log line, however often they are asked for.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Color4B;
using namespace yumbly::test;

// A screen pixel and the colour it must show. y grows upwards, so the picture's top row has the
// larger values.
struct Probe {
    int x, y;
    Color4B expected;
};

struct PlacementCase {
    const char* name;
    eng::Vec2 anchor;
    float scale;
    float rotation;
    bool flipX, flipY;
    std::vector<Probe> probes;
};

class SpriteTest : public RenderTest {};

// A 40 x 20 quadrant picture at (500, 400): red top-left, green top-right, blue
// bottom-left, white bottom-right.
TEST_F(SpriteTest, CoversTheExpectedPixelsWithAnchorScaleRotationAndFlip) {
    std::string file = writeQuadrantPng(files, "quadrants.png", 40, 20);
    // Centred at (500, 400), the 40 x 20 picture covers 480..520 x 390..410; scaled twice it
    // covers 460..540 x 380..420, and turned a quarter 490..510 x 380..420. Coloured probes lie
    // inside a quadrant and black ones a few pixels beyond an edge, so a wrong size or anchor
    // shows up as well as a wrong orientation.
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, 1.f, 0.f, false, false,
         {{485, 405, kRed}, {515, 405, kGreen}, {485, 395, kBlue}, {515, 395, kWhite}, {478, 400, kBlack},
          {522, 400, kBlack}, {500, 412, kBlack}}},
        {"anchor at bottom-left", {0.f, 0.f}, 1.f, 0.f, false, false,
         {{505, 415, kRed}, {535, 405, kWhite}, {498, 410, kBlack}, {542, 410, kBlack}}},
        {"scaled twice", {0.5f, 0.5f}, 2.f, 0.f, false, false,
         {{465, 415, kRed}, {535, 385, kWhite}, {458, 400, kBlack}, {500, 422, kBlack}}},
        {"flipped in x", {0.5f, 0.5f}, 1.f, 0.f, true, false, {{485, 405, kGreen}, {515, 395, kBlue}}},
        {"flipped in y", {0.5f, 0.5f}, 1.f, 0.f, false, true, {{485, 405, kBlue}, {515, 395, kGreen}}},
        {"turned 90 degrees clockwise", {0.5f, 0.5f}, 1.f, 90.f, false, false,
         {{505, 415, kRed}, {505, 385, kGreen}, {495, 415, kBlue}, {495, 385, kWhite}, {486, 400, kBlack},
          {500, 422, kBlack}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite* sprite = eng::Sprite::create(file);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(500, 400);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScale(c.scale);
        sprite->setRotation(c.rotation);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        scene()->addChild(sprite);
        stepFrame();
        eng::Image* screen = readScreen();
        for (const Probe& probe : c.probes) {
            Color4B actual = screenPixel(screen, probe.x, probe.y);
            EXPECT_TRUE(near(actual, probe.expected)) << "at (" << probe.x << ", " << probe.y << "): " << describe(actual);
        }
        sprite->removeFromParent();
    }
}

}  // namespace

namespace {

TEST_F(SpriteTest, HalfTransparentSpriteBlendsOverAColour) {
    struct Case {
        const char* name;
        Color4B picture;
        uint8_t opacity;
    };
    // Both rows come to the same alpha of 128, once from the picture and once from the sprite.
    // White at 128 over blue gives 128 + 0 for red and green, and 128 + 255 * 127 / 255 = 255 for
    // blue.
    const Case cases[] = {{"half-transparent picture", {255, 255, 255, 128}, 255},
                          {"half opacity", {255, 255, 255, 255}, 128}};
    scene()->addChild(eng::LayerColor::create({0, 0, 255, 255}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file name of its own for each case keeps the texture cache from handing the first
        // picture to the second.
        std::string file = writeSolidPng(files, std::string(c.name) + ".png", 16, 16, c.picture);
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->setPosition(100, 100);
        sprite->setOpacity(c.opacity);
        scene()->addChild(sprite);
        Color4B actual = pixelAfterFrame(100, 100);
        EXPECT_TRUE(near(actual, {128, 128, 255, 255})) << describe(actual);
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTest, TextureRectBeyondItsTextureIsClampedWithALogLine) {
    std::string file = writeQuadrantPng(files, "quadrants.png", 40, 20);
    LogCapture log;
    // The rectangle asks for x 20..60 and y 0..30 of a 40 x 20 texture; what remains is 20..40 x
    // 0..20, the green quarter above the white one.
    eng::Sprite* sprite = eng::Sprite::create(file, eng::Rect(20, 0, 40, 30));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(20, 0, 20, 20));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 20));
    EXPECT_EQ(log.count("Sprite: texture rectangle beyond"), 1u);
    sprite->setPosition(300, 300);
    scene()->addChild(sprite);
    stepFrame();
    eng::Image* screen = readScreen();
    EXPECT_TRUE(near(screenPixel(screen, 295, 305), kGreen));
    EXPECT_TRUE(near(screenPixel(screen, 305, 295), kWhite));
    // Clamped to 20 pixels, the sprite ends at x 310; at the 40 asked for, this pixel would be
    // covered.
    EXPECT_TRUE(near(screenPixel(screen, 312, 300), kBlack));
}

TEST_F(SpriteTest, DisplayFrameSwapsTheShownRegion) {
    std::string file = writeQuadrantPng(files, "quadrants.png", 40, 20);
    eng::Sprite* sprite = eng::Sprite::create(file);
    // Texture rectangles count y from the top, so y 10 starts the lower half and this is the blue
    // quarter.
    eng::SpriteFrame* blueCorner = eng::SpriteFrame::create(file, eng::Rect(0, 10, 20, 10));
    sprite->setDisplayFrame(blueCorner);
    EXPECT_TRUE(sprite->isFrameDisplayed(blueCorner));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 10));
    sprite->setPosition(200, 200);
    scene()->addChild(sprite);
    EXPECT_TRUE(near(pixelAfterFrame(200, 200), kBlue));
}

TEST_F(SpriteTest, MissingPictureGivesNullAndOneLogLineNamingIt) {
    LogCapture log;
    EXPECT_EQ(eng::Sprite::create(files / "absent.png"), nullptr);
    EXPECT_EQ(eng::Sprite::create(files / "absent.png"), nullptr);
    EXPECT_EQ(log.count("absent.png"), 1u);
    // This file exists and begins with the PNG signature, but no picture follows, so it is the
    // decoding that fails.
    std::string corrupt = files.write("corrupt.png", "\x89PNG\r\n\x1a\nnot really");
    EXPECT_EQ(eng::Sprite::create(corrupt), nullptr);
    EXPECT_EQ(eng::Sprite::create(corrupt), nullptr);
    EXPECT_EQ(log.count("corrupt.png"), 1u);
}

}  // namespace
