/*
 * Plays the ice cream tutorial from the holder to the learner's mouth. The learner's card must
 * show the fixed practice recipe, which decides the tub and shaker used later. After each step the
 * window glides to the next tool, and its position is compared with the node it should stand on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/LearnTouchAreaLayer.h"
#include "game/stations/P004RecipeTips.h"
#include "tests/game/stations/support/P004Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P004TutorialTest : public yumbly::test::P004Fixture {
protected:
    bool learnMode() const override { return true; }

    // Reads the window's position at this moment. While it is gliding the value lies between two
    // places, so settle has to come first after a step.
    Vec2 window() const { return station->getLearnTouchArea()->getPosition(); }
    Vec2 nodeAt(const char* name) { return station->getSceneNodePosInScene(name); }
    // The window glides to its next place before anything under it can be touched.
    static void settle() { TouchDriver::stepSeconds(1.5f); }
};

TEST_F(P004TutorialTest, TheFourStepsFollowThePlayAndTheLearnerWantsOneChocolateScoopWithSprinkles) {
    TouchDriver::stepSeconds(2.5f);
    Model* learner = station->getSiteModel(0);
    ASSERT_NE(learner, nullptr);
    auto* card = dynamic_cast<P004RecipeTips*>(learner->getPopupFood());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->queryRecipe(), P004Order::learnRecipe());
    EXPECT_EQ(card->getJsonFileName(), "food/iceCream_db_01.json");

    SCOPED_TRACE("step 1: a small cone onto the counter");
    EXPECT_EQ(window(), nodeAt("cone001"));
    // The chocolate spoon is tried before its turn and must leave the tutorial at step 1.
    spoon(3, spotAt(1) + Vec2{0, 40});
    EXPECT_EQ(station->getLearnModeStep(), 1) << "the mask keeps the tubs out of reach";
    ASSERT_NE(placeCone(1), nullptr);
    settle();
    SCOPED_TRACE("step 2: the chocolate tub");
    EXPECT_EQ(window(), nodeAt("rect_dish003"));
    scoopOnto(1, 3);
    settle();
    SCOPED_TRACE("step 3: the sprinkles");
    EXPECT_EQ(window(), nodeAt("seasoning001"));
    shake(1, spotAt(1) + Vec2{0, 60});
    settle();
    SCOPED_TRACE("step 4: the cone to the learner's mouth");
    EXPECT_EQ(window(), nodeAt("placed_rect_001"));
    // The hand keeps moving, so its position at the end of the wait says little. The smallest
    // distance to the mouth over 240 frames shows whether it got there at any time.
    float nearest = 1e9f;
    for (int frame = 0; frame < 240; ++frame) {
        TouchDriver::stepFrames(1);
        // The mouth is worked out anew in each frame, so the measure stays right if the learner
        // moves.
        nearest = std::min(nearest, hand().distance(mouthOf(0)));
    }
    EXPECT_LT(nearest, 2.f) << "the last hint glides to seat 0's mouth";
    carry(spotAt(1) + Vec2{0, 40}, mouthOf(0));
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
}

}  // namespace
