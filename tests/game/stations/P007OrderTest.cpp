/*
 * Checks the cotton candy rules and the shaker's helpers without a station. A recipe holds colour,
 * topping and shape in that order, with 0 for none. Candy goes onto an empty cone first and a
 * single topping after it, and a cone meets an order when the two recipes are equal.
 */
#include <gtest/gtest.h>

#include "game/stations/P007Order.h"
#include "game/stations/SeasoningShaker.h"

namespace {

TEST(P007Order, TheLearnerAndTheDrawsMakeTheOrders) {
    EXPECT_EQ(P007Order::learnRecipe(), (cottonCandyRecipe{4, 1, 1}));  // colour 4, topping 1, shape 1
    // Draws come shape, colour, topping; a topping draw of 0 wants none.
    EXPECT_EQ(P007Order::fromDraws(0, 0, 0), (cottonCandyRecipe{1, 0, 1}));
    // Shape 5 and colour 2 count from 0 and become 6 and 3, while topping 4 stays 4 because its 0
    // already means none.
    EXPECT_EQ(P007Order::fromDraws(5, 2, 4), (cottonCandyRecipe{3, 4, 6}));
}

TEST(P007Order, CandyOnceOntoAnEmptyConeAndOneToppingOntoCandy) {
    const cottonCandyRecipe empty{}, candy{5, 0, 2}, topped{5, 3, 2};
    // The last two rows use an empty cone, so they are refused for their numbers alone: colour 0
    // is none and shape 7 is out of range.
    const struct {
        cottonCandyRecipe cone;
        int colour, shape;
        bool accepted;
    } cotton[] = {{empty, 5, 2, true}, {candy, 1, 1, false}, {empty, 0, 2, false}, {empty, 5, 7, false}};
    for (const auto& c : cotton)
        EXPECT_EQ(P007Order::canAddCotton(c.cone, c.colour, c.shape), c.accepted)
            << c.colour << ", " << c.shape;
    EXPECT_FALSE(P007Order::canAddSeasoning(empty, 1)) << "no candy";
    EXPECT_TRUE(P007Order::canAddSeasoning(candy, 4));
    EXPECT_FALSE(P007Order::canAddSeasoning(topped, 1)) << "a topping already";
    EXPECT_FALSE(P007Order::canAddSeasoning(candy, 0));
    // Toppings run from 1 to 4, so both 0 and 5 are refused even on candy that has none.
    EXPECT_FALSE(P007Order::canAddSeasoning(candy, 5));
}

// An order with no topping is met only by a cone without; one with topping 3 only by topping 3
// and the right colour and shape.
TEST(P007Order, AConeMeetsAnOrderOnlyWhenColourToppingAndShapeAllAgree) {
    const cottonCandyRecipe plain{2, 0, 6}, withThree{2, 3, 6};
    EXPECT_EQ(plain, (cottonCandyRecipe{2, 0, 6}));
    EXPECT_NE(plain, withThree);
    EXPECT_EQ(withThree, (cottonCandyRecipe{2, 3, 6}));
    // These three each differ from withThree in one field, so a comparison that left out a field
    // would fail here.
    EXPECT_NE(withThree, (cottonCandyRecipe{2, 2, 6}));
    EXPECT_NE(withThree, (cottonCandyRecipe{1, 3, 6}));
    EXPECT_NE(withThree, (cottonCandyRecipe{2, 3, 5}));
}

TEST(P007Order, PicturesAreNamedAsTheContentHasThem) {
    // The colour is written with three digits and the shape with two, so colour 5 in shape 2 ends
    // in 005_02.
    EXPECT_EQ(P007Order::candyPicture(5, 2), "food/cottonCandy/colour/colour005_02.png");
    EXPECT_EQ(P007Order::seasoningPicture(3), "food/cottonCandy/seasoning_placed_003.png");
    EXPECT_EQ(P007Order::machineShapePicture(6), "food/cottonCandy/machine/machineShape006.png");
    EXPECT_EQ(P007Order::machineColourPicture(1), "food/cottonCandy/machine/machineColour001.png");
}

TEST(SeasoningShaker, EachShakerPoursTheGrainsOfItsOwnFolder) {
    EXPECT_EQ(SeasoningShaker::numberOfName("seasoning002"), 2);
    EXPECT_EQ(SeasoningShaker::numberOfName("seasoning"), 0);
    EXPECT_EQ(SeasoningShaker::numberOfName("seasoningX"), 0);
    EXPECT_EQ(SeasoningShaker::powderFolder("seasoning001"), "food/iceCream/seasoning001/");
    // Indexed by shaker number. 0 and 5 lie just outside the four shakers and have no grains.
    const int counts[] = {0, 5, 2, 1, 5, 0};
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(SeasoningShaker::powderCount(n), counts[n]) << n;
}

}  // namespace
