/*
 * Checks the mask that darkens the screen during a lesson and leaves one window open to touches.
 * The fixture lays a white layer under the station, so a darkened pixel stands out in a drawn
 * frame, and the tools it adds report their clicks by name to a recorder. Showing, hiding and
 * moving the window take time, so a test must step the frames past the fade or glide before it
 * taps, unless the state in between is what it wants to see.
 */
#include "game/core/LearnTouchAreaLayer.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQSprite.h"
#include "tests/framework/node/support/EventRecorder.h"
#include "tests/game/core/support/CoreFixture.h"
#include "game/core/PBase.h"
#include "tests/game/core/support/LearnStation.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Vec2;
using yumbly::test::EventRecorder;
using yumbly::test::LearnStation;
using yumbly::test::TouchDriver;

class LearnTouchAreaLayerTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        eng::LayerColor* white = eng::LayerColor::create({255, 255, 255, 255});
        scene()->addChild(white);
        station = place(LearnStation::create(), {0, 0});
        // Created with new, so the fixture holds one reference and gives it back in TearDown.
        recorder = new EventRecorder();
        recorder->withNames = true;
    }
    void TearDown() override {
        recorder->release();
        CoreFixture::TearDown();
    }

    // A clickable tool of the station at `at`, named for the recorder.
    TQSprite* tool(const char* name, const Vec2& at, int priority = 0) {
        TQSprite* node = TQSprite::create(picture("tool.png", 60, 60));
        node->setName(name);
        recorder->watch(node);
        node->clickAble = true;
        node->touchPriority = priority;
        node->setPosition(at);
        station->addChild(node);
        return node;
    }
    bool clicked(const char* name, const Vec2& at) {
        // Clears the log first, so that a click from an earlier tap cannot pass for this one.
        recorder->events.clear();
        touches.tap(at);
        TouchDriver::stepFrames(1);
        return recorder->has(std::string(name) + " click");
    }

    LearnStation* station = nullptr;
    EventRecorder* recorder = nullptr;
};

TEST_F(LearnTouchAreaLayerTest, OnlyTheWindowLetsTouchesThroughAndTheMenuStaysUsable) {
    tool("inWindow", {300, 400});
    tool("elsewhere", {700, 200});
    // With -127 this tool is asked for the touch before the mask, so the veil cannot swallow it.
    tool("menu", {950, 700}, -127);
    station->showLearnTouchAreaTo({300, 400}, 1.f, 1.f);
    TouchDriver::stepSeconds(0.4f);  // faded in

    EXPECT_TRUE(clicked("inWindow", {300, 400}));
    EXPECT_FALSE(clicked("elsewhere", {700, 200})) << "the veil swallows the rest of the screen";
    EXPECT_TRUE(clicked("menu", {950, 700})) << "the menu is asked before the mask";

    station->hideLearnTouchArea();
    TouchDriver::stepSeconds(0.4f);
    // Hiding keeps the mask object and makes it invisible, so the pointer is still valid here.
    EXPECT_FALSE(station->getLearnTouchArea()->isVisible());
    EXPECT_TRUE(clicked("elsewhere", {700, 200})) << "a hidden mask takes nothing";
}

TEST_F(LearnTouchAreaLayerTest, EveryTouchIsSwallowedWhileTheWindowGlides) {
    tool("first", {300, 400});
    tool("second", {700, 200});
    station->showLearnTouchAreaTo({300, 400}, 1.f, 1.f);
    TouchDriver::stepSeconds(0.4f);

    station->showLearnTouchAreaTo({700, 200}, 1.2f, 1.2f);  // 447 points at 500 per second
    // 447 / 500 is about 0.9 s, so 0.3 s is well inside the glide. With the 0.7 s further down, a
    // full second has passed and the window has arrived.
    TouchDriver::stepSeconds(0.3f);
    EXPECT_FALSE(clicked("first", {300, 400}));
    EXPECT_FALSE(clicked("second", {700, 200}));

    TouchDriver::stepSeconds(0.7f);
    LearnTouchAreaLayer* mask = station->getLearnTouchArea();
    EXPECT_EQ(mask->getPosition(), (Vec2{700, 200}));
    EXPECT_FLOAT_EQ(mask->getScaleX(), 1.2f);
    EXPECT_TRUE(clicked("second", {700, 200}));
    EXPECT_FALSE(clicked("first", {300, 400}));
}

