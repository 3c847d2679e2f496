/*
 * Checks the skewer station's picture names and its verdict on served food, without a scene or
 * touches.
 */
#include <gtest/gtest.h>

#include "game/stations/P003Order.h"

namespace {

TEST(P003Order, PicturesOfBottlesSeasoningsAndOrderedSkewers) {
    EXPECT_EQ(P003Order::bottlePicture(2), "food/barbecue/bottle002.png");
    EXPECT_EQ(P003Order::seasoningPicture(1), "food/barbecue/bottle001_02.png");
    // The number in the given picture is replaced by the skewer kind, padded to three digits: 005
    // with kind 10 becomes 010. Kind 5 gives the same picture back.
    EXPECT_EQ(P003Order::orderSkewerPicture("food/barbecue/food005_cooked.png", 10),
              "food/barbecue/food010_cooked.png");
    EXPECT_EQ(P003Order::orderSkewerPicture("food/barbecue/food005_cooked.png", 5),
              "food/barbecue/food005_cooked.png");
}

TEST(P003Order, TheSkewerAndExactlyTheOrderedSeasoning) {
    const std::string beef = "food/barbecue/food001_cooked.png", corn = "food/barbecue/food006_cooked.png";
    const std::string chili = P003Order::bottlePicture(1), herbs = P003Order::bottlePicture(2);
    // Each case holds the skewer and bottle ordered, then the skewer and seasoning served. An
    // empty bottle picture means no seasoning is wanted, so only 0 fits it. The herbs picture
    // belongs to bottle 2 and therefore needs seasoning 2.
    const struct {
        std::string skewer, bottle, served;
        int seasoning;
        bool right;
    } cases[] = {
        {beef, "", beef, 0, true},     {beef, "", beef, 1, false},    {beef, chili, beef, 1, true},
        {beef, chili, beef, 2, false}, {beef, chili, beef, 0, false}, {beef, herbs, beef, 2, true},
        {beef, "", corn, 0, false},    {beef, chili, corn, 1, false}, {beef, chili, beef, 7, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P003Order::isRightFood(c.skewer, c.bottle, c.served, c.seasoning), c.right)
            << c.bottle << " / " << c.seasoning;
}

}  // namespace
