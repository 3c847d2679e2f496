/*
 * Follows the learn mode of the drumstick station from the first drag to the served customer. A
 * touch mask with a window and a pointing hand move on as each step is completed, so the play has
 * to go in order: basket to net, net to plate, sauce to plate, plate to customer. A right plate
 * ends learn mode and hides both helpers, while a wrong one starts the steps again. A station
 * outside learn mode must create neither helper.
 */
#include <gtest/gtest.h>

#include "engine/platform/UserDefault.h"
#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/Model.h"
#include "tests/game/stations/support/P001Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P001TutorialTest : public yumbly::test::P001Fixture {
protected:
    bool learnMode() const override { return true; }
};

TEST_F(P001TutorialTest, TheFourStepsFollowThePlayAndServingEndsLearnMode) {
    SCOPED_TRACE("step 1: basket to net");
    TouchDriver::stepSeconds(0.4f);
    expectWindow({560, 150}, 1.3f, 0.8f);
    EXPECT_EQ(hand(), (Vec2{560, 150}));

    // The window is over the basket now, so this drag on the net's handle has to be swallowed by
    // the mask.
    carry(kNetHandle, {600, 300});
    TouchDriver::stepSeconds(0.5f);
    EXPECT_EQ(station->getNet()->getPosition(), station->getNet()->getSavedPosition())
        << "the mask keeps the net out of reach";

    SCOPED_TRACE("step 2: net to plate");
    addDrumstick();
    TouchDriver::stepSeconds(1.f);
    expectWindow({842, 290}, 1.2f, 1.2f);
    EXPECT_EQ(hand(), (Vec2{-50, -50})) << "parked while the drumstick fries";
    // With the second above this completes the three seconds of frying; only then does the hand
    // leave its parking place to point at the net.
    TouchDriver::stepSeconds(2.f);
    EXPECT_EQ(hand(), (Vec2{842, 270}));

    SCOPED_TRACE("step 3: sauce to plate");
    dropNetWithMouthAt({615, 260});
    TouchDriver::stepSeconds(1.6f);  // tipped after 0.3 s, then the window glides 463 points
    expectWindow({354, 350}, 0.8f, 1.f);
    EXPECT_EQ(station->getDishCount(), 1);

    SCOPED_TRACE("step 4: plate to customer");
    // Sauce 3 is the one the learn order asks for; any other would make the serving below fail.
    squeeze(3);
    expectWindow({545, 300}, 1.f, 1.f);
    EXPECT_EQ(station->getDishSauce(), 3);

    SCOPED_TRACE("the can refuses food in learn mode");
    carry(kDish, {95, 160});
    TouchDriver::stepSeconds(0.5f);
    EXPECT_FALSE(node("can002")->isVisible());
    EXPECT_EQ(station->getDish()->getPosition(), station->getDish()->getSavedPosition());
    EXPECT_EQ(station->getDishSauce(), 3) << "the food stays on the plate";

    SCOPED_TRACE("served");
    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr);
    // The order must be showing before the plate arrives, or there is nothing to compare the food
    // with.
    ASSERT_TRUE(customer->isPopupedFood());
    const Vec2 mouth = customer->getParent()->convertToWorldSpace(customer->getPosition()) + Vec2{0, 23};
    carry(kDish, mouth);
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
    EXPECT_FALSE(station->getLearnTouchArea()->isVisible());
    EXPECT_FALSE(station->getLearnHand()->isVisible());
    EXPECT_EQ(station->getDish()->getChildrenCount(), 0u);
    EXPECT_EQ(station->getDishSauce(), 0);
}

class P001WithoutTutorialTest : public yumbly::test::P001Fixture {};

TEST_F(P001WithoutTutorialTest, NoHandAndNoMaskOutsideLearnMode) {
    TouchDriver::stepSeconds(1.f);
    addDrumstick();
    // Long enough for the drumstick to finish frying, the moment when the tutorial would move its
    // hand.
    TouchDriver::stepSeconds(3.5f);
    EXPECT_EQ(station->getLearnTouchArea(), nullptr);
    EXPECT_EQ(station->getLearnHand(), nullptr);
}

}  // namespace

// Nothing goes into the can while the tutorial runs, and a wrong plate sends it back to the basket,
// where the next learner's play starts.
TEST_F(P001TutorialTest, TheNetOverTheCanGoesHomeFullAndAWrongPlateStartsAgainAtTheBasket) {
    TouchDriver::stepSeconds(0.4f);
    addDrumstick();
    // Just over the three seconds of frying, so the net can be lifted and it is the can that
    // refuses, not the lock.
    TouchDriver::stepSeconds(3.1f);
    dropNetWithMouthAt({100, 100});
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(station->getNetCount(), 1) << "the drumstick stays in the net";
    EXPECT_EQ(station->getNet()->getPosition(), station->getNet()->getSavedPosition());
    EXPECT_FALSE(node("can002")->isVisible());
    // The refused drop must not count as progress: step 2 still waits for the net to reach the
    // plate.
    EXPECT_EQ(station->getLearnModeStep(), 2);

    dropNetWithMouthAt({615, 260});
    TouchDriver::stepSeconds(1.6f);
    ASSERT_EQ(station->getDishCount(), 1);
    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr);
    const Vec2 mouth = customer->getParent()->convertToWorldSpace(customer->getPosition()) + Vec2{0, 23};
    station->hideLearnTouchArea();  // the plate is served without its sauce, past the window
    TouchDriver::stepSeconds(0.4f);
    carry(kDish, mouth);
    TouchDriver::stepSeconds(1.f);
    // The count is right but the plate has sauce 0 where the order wants 3, so learn mode stays on
    // and returns to step 1.
    EXPECT_FALSE(station->isLastFoodAccepted());
    EXPECT_TRUE(station->isLearnMode());
    EXPECT_EQ(station->getLearnModeStep(), 1);
    TouchDriver::stepSeconds(3.f);
    expectWindow({560, 150}, 1.3f, 0.8f);
}
