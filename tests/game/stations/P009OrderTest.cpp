/*
 * Checks the burger order rules on plain values: picture names, which of three items an order
 * shows, and when the placed layers answer the wanted ones.
 */
#include <gtest/gtest.h>

#include "game/stations/P009Order.h"

namespace {

using Shown = P009Order::Shown;

TEST(P009Order, PicturesOfFillingsSaucesAndWhatAnIngredientGives) {
    EXPECT_EQ(P009Order::fillingPicture(3), "food/hamburg/food003.png");
    EXPECT_EQ(P009Order::saucePicture(4), "food/hamburg/sauce/sauce004.png");
    // The number carries over from the desk picture to the filling: 003 gives 003.
    EXPECT_EQ(P009Order::fillingOfIngredient("food/hamburg/deskFood003.png"), "food/hamburg/food003.png");
    EXPECT_TRUE(P009Order::isBun("food/hamburg/bread002.png"));
    EXPECT_FALSE(P009Order::isBun("food/hamburg/food001.png"));
}

// A count of 0, 1 or 2 shows one, two or three items. With one item, pick is the one shown. With
// two, pick tells which is left out, from the end: 0 hides the third, 2 the first.
TEST(P009Order, DrawsShowOneTwoOrAllThree) {
    const struct {
        int count, pick;
        Shown shown;
    } cases[] = {
        {0, 0, {true, false, false}}, {0, 1, {false, true, false}}, {0, 2, {false, false, true}},
        {1, 0, {true, true, false}},  {1, 1, {true, false, true}},  {1, 2, {false, true, true}},
        {2, 0, {true, true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P009Order::shownFromDraws(c.count, c.pick), c.shown) << c.count << c.pick;
}

// The sizes must be equal, and each placed item must occur among the wanted ones. For beef and
// ketchup against cheese and ketchup the sizes agree at 2, but cheese finds no match.
TEST(P009Order, EachPlacedItemNeedsSomeWantedOneAndTheCountsMatch) {
    const std::string beef = P009Order::fillingPicture(1), cheese = P009Order::fillingPicture(2);
    const std::string ketchup = P009Order::saucePicture(1);
    const struct {
        std::vector<std::string> wanted, placed;
        bool right;
    } cases[] = {
        {{beef, ketchup}, {beef, ketchup}, true},
        {{beef, ketchup}, {ketchup, beef}, true},  // the order of the layers does not matter
        {{beef, ketchup}, {beef}, false},
        {{beef}, {beef, ketchup}, false},
        {{beef, ketchup}, {cheese, ketchup}, false},
        {{beef, beef}, {beef, beef}, true},    // two identical fillings
        {{beef, cheese}, {beef, beef}, true},  // lenient: one wanted item answers both
        {{beef}, {}, false},                   // nothing between the buns
        {{beef, cheese, ketchup}, {beef, cheese, ketchup}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(P009Order::isRightFood(c.wanted, c.placed), c.right);
}

}  // namespace
