/*
 * Plays the juice station's tutorial, once correctly and once without ice. A mask lets touches
 * through in one window, which moves to the next tool as each step is done, so the tests wait for
 * it before they go on. A correct glass ends learn mode, while a wrong one sends the tutorial back
 * to its first step.
 */
#include <gtest/gtest.h>

#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/Model.h"
#include "tests/game/stations/support/P002Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P002TutorialTest : public yumbly::test::P002Fixture {
protected:
    bool learnMode() const override { return true; }

    // Each window glides to the next tool before it lets a touch through.
    static void glide() { TouchDriver::stepSeconds(2.f); }
};

TEST_F(P002TutorialTest, TheFiveStepsFollowThePlayAndTheLearnerWantsALargeOrangeWithIce) {
    SCOPED_TRACE("step 1: the orange into the hopper");
    TouchDriver::stepSeconds(0.4f);
    expectWindow(fruitAt(1), 0.6f, 0.6f);
    // A glass is offered before its turn, while the window is on the fruit. It must not reach the
    // spout, or the steps could be played out of order.
    glassIn(3);
    EXPECT_EQ(station->getGlassUnderSpout(), nullptr) << "the mask keeps the glasses out of reach";
    fruitIn(1);

    SCOPED_TRACE("step 2: a large glass under the spout");
    glide();
    expectWindow(glassAt(3), 1.f, 0.9f);
    glassIn(3);

    SCOPED_TRACE("step 3: the ice button");
    glide();
    expectWindow(kIceButton, 0.4f, 0.5f);
    press(kJuiceButton, 0.3f);
    EXPECT_FALSE(station->isJuicing()) << "the juice button lies outside the window";
    press(kIceButton, P002::kIceSeconds);

    SCOPED_TRACE("step 4: the juice button");
    glide();
    expectWindow(kJuiceButton, 0.4f, 0.5f);
    juice();

    SCOPED_TRACE("step 5: the glass to the learner");
    glide();
    // The last window lies on the serving spot, so the juice must have been made and poured before
    // this check.
    expectWindow(P002::kServingSpot, 0.6f, 1.1f);
    ASSERT_NE(station->getSiteModel(0), nullptr);
    carry(P002::kServingSpot, learnerMouth());
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
    EXPECT_FALSE(station->getLearnTouchArea()->isVisible());
}

TEST_F(P002TutorialTest, AGlassWithoutIceStartsTheTutorialAgainAtTheFruit) {
    TouchDriver::stepSeconds(2.2f);
    fruitIn(1);
    glide();
    glassIn(3);
    station->hideLearnTouchArea();  // juiced without its ice, past the window
    TouchDriver::stepSeconds(0.4f);
    juice();
    // The mask is put away again, so that carrying the glass does not depend on where the window
    // stands.
    station->hideLearnTouchArea();
    TouchDriver::stepSeconds(0.4f);
    carry(P002::kServingSpot, learnerMouth());
    TouchDriver::stepSeconds(1.f);
    EXPECT_FALSE(station->isLastFoodAccepted());
    EXPECT_TRUE(station->isLearnMode());
    // The step goes back to 1 although fruit, glass and juice were all handled, because the
    // refused glass is gone and a new one has to be made from the start.
    EXPECT_EQ(station->getLearnModeStep(), 1);
    EXPECT_EQ(station->getFinishedGlass(), nullptr) << "the learner kept the wrong glass";
    // The restarted window needs this second to travel back to the fruit.
    TouchDriver::stepSeconds(1.f);
    expectWindow(fruitAt(1), 0.6f, 0.6f);
}

}  // namespace
