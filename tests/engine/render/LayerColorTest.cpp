#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;

class LayerColorTest : public RenderTest {};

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

}  // namespace
