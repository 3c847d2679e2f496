/*
 * Plays the ice cream station with touches: cones from their holders, scoops by spoon, toppings by
 * shaker, then the can or a customer. Each cone size has one spot on the counter, which stays
 * taken until its cone is binned or eaten. A cone must be full before it takes a topping, and a
 * topped cone takes nothing more. Refused tools and cones fly back or vanish, and the scene has to
 * accept touches again afterwards.
 */
#include <gtest/gtest.h>

#include "framework/node/TQSprite.h"
#include "game/stations/P004RecipeTips.h"
#include "tests/game/stations/support/P004Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P004Test : public yumbly::test::P004Fixture {};

TEST_F(P004Test, ConesGlideToTheSpotOfTheirSizeAndOthersVanish) {
    for (int size = 1; size <= 3; ++size) {
        P004EggRoll* cone = placeCone(size);
        ASSERT_NE(cone, nullptr) << size;
        EXPECT_EQ(cone->getPosition(), spotAt(size));
        EXPECT_EQ(cone->getType(), size);
        EXPECT_TRUE(cone->getIsPlaced());
        EXPECT_TRUE(cone->moveAble);
    }
    EXPECT_EQ(station->getPulledCone(), nullptr);
    // The three spots are taken by now, so the count must stay at 3 and the cone already on spot 2
    // must not be doubled.
    placeCone(2);
    EXPECT_EQ(coneCount(), 3) << "a second cone of a taken size vanishes";
    carry(holderAt(1), holderAt(1) + Vec2{-300, 0});
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(coneCount(), 3) << "outside the counter area a new cone vanishes";
    // The scene must be enabled again after refused cones as well, or no further touch would get
    // through.
    EXPECT_TRUE(station->getSceneJson()->isEnabled());
}

TEST_F(P004Test, TheSmallestPlacedConeUnderTheSpoonTakesTheScoopEvenJustAboveIt) {
    P004EggRoll* small = placeCone(1);
    P004EggRoll* middle = placeCone(2);
    ASSERT_TRUE(small && middle);
    // With the middle cone only 20 points to the right, the point asked for below lies on both
    // cones. The smaller size has to win.
    middle->setPosition(spotAt(1) + Vec2{20, 0});  // the two overlap
    EXPECT_EQ(station->queryPointInWitchEggRoll(spotAt(1) + Vec2{15, 40}), small);
    // 50 points above a cone 80 tall: within 60 % of its height over its box.
    spoon(4, spotAt(1) + Vec2{0, 80 + 40});
    EXPECT_EQ(small->queryRecipe().scoops, (std::vector<int32_t>{4}));
    EXPECT_TRUE(middle->queryRecipe().scoops.empty());
    spoon(5, spotAt(1) + Vec2{0, 300});
    EXPECT_EQ(small->queryIceCreamNum(), 1) << "far above, the spoon goes back";
    // A cone of size 1 is full with the one scoop it got above, so flavour 6 is turned away.
    scoopOnto(1, 6);
    EXPECT_EQ(small->queryIceCreamNum(), 1) << "a full cone takes no more";
    EXPECT_TRUE(station->getSceneJson()->isEnabled());
}

