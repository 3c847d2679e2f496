/*
 * Plays the hot dog tutorial on a station in learn mode, using simulated touches and stepped time,
 * and checks which window of the mask is open and where the hand points. The first test goes
 * through the five steps in order; the action of each step is what moves the window on, so the
 * calls can't be reordered. The second serves a hot dog without mustard and expects the tutorial
 * to go back to step 1.
 */
#include <gtest/gtest.h>

#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/Model.h"
#include "tests/game/stations/support/P005Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P005TutorialTest : public yumbly::test::P005Fixture {
protected:
    bool learnMode() const override { return true; }
};

TEST_F(P005TutorialTest, TheFiveStepsFollowThePlayAndTheLearnerWantsMustard) {
    SCOPED_TRACE("step 1: bun to plate");
    TouchDriver::stepSeconds(0.4f);
    expectWindow(kBreads, 1.5f, 0.8f);
    EXPECT_EQ(hand(), kBreads);
    // The sausages lie outside the open window, so this carry must change nothing. A visible hot
    // dog would mean that the mask let the touch through.
    carry(kSausages, kGrill);
    TouchDriver::stepSeconds(0.5f);
    EXPECT_FALSE(station->getHotDog()->isVisible()) << "the mask keeps the tray out of reach";

    SCOPED_TRACE("step 2: sausage to gridiron");
    addBread();
    TouchDriver::stepSeconds(1.f);
    expectWindow(kSausages, 1.5f, 0.8f);

    SCOPED_TRACE("step 3: sausage into the bun, once grilled");
    grill(false);
    TouchDriver::stepSeconds(0.5f);
    expectWindow(kGrill, 1.5f, 0.8f);
    EXPECT_EQ(hand(), (Vec2{-50, -50})) << "parked while the sausage grills";
    TouchDriver::stepSeconds(2.5f);  // 3.1 s after the sausage landed: the hand fades in at the gridiron
    EXPECT_EQ(hand(), kGrill);
    TouchDriver::stepSeconds(0.5f);

    SCOPED_TRACE("step 4: mustard");
    hotDogIntoBread();
    TouchDriver::stepSeconds(1.5f);
    expectWindow(bottleAt(2) + Vec2{0, -10}, 0.6f, 1.f);
    // Bottle 1 is tried before bottle 2, while the sauce list is still empty, so a touch that
    // slipped past the mask would show up in it.
    squeeze(1);
    EXPECT_EQ(station->getSaucesOnDish(), (P005Order::Sauces{})) << "the ketchup lies outside the window";

    SCOPED_TRACE("step 5: plate to the learner");
    squeeze(2);
    expectWindow(kDish, 1.2f, 1.2f);
    Model* learner = station->getSiteModel(0);
    ASSERT_NE(learner, nullptr);
    auto* order = dynamic_cast<TQLayerJson*>(learner->getPopupFood());
    ASSERT_NE(order, nullptr);
    // The learner's card hides sauce 1 and shows sauce 2, which matches the one bottle that was
    // let through above.
    EXPECT_FALSE(order->getSubSpriteByKey("breadSauce001")->isVisible());
    EXPECT_TRUE(order->getSubSpriteByKey("breadSauce002")->isVisible());
    carry(kDish, learnerMouth());
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
    EXPECT_FALSE(station->getLearnTouchArea()->isVisible());
}

TEST_F(P005TutorialTest, AHotDogWithoutMustardStartsTheTutorialAgainAtTheBuns) {
    TouchDriver::stepSeconds(2.2f);
    addBread();
    TouchDriver::stepSeconds(1.f);  // each window glides to the next tool first
    grill();
    hotDogIntoBread();
    // Makes sure the plate holds a hot dog, so that the refusal below comes from the missing
    // mustard and not from a missing sausage.
    ASSERT_TRUE(station->isHotDogOnDish());
    station->hideLearnTouchArea();  // served without its mustard, past the window
    TouchDriver::stepSeconds(0.4f);
    carry(kDish, learnerMouth());
    TouchDriver::stepSeconds(1.f);
    EXPECT_FALSE(station->isLastFoodAccepted());
    EXPECT_TRUE(station->isLearnMode());
    EXPECT_EQ(station->getLearnModeStep(), 1);
    EXPECT_FALSE(station->isBreadOnDish()) << "the plate came back empty for the next try";
    TouchDriver::stepSeconds(1.f);
    expectWindow(kBreads, 1.5f, 0.8f);
}

}  // namespace
