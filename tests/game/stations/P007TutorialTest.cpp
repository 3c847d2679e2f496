/*
 * Plays the P007 lesson from the first hint to the accepted serving, with scripted touches on a
 * running station. Where a step opens a window, its place and scale are checked before the touch,
 * and the test then waits for the window to glide on. The steps build on one another, so none can
 * be left out or moved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/LearnTouchAreaLayer.h"
#include "game/stations/P007RecipeTips.h"
#include "tests/game/stations/support/P007Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P007TutorialTest : public yumbly::test::P007Fixture {
protected:
    bool learnMode() const override { return true; }

    void expectWindow(const Vec2& window, float scale) {
        LearnTouchAreaLayer* mask = station->getLearnTouchArea();
        // A missing mask ends only this helper. The calling test carries on with its next touch.
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->isVisible());
        EXPECT_EQ(mask->getPosition(), window);
        EXPECT_FLOAT_EQ(mask->getScaleX(), scale);
    }
    // The window glides to its next place before anything under it can be touched.
    static void settle() { TouchDriver::stepSeconds(1.5f); }
};

TEST_F(P007TutorialTest, TheSevenStepsFollowThePlayAndTheLearnerWantsAPurplePuffWithSprinkles) {
    TouchDriver::stepSeconds(2.5f);
    Model* learner = station->getSiteModel(0);
    ASSERT_NE(learner, nullptr);
    auto* card = dynamic_cast<P007RecipeTips*>(learner->getPopupFood());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->queryRecipe(), P007Order::learnRecipe());

    SCOPED_TRACE("step 1: the first shape");
    expectWindow(shapeAt(1), 0.8f);
    // A touch outside the window must change nothing, so the lesson still waits for the shape
    // afterwards.
    tap(kStand, 0.5f);
    EXPECT_EQ(coneCount(), 0) << "the mask keeps the stand out of reach";
    tap(shapeAt(1));
    settle();
    SCOPED_TRACE("step 2: the purple sugar");
    expectWindow(colourAt(4), 0.8f);
    tap(colourAt(4));
    settle();
    SCOPED_TRACE("step 3: the machine's button, found through the machine's layout");
    expectWindow(kButton, 1.f);
    EXPECT_EQ(station->buttonInLayout(), kButton);
    tap(kButton);
    settle();
    SCOPED_TRACE("step 4: the stand");
    expectWindow(kStand, 1.f);
    tap(kStand, 0.6f);
    SCOPED_TRACE("step 5: the cone spins, no hand");
    EXPECT_EQ(station->getLearnModeStep(), 5);
    // The hand is parked at negative coordinates when there is nothing to point at.
    EXPECT_EQ(hand(), (Vec2{-50, -50}));
    TouchDriver::stepSeconds(kFillTotal);
    settle();
    SCOPED_TRACE("step 6: the sprinkles onto the candy");
    expectWindow(shakerAt(1), 0.8f);
    shake(1);
    settle();
    SCOPED_TRACE("step 7: the cone to the learner's mouth");
    expectWindow(kPlace, 1.f);
    // The hand keeps moving, so one sample proves nothing. The smallest distance over 240 frames
    // is kept, starting from a value so large that the first frame replaces it.
    float nearest = 1e9f;
    for (int frame = 0; frame < 240; ++frame) {
        TouchDriver::stepFrames(1);
        nearest = std::min(nearest, hand().distance(mouthOf(0)));
    }
    EXPECT_LT(nearest, 2.f) << "the last hint glides to seat 0's mouth";
    carry(kPlace, mouthOf(0));
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
}

}  // namespace
