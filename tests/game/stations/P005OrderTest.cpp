/*
 * Checks the hot dog orders without a scene: which sauce a bottle picture stands for, how two
 * draws become an order, and whether the sauces on the plate match it exactly.
 */
#include "game/stations/P005Order.h"

#include <gtest/gtest.h>

namespace {

using Sauces = P005Order::Sauces;

TEST(P005OrderTest, APouringBottleNamesItsSauce) {
    // The folder, the bottle number and the ending must all fit for a picture to name a sauce.
    // Number 003, the friedDrumstick folder and the empty string each fail one of these and give
    // 0.
    const struct {
        const char* picture;
        int sauce;
    } cases[] = {
        {"food/hotdog/sauceBottle001_01.png", 1},
        {"food/hotdog/sauceBottle002_01.png", 2},
        {"food/hotdog/sauceBottle002.png", 0},  // upright: not pouring
        {"food/hotdog/sauceBottle003_01.png", 0},
        {"food/friedDrumstick/sauceBottle001_01.png", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(P005Order::sauceOfPouringBottle(c.picture), c.sauce) << c.picture;
    EXPECT_EQ(P005Order::sauceSpriteName(2), "breadSauce002");
    EXPECT_EQ(P005Order::sauceOnBreadPicture(1), "food/hotdog/breadSauce001.png");
}

TEST(P005OrderTest, EachDrawOfOneLeavesItsSauceOut) {
    EXPECT_EQ(P005Order::fromDraws(0, 0), (Sauces{true, true}));
    // The first draw belongs to sauce 1 and the second to sauce 2, and a 1 removes the sauce.
    // Draws 1 and 0 therefore leave sauce 2 alone.
    EXPECT_EQ(P005Order::fromDraws(1, 0), (Sauces{false, true}));
    EXPECT_EQ(P005Order::fromDraws(0, 1), (Sauces{true, false}));
    EXPECT_EQ(P005Order::fromDraws(1, 1), (Sauces{false, false}));
    EXPECT_EQ(P005Order::learnOrder(), (Sauces{false, true})) << "the learner wants mustard alone";
}

TEST(P005OrderTest, TheVerdictWantsExactlyTheSaucesOrdered) {
    // A missing sauce and an extra one both make the food wrong. In the fifth case the number of
    // sauces is right but the sauce is not, so comparing counts would not do.
    const struct {
        const char* name;
        Sauces wanted, onDish;
        bool right;
    } cases[] = {
        {"no sauce wanted, none given", {}, {}, true},
        {"no sauce wanted, ketchup given", {}, {true, false}, false},
        {"both wanted, both given", {true, true}, {true, true}, true},
        {"both wanted, mustard only", {true, true}, {false, true}, false},
        {"ketchup wanted, mustard given", {true, false}, {false, true}, false},
        {"mustard wanted, both given", {false, true}, {true, true}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(P005Order::isRightFood(c.wanted, c.onDish), c.right) << c.name;
}

}  // namespace