TEST_F(P004Test, AToppingLiesOnEveryScoopOfAFullConeOnly) {
    P004EggRoll* one = placeCone(1);
    P004EggRoll* two = placeCone(2);
    ASSERT_TRUE(one && two);
    // One scoop leaves the cone of size 2 half full, which makes the topping that follows come too
    // early.
    scoopOnto(2, 1);
    shake(3, spotAt(2) + Vec2{0, 60});
    EXPECT_EQ(two->querySeasoningNum(), 0) << "not full yet: the shaker flies back";
    EXPECT_EQ(station->getSeasoning(3)->getPosition(), shakerAt(3));
    scoopOnto(1, 2);
    shake(3, spotAt(1) + Vec2{0, 60});
    EXPECT_EQ(one->queryRecipe().seasoning, 3);
    EXPECT_EQ(one->getToppings().size(), 1u) << "a one-scoop cone shows its topping";
    // The second scoop fills the cone, so the topping is now accepted and lies on both scoops.
    scoopOnto(2, 4);
    shake(1, spotAt(2) + Vec2{0, 60});
    EXPECT_EQ(two->getToppings().size(), 2u);
    // This cone is full and topped, so the scoop must be refused and the count stays at 2.
    scoopOnto(2, 5);
    EXPECT_EQ(two->queryIceCreamNum(), 2);
    // After pouring, the shaker must be usable again: at its place, fully opaque and movable.
    // Without any one of these it would be lost for the next cone.
    EXPECT_EQ(station->getSeasoning(1)->getPosition(), shakerAt(1));
    EXPECT_EQ(station->getSeasoning(1)->getOpacity(), 255);
    EXPECT_TRUE(station->getSeasoning(1)->moveAble);
}

TEST_F(P004Test, AShakerFollowsTheFingerFromItsFirstTouch) {
    // A single frame lies between touch and move, and another before the check, so a shaker that
    // starts late or trails the finger would be caught.
    touches.down(shakerAt(2));
    TouchDriver::stepFrames(1);
    touches.move(shakerAt(2) + Vec2{40, 30});
    TouchDriver::stepFrames(1);
    EXPECT_EQ(station->getSeasoning(2)->getPosition(), (shakerAt(2) + Vec2{40, 30}));
    touches.up();
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(station->getSeasoning(2)->getPosition(), shakerAt(2));
}

TEST_F(P004Test, AnIncompleteConeGoesBackToItsSpotFromACustomerButIntoTheCan) {
    TouchDriver::stepSeconds(6.f);
    ASSERT_NE(station->getSiteModel(0), nullptr);
    P004EggRoll* cone = placeCone(2);
    ASSERT_NE(cone, nullptr);
    // One scoop on a cone of size 2 leaves it incomplete, so a customer cannot accept it. The can
    // takes it all the same.
    scoopOnto(2, 1);
    carry(spotAt(2) + Vec2{0, 40}, mouthOf(0));
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(cone->getPosition(), spotAt(2));
    EXPECT_FALSE(station->isLastFoodAccepted());
    carry(spotAt(2) + Vec2{0, 40}, kOverCan);
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(station->getPlaced(2), nullptr);
    // Placing a second cone of the same size proves that binning freed the spot, since a taken
    // spot would make it vanish.
    EXPECT_NE(placeCone(2), nullptr) << "the spot is free again";
}

TEST_F(P004Test, ACustomerTakesTheConeItOrderedAndItsSpotIsFreed) {
    TouchDriver::stepSeconds(6.f);
    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr);
    auto* card = dynamic_cast<P004RecipeTips*>(customer->getPopupFood());
    ASSERT_NE(card, nullptr);
    // The recipe is copied, so the steps and checks below do not depend on the card once the
    // customer has been served.
    const iceScreamRecipe wanted = card->queryRecipe();
    ASSERT_EQ(card->getJsonFileName(), P004Order::cardFile(wanted.size));
    ASSERT_NE(placeCone(wanted.size), nullptr);
    // The scoops have to go on before the topping: a cone that is not full refuses the topping,
    // and a topped one refuses scoops.
    for (int flavour : wanted.scoops) scoopOnto(wanted.size, flavour);
    if (wanted.seasoning != 0) shake(wanted.seasoning, spotAt(wanted.size) + Vec2{0, 60});
    carry(spotAt(wanted.size) + Vec2{0, 40}, mouthOf(0));
    TouchDriver::stepSeconds(0.5f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_EQ(station->getPlaced(wanted.size), nullptr);
    EXPECT_EQ(coneCount(), 0);
    EXPECT_TRUE(station->getSceneJson()->isEnabled());
}

}  // namespace