TEST_F(LearnTouchAreaLayerTest, TheWindowIs152PointsScaledRoundTheCentre) {
    station->showLearnTouchAreaTo({500, 300}, 1.3f, 0.8f);
    // The first show puts the window in place at once, so its rectangle can be read without
    // stepping time. The expected size is 197.6 by 121.6.
    const eng::Rect window = station->getLearnTouchArea()->getWindowRect();
    EXPECT_NEAR(window.size.width, 152.f * 1.3f, 0.01f);
    EXPECT_NEAR(window.size.height, 152.f * 0.8f, 0.01f);
    EXPECT_NEAR(window.getMidX(), 500.f, 2.f);
    EXPECT_NEAR(window.getMidY(), 300.f, 3.f);
}

TEST_F(LearnTouchAreaLayerTest, TheVeilDarkensAllButTheWindow) {
    station->showLearnTouchAreaTo({300, 400}, 1.f, 1.f);
    TouchDriver::stepSeconds(0.4f);
    const eng::Color4B inWindow = pixelAfterFrame(300, 400);
    EXPECT_TRUE(near(inWindow, {255, 255, 255, 255}, 8)) << "the scene shows through the window";
    // Two points lie near opposite corners, one 200 points above the centre and one 300 to its
    // right. The window reaches 76 points from its centre, so all four are under the veil.
    for (const Vec2& far : {Vec2{20, 20}, Vec2{1000, 740}, Vec2{300, 600}, Vec2{600, 400}}) {
        const eng::Color4B veiled = pixelAfterFrame(static_cast<int>(far.x), static_cast<int>(far.y));
        EXPECT_LT(veiled.r, 200) << "at " << far.x << ", " << far.y;
    }
    keepScreen("learn-mask");
}

// The veil's bands are the station sheet's one-colour frame stretched, in the sheet's texture with the
// window frame; without the sheet they repeat the picture's file. The pixels are the same.
TEST_F(LearnTouchAreaLayerTest, TheVeilIsTheStationSheetsFrameStretchedElseItsFileRepeated) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile(PBase::kStationSheetFile));
    std::vector<eng::Color4B> veiled;
    for (const bool sheet : {true, false}) {
        SCOPED_TRACE(sheet ? "sheet" : "file");
        // The sheet round has to come first, because this removes the frames loaded above before
        // the second mask is created and looks for them.
        if (!sheet) frames->removeSpriteFramesFromFile(PBase::kStationSheetFile);
        LogCapture log;
        LearnTouchAreaLayer* mask = place(LearnTouchAreaLayer::create(), {0, 0});
        ASSERT_NE(mask, nullptr);
        // Sets drop repeats, so their sizes count the different textures: one when everything
        // comes from the sheet, two when the veil and the window frame have their own files.
        std::set<eng::Texture2D*> textures;
        std::set<int> widths;
        for (eng::Node* part : mask->getChildren()) {
            eng::Texture2D* texture = static_cast<eng::Sprite*>(part)->getTexture();
            textures.insert(texture);
            widths.insert(texture->getPixelsWide());
        }
        EXPECT_EQ(textures.size(), sheet ? 1u : 2u);
        EXPECT_EQ(widths.count(32), sheet ? 0u : 1u) << "the veil's own 32 x 32 file";
        EXPECT_TRUE(log.getLines().empty());
        mask->show({500, 400}, 1.f, 1.f);
        TouchDriver::stepSeconds(0.4f);
        veiled.push_back(pixelAfterFrame(100, 100));
        // Taken out so that the next round's pixel is not darkened by two veils.
        mask->removeFromParent();
    }
    EXPECT_EQ(veiled[0], veiled[1]);
    EXPECT_LT(veiled[0].r, 200);
}

TEST_F(LearnTouchAreaLayerTest, AShowRightAfterAHideKeepsTheVeilUp) {
    station->showLearnTouchAreaTo({300, 400}, 1.f, 1.f);
    TouchDriver::stepSeconds(0.4f);
    station->hideLearnTouchArea();
    // Two frames are far shorter than the fade, so the hide is still running when the next show
    // comes. If its ending were left in place, it would take the veil away during the 1.5 s that
    // follow.
    TouchDriver::stepFrames(2);
    station->showLearnTouchAreaTo({600, 400}, 1.f, 1.f);
    TouchDriver::stepSeconds(1.5f);
    LearnTouchAreaLayer* mask = station->getLearnTouchArea();
    ASSERT_TRUE(mask->isVisible());
    // The parts are checked one by one, as a visible mask can still have a hidden child.
    for (eng::Node* part : mask->getChildren()) EXPECT_TRUE(part->isVisible());
    EXPECT_LT(pixelAfterFrame(100, 100).r, 200);
}

}  // namespace
