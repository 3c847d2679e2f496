/*
 * Plays the popcorn tutorial in learn mode: large bucket, butter dish, pop button, three scoops,
 * serving. The first test does what each window asks and checks that the mask holds back the rest.
 * The second hides the mask to serve a small bucket, which the learner refuses, and expects step 1
 * again with a free tablecloth.
 */
#include <gtest/gtest.h>

#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/Model.h"
#include "tests/game/stations/support/P006Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P006TutorialTest : public yumbly::test::P006Fixture {
protected:
    bool learnMode() const override { return true; }

    // Each window glides to the next tool before it lets a touch through.
    static void glide() { TouchDriver::stepSeconds(2.f); }
    // A bucket needs as many pours as its size, so a large one takes three. Step 4 makes two of
    // them and step 5 starts with the third.
    void fill(int size) {
        for (int pour = 0; pour < size; ++pour) scoopTo(kOverBucket);
    }
    static constexpr Vec2 kServeWindow{698, 370};
};

TEST_F(P006TutorialTest, TheFiveStepsFollowThePlayAndTheLearnerWantsALargeButterBucket) {
    SCOPED_TRACE("step 1: a large bucket onto the tablecloth");
    TouchDriver::stepSeconds(0.4f);
    expectWindow(stackAt(3), 1.1f, 1.1f);
    EXPECT_EQ(hand(), stackAt(3));
    touches.tap(dishAt(1));
    TouchDriver::stepFrames(2);
    EXPECT_FALSE(station->getIcon()->isVisible()) << "the mask keeps the dishes out of reach";

    SCOPED_TRACE("step 2: the butter dish");
    placeBucket(3);
    glide();
    expectWindow(dishAt(1), 0.6f, 0.6f);

    SCOPED_TRACE("step 3: the pop button");
    touches.tap(dishAt(1));
    glide();
    expectWindow(kPopButton, 0.5f, 0.5f);

    SCOPED_TRACE("step 4: scoops from the bowl, once popped");
    touches.tap(kPopButton);
    TouchDriver::stepSeconds(0.5f);
    expectWindow(kBowl, 1.1f, 0.7f);
    EXPECT_EQ(hand(), (Vec2{-50, -50})) << "parked while the batch pops";
    // The window reaches the bowl within 0.5 s of the press, but the hand is checked there only
    // after 3.3 s in all, when the batch has popped and can be scooped.
    TouchDriver::stepSeconds(2.8f);
    EXPECT_EQ(hand(), kBowl);
    scoopTo(kOverCan);
    EXPECT_EQ(station->getPileCount(), 3) << "the can takes nothing from a learner: the pile came back";
    fill(2);
    // With two of three pours in, the step must not move on yet.
    EXPECT_EQ(station->getLearnModeStep(), 4);

    SCOPED_TRACE("step 5: the full bucket to the learner");
    fill(1);
    glide();
    expectWindow(kServeWindow, 0.8f, 1.2f);
    Model* learner = station->getSiteModel(0);
    ASSERT_NE(learner, nullptr);
    carry(P006::kPlacedAt, learnerMouth());
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
    EXPECT_EQ(station->getPlacedBucket(), nullptr);
    EXPECT_FALSE(station->getLearnTouchArea()->isVisible());
}

TEST_F(P006TutorialTest, ASmallBucketStartsTheTutorialAgainAtTheBuckets) {
    TouchDriver::stepSeconds(2.2f);
    station->hideLearnTouchArea();  // a small bucket, taken past the window
    TouchDriver::stepSeconds(0.4f);
    placeBucket(1);
    // The mask is hidden again after each step taken, and gets 0.4 s to go before the next touch,
    // so no window can stop the wrong play.
    station->hideLearnTouchArea();
    TouchDriver::stepSeconds(0.4f);
    pop(1);
    fill(1);
    // The bucket is full and holds butter, the flavour the learner wants, so only its size can be
    // the reason for the refusal.
    ASSERT_TRUE(P006::isFull(station->getPlacedBucket()));
    station->hideLearnTouchArea();
    TouchDriver::stepSeconds(0.4f);
    carry(P006::kPlacedAt, learnerMouth());
    TouchDriver::stepSeconds(1.f);
    EXPECT_FALSE(station->isLastFoodAccepted());
    EXPECT_TRUE(station->isLearnMode());
    EXPECT_EQ(station->getLearnModeStep(), 1);
    EXPECT_EQ(station->getPlacedBucket(), nullptr) << "the learner kept the wrong bucket";
    TouchDriver::stepSeconds(1.f);
    expectWindow(stackAt(3), 1.1f, 1.1f);
    placeBucket(3);
    EXPECT_NE(station->getPlacedBucket(), nullptr) << "the tablecloth is free for the next try";
}

}  // namespace
