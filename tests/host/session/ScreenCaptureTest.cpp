#include <gtest/gtest.h>

#include <cstdlib>

#include "app/utils/TQUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "framework/node/TQLayer.h"
#include "host/session/Screenshot.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/TempFolder.h"

namespace yumbly::test {
namespace {

// A 16:9 screen: the 1024 x 768 design is cut at top and bottom, 1.875 pixels per point.
class ScreenCaptureTest : public HeadlessGLFixture {
protected:
    static constexpr int kWideWidth = 1920;
    static constexpr int kWideHeight = 1080;

    void SetUp() override {
        HeadlessGLFixture::SetUp();
        ASSERT_TRUE(context()->resize(kWideWidth, kWideHeight));
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(kWideWidth, kWideHeight);
        director->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::NoBorder);
    }
    void TearDown() override {
        TQUtils::releaseLastScreenShot();
        context()->resize(kWidth, kHeight);
        HeadlessGLFixture::TearDown();
    }

    static eng::LayerColor* box(eng::Node* parent, const eng::Color4B& colour, float x, float y, float w,
                                float h) {
        eng::LayerColor* layer = eng::LayerColor::create(colour, w, h);
        layer->setPosition(x, y);
        parent->addChild(layer);
        return layer;
    }

    TempFolder m_folder;
};

// The station's camera takes its layer at the screen's resolution: pixel for pixel what the
// runner's screenshot shows, the clipped part included.
TEST_F(ScreenCaptureTest, CaptureInPixelsMatchesTheRunnersScreenshot) {
    TQLayer* station = TQLayer::create();
    scene()->addChild(station);
    box(station, {40, 90, 200, 255}, 0, 0, kWidth, kHeight);
    box(station, {250, 200, 30, 255}, 0, 96, 40, 40);     // bottom-left corner of what is seen
    box(station, {20, 200, 60, 255}, 984, 632, 40, 40);   // top-right corner of what is seen
    box(station, {255, 255, 255, 255}, 500, 20, 30, 30);  // below the visible area
    TQLayer* clipped = TQLayer::create();
    clipped->setPosition(300, 300);
    clipped->setClipArea(eng::Rect(0, 0, 100, 60), false);
    box(clipped, {230, 40, 40, 255}, -50, -50, 300, 300);
    station->addChild(clipped);
    stepFrame();

    const std::string shotPath = m_folder / "shot.png";
    ASSERT_TRUE(host::saveScreenshot(*context(), shotPath));
    eng::Image* shot = eng::Image::createWithImageFile(shotPath);
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(TQUtils::captureScreen(station, true), nullptr);
    eng::Image* capture = TQUtils::getLastScreenShotImage();
    ASSERT_EQ(capture->getWidth(), kWideWidth);
    ASSERT_EQ(capture->getHeight(), kWideHeight);
    ASSERT_EQ(shot->getWidth(), kWideWidth);

    int differing = 0;
    for (int y = 0; y < kWideHeight; ++y) {
        for (int x = 0; x < kWideWidth; ++x) {
            eng::Color4B a = shot->getPixel(x, y);
            eng::Color4B b = capture->getPixel(x, y);
            a.a = b.a = 255;  // the screenshot is stored without alpha
            differing += near(a, b, 1) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // The clip holds in the capture: red inside the clip rect, the background just outside it.
    auto at = [&](float x, float y) {  // design point to the capture's pixel
        return capture->getPixel(static_cast<int>(x * 1.875f),
                                 kWideHeight - 1 - static_cast<int>((y - 96) * 1.875f));
    };
    EXPECT_TRUE(near(at(350, 330), {230, 40, 40, 255}));
    EXPECT_TRUE(near(at(350, 380), {40, 90, 200, 255}));
    EXPECT_TRUE(near(at(290, 330), {40, 90, 200, 255}));
    EXPECT_TRUE(near(at(10, 106), {250, 200, 30, 255}));
    EXPECT_TRUE(near(at(1014, 662), {20, 200, 60, 255}));
}

// A clipped layer captured before it was ever on screen, from an area away from the origin:
// the clip lands where the screen would show it.
TEST_F(ScreenCaptureTest, ClippedLayerKeepsItsClipInACaptureOfAnyArea) {
    TQLayer* clipped = TQLayer::create();
    clipped->setPosition(300, 300);
    clipped->setClipArea(eng::Rect(0, 0, 100, 60), false);
    box(clipped, {230, 40, 40, 255}, -50, -50, 300, 300);
    scene()->addChild(clipped);
    const eng::Rect area(200, 250, 400, 200);
    for (bool inPixels : {false, true}) {
        SCOPED_TRACE(inPixels);
        ASSERT_NE(TQUtils::captureScreen(clipped, area, inPixels), nullptr);
        const eng::Image* capture = TQUtils::getLastScreenShotImage();
        const float k = inPixels ? 1.875f : 1.f;
        auto at = [&](float x, float y) {
            return capture->getPixel(static_cast<int>((x - area.origin.x) * k),
                                     capture->getHeight() - 1 - static_cast<int>((y - area.origin.y) * k));
        };
        EXPECT_TRUE(near(at(302, 302), {230, 40, 40, 255}));
        EXPECT_TRUE(near(at(398, 358), {230, 40, 40, 255}));
        EXPECT_EQ(at(296, 330).a, 0);
        EXPECT_EQ(at(350, 364).a, 0);
        EXPECT_EQ(at(404, 330).a, 0);
    }
}

}  // namespace
}  // namespace yumbly::test
