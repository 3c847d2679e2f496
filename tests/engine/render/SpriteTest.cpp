#include <gtest/gtest.h>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/support/HeadlessGLFixture.h"

namespace {

using eng::Color4B;
using yumbly::test::HeadlessGLFixture;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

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

class SpriteTest : public HeadlessGLFixture {};

// A 40 x 20 quadrant picture at (500, 400): red top-left, green top-right, blue
// bottom-left, white bottom-right.
TEST_F(SpriteTest, CoversTheExpectedPixelsWithAnchorScaleRotationAndFlip) {
    std::string file = yumbly::test::writeQuadrantPng("quadrants.png", 40, 20);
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
            Color4B actual = screen->getPixel(probe.x, kHeight - 1 - probe.y);
            EXPECT_TRUE(near(actual, probe.expected))
                << "at (" << probe.x << ", " << probe.y << "): " << int(actual.r) << "," << int(actual.g) << ","
                << int(actual.b) << "," << int(actual.a);
        }
        sprite->removeFromParent();
    }
}

}  // namespace
