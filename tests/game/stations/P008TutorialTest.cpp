/*
 * Plays the six steps of the P008 lesson in order, checking the window and, at some steps, the
 * hand before making the move they ask for. Along the way it tries two things the lesson must
 * refuse: the wrong bag and the can. A second test fixes the learner's order, since the steps lead
 * to one particular plate and only that plate ends the lesson.
 */
#include <gtest/gtest.h>

#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/Model.h"
#include "game/stations/P008Order.h"
#include "tests/game/stations/support/P008Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P008TutorialTest : public yumbly::test::P008Fixture {
protected:
    bool learnMode() const override { return true; }
};

// Steps 3 to 5 point at the bucket, the net and the tray where the layout has them (inside the
// 4:3 view), the others at the described points.
TEST_F(P008TutorialTest, TheSixStepsFollowThePlayAndServingEndsLearnMode) {
    // Read before the first touch, because the windows of steps 4 and 5 are compared with the
    // resting places of net and scoop.
    const Vec2 net = station->getNet()->getSavedPosition();
    const Vec2 scoopHome = station->getScoop()->getSavedPosition();

    SCOPED_TRACE("step 1: bag 2 to the plate");
    TouchDriver::stepSeconds(0.4f);
    expectWindow({335, 340}, 0.8f, 1.2f);
    EXPECT_EQ(hand(), (Vec2{350, 350}));
    putBag(1);
    EXPECT_FALSE(station->isBagOnDish()) << "the mask keeps the other bag out of reach";
    putBag(2);

    SCOPED_TRACE("step 2: dip 1 to the plate");
    TouchDriver::stepSeconds(0.3f);
    expectWindow({520, 140}, 0.8f, 0.8f);
    putJam(1);

    SCOPED_TRACE("step 3: bucket to net");
    TouchDriver::stepSeconds(0.8f);
    expectWindow(station->getSceneNodePosInScene("rect_bucket"), 1.4f, 1.4f);
    carry(kBucket, kIntoNet);

    SCOPED_TRACE("step 4: net to tray, once fried");
    // One second after the drop the fries are still frying. Another 2.5 seconds make 3.5 in all,
    // which is past the end, so the hand has moved to the net.
    TouchDriver::stepSeconds(1.f);
    expectWindow(net, 0.8f, 0.8f);
    EXPECT_EQ(hand(), (Vec2{-50, -50})) << "parked while the fries fry";
    TouchDriver::stepSeconds(2.5f);
    EXPECT_EQ(hand(), net);
    netOverTray();

    SCOPED_TRACE("step 5: tray to bag");
    expectWindow(scoopHome, 1.f, 1.f);
    EXPECT_EQ(station->getTrayCount(), 3);
    scoopTo(kOverBag);

    SCOPED_TRACE("step 6: plate to customer");
    TouchDriver::stepSeconds(0.4f);
    expectWindow({550, 310}, 1.5f, 1.f);
    EXPECT_EQ(station->getDishBagPicture(), P008Order::filledBagPicture(2));

    SCOPED_TRACE("the can refuses food in learn mode");
    // The same drop empties the plate outside learn mode. Here it has to fly home, or the learner
    // would lose the food that step 6 needs.
    carry(kDish, {95, 160});
    TouchDriver::stepSeconds(0.5f);
    EXPECT_EQ(station->getDish()->getPosition(), station->getDish()->getSavedPosition());
    // The two children are the filled bag and the dip.
    EXPECT_EQ(station->getDish()->getChildrenCount(), 2u) << "the food stays on the plate";

    SCOPED_TRACE("served");
    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(customer->isPopupedFood());
    // Aims at the customer's actual mouth and goes through the normal serving, so acceptance, the
    // end of learn mode and the hidden mask are tested together.
    carry(kDish, customer->getMouthPosInWorld());
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
    EXPECT_FALSE(station->getLearnTouchArea()->isVisible());
    EXPECT_EQ(station->getDish()->getChildrenCount(), 0u);
}

TEST_F(P008TutorialTest, TheLearnerAsksForTheBubbleAsTheLayoutDrawsIt) {
    TQLayerJson* order = station->onPopupNewFood();
    ASSERT_NE(order, nullptr);
    // Bag 2 with dip 1 is what steps 1 and 2 have the learner put on the plate. Changing only one
    // side would make the guided serving wrong.
    EXPECT_EQ(order->getSubSpriteByKey(P008Order::kBagSprite)->getSpriteFileName(),
              P008Order::filledBagPicture(2));
    TQSprite* jam = order->getSubSpriteByKey(P008Order::kJamSprite);
    EXPECT_TRUE(jam->isVisible());
    EXPECT_EQ(jam->getSpriteFileName(), P008Order::jamPicture(1));
}

}  // namespace
