/*
 * Draws a four-coloured picture into an off-screen target and checks that it stays upright when
 * read back, shown on screen, saved to a file or loaded into another target. drawQuadrants() makes
 * the target; as each quadrant has its own colour, a flip changes what is found near the corners.
 * Image rows count from the top, while screenPixel() counts from the bottom.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;

class RenderTextureTest : public RenderTest {
protected:
    // A 64 x 32 target holding the quadrant picture drawn at its centre.
    eng::RenderTexture* drawQuadrants() {
        eng::RenderTexture* target = eng::RenderTexture::create(64, 32);
        EXPECT_NE(target, nullptr);
        eng::Sprite* picture = eng::Sprite::create(writeQuadrantPng(files, "quadrants.png", 64, 32));
        picture->setPosition(32, 16);
        target->beginWithClear({0, 0, 0, 0});
        target->renderNode(picture);
        target->end();
        return target;
    }
};

TEST_F(RenderTextureTest, ReadsBackUpright) {
    eng::Image* image = drawQuadrants()->createImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 64);
    EXPECT_TRUE(near(image->getPixel(2, 2), kRed));
    EXPECT_TRUE(near(image->getPixel(60, 2), kGreen));
    EXPECT_TRUE(near(image->getPixel(2, 30), kBlue));
    EXPECT_TRUE(near(image->getPixel(60, 30), kWhite));
}

TEST_F(RenderTextureTest, ItsSpriteShowsTheDrawingUprightOnScreen) {
    eng::RenderTexture* target = drawQuadrants();
    target->setPosition(200, 200);
    scene()->addChild(target);
    stepFrame();
    eng::Image* screen = readScreen();
    // The target spans x 168 to 232 and y 184 to 216, so both points lie 4 in from a corner.
    // Upside down they would be blue and green.
    EXPECT_TRUE(near(screenPixel(screen, 172, 212), kRed));
    EXPECT_TRUE(near(screenPixel(screen, 228, 188), kWhite));
}

TEST_F(RenderTextureTest, DrawingIntoATargetDuringAFrameLeavesTheScreenAlone) {
    eng::Sprite* onScreen = eng::Sprite::create(writeSolidPng(files, "blue.png", 10, 10, kBlue));
    onScreen->setPosition(50, 50);
    scene()->addChild(onScreen);
    eng::RenderTexture* target = drawQuadrants();
    // Pixel (10, 10) was red until this clear. Should the target or its green carry over into the
    // next frame, the point (70, 70), outside the small sprite, would not stay black.
    target->clear({0, 1, 0, 1});
    EXPECT_TRUE(near(target->createImage()->getPixel(10, 10), kGreen));
    stepFrame();
    eng::Image* screen = readScreen();
    EXPECT_TRUE(near(screenPixel(screen, 50, 50), kBlue));
    EXPECT_TRUE(near(screenPixel(screen, 70, 70), kBlack));
}

TEST_F(RenderTextureTest, SavesPngAndJpegThatReadBack) {
    eng::RenderTexture* target = drawQuadrants();
    for (const char* name : {"shot.png", "shot.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(target->saveToFile(files / name, std::string(name).ends_with(".png")));
        eng::Image* saved = eng::Image::createWithImageFile(files / name);
        ASSERT_NE(saved, nullptr);
        // JPEG loses detail, hence the tolerance of 12 and points well away from the colour edges
        // at x 32 and y 16.
        EXPECT_TRUE(near(saved->getPixel(4, 4), kRed, 12));
        EXPECT_TRUE(near(saved->getPixel(60, 28), kWhite, 12));
    }
}

TEST_F(RenderTextureTest, LoadsAnUprightImageBack) {
    eng::RenderTexture* source = drawQuadrants();
    eng::Image* image = source->createImage();
    eng::RenderTexture* copy = eng::RenderTexture::create(64, 32);
    ASSERT_TRUE(copy->loadImage(image));
    EXPECT_TRUE(near(copy->createImage()->getPixel(2, 2), kRed));
    // An 8 x 8 image does not match the 64 x 32 target and must be refused.
    EXPECT_FALSE(copy->loadImage(eng::RenderTexture::create(8, 8)->createImage()));
}

}  // namespace
