/*
 * Drives the learn hand and the touch mask of a bare station through their timed animations. Each
 * test calls a show or hide method, steps the clock by a known number of seconds and then reads
 * position, opacity and visibility from the node the station hands back. The expected values
 * depend on the steps before them, since time adds up within a test.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "framework/node/TQSprite.h"
#include "game/core/LearnTouchAreaLayer.h"
#include "tests/game/core/support/CoreFixture.h"
#include "tests/game/core/support/LearnStation.h"

namespace {

using eng::Vec2;
using yumbly::test::LearnStation;
using yumbly::test::TouchDriver;

class PBaseTutorialTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        station = place(LearnStation::create(), {0, 0});
    }
    LearnStation* station = nullptr;
};

TEST_F(PBaseTutorialTest, TheHandFadesInGlidesAndStartsAgain) {
    station->showLearnHand({100, 100}, {500, 400});  // 500 points: 2.5 s at 200 per second
    TQSprite* hand = station->getLearnHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getParent(), station);
    EXPECT_EQ(hand->getZOrder(), PBase::kLearnHandZOrder);
    EXPECT_EQ(hand->getTexture(), eng::TextureCache::getInstance()->addImage("food/ui/hand.png"));
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), (Vec2{100, 100}));

    // The glide follows a fade of 0.5 s. From (100, 100) to (500, 400) is 400 across and 300 up,
    // so 500 points, which take 2.5 s.
    TouchDriver::stepSeconds(0.5f + 2.5f);
    EXPECT_NEAR(hand->getPositionX(), 500.f, 1.f);
    EXPECT_NEAR(hand->getPositionY(), 400.f, 1.f);
    EXPECT_EQ(hand->getOpacity(), 255);
    // At 0.6 s after arrival the hand must be back within one point of its start, so a new glide
    // has not yet carried it away.
    TouchDriver::stepSeconds(0.5f + 0.1f);
    EXPECT_NEAR(hand->getPositionX(), 100.f, 1.f) << "the gesture repeats from the start";
}

TEST_F(PBaseTutorialTest, AHiddenHandStaysForTheNextGesture) {
    station->showLearnHand({100, 100}, {500, 400});
    TouchDriver::stepSeconds(1.f);
    station->hideLearnHand();
    TouchDriver::stepSeconds(0.4f);
    TQSprite* hand = station->getLearnHand();
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);
    const Vec2 parked = hand->getPosition();
    // A glide still running at 200 points per second would show clearly within this second.
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(hand->getPosition(), parked) << "no gesture runs on a hidden hand";

    // Start and end are the same point, so the distance is zero and the hand has nowhere to glide.
    // The pointer check below proves that the node hidden earlier is used again rather than
    // replaced.
    station->showLearnHand({-50, -50}, {-50, -50});
    EXPECT_EQ(station->getLearnHand(), hand);
    TouchDriver::stepSeconds(2.f);
    EXPECT_EQ(hand->getPosition(), (Vec2{-50, -50})) << "parked out of sight";
}

TEST_F(PBaseTutorialTest, HidingBeforeShowingDoesNothing) {
    station->hideLearnHand();
    station->hideLearnTouchArea();
    // Both getters answer null until the first show call, so hiding must cope with nodes that do
    // not exist yet.
    EXPECT_EQ(station->getLearnHand(), nullptr);
    EXPECT_EQ(station->getLearnTouchArea(), nullptr);
}

TEST_F(PBaseTutorialTest, TheMaskFadesInWhereItIsAskedToAppear) {
    station->showLearnTouchAreaTo({400, 300}, 1.3f, 0.8f);
    LearnTouchAreaLayer* mask = station->getLearnTouchArea();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getZOrder(), PBase::kLearnTouchAreaZOrder);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->getPosition(), (Vec2{400, 300}));
    EXPECT_FLOAT_EQ(mask->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(mask->getScaleY(), 0.8f);
    TouchDriver::stepSeconds(0.4f);
    // Opacity is read from the children, because the parts of the mask have to be fully opaque
    // themselves.
    for (eng::Node* part : mask->getChildren()) {
        EXPECT_TRUE(part->isVisible());
        EXPECT_EQ(part->getOpacity(), 255);
    }
}

}  // namespace
