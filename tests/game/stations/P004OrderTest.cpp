/*
 * Checks the ice cream rules without a scene: how orders are drawn, what a cone accepts, when it
 * matches an order and how near a drop must be. A recipe is written as size, topping and scoop
 * flavours, with topping 0 for none. Scoops come first, up to the size, and one topping closes the
 * cone.
 */
#include <gtest/gtest.h>

#include "game/stations/P004Order.h"

namespace {

using Recipe = iceScreamRecipe;

TEST(P004Order, TheLearnerAndTheDrawsMakeTheOrders) {
    EXPECT_EQ(P004Order::learnRecipe(), (Recipe{1, 1, {3}}));
    // Size and flavour draws start at 0 and are raised by one, so 2 becomes size 3 and 4, 1, 1
    // become flavours 5, 2, 2. The topping is taken as drawn, since 0 already means none.
    EXPECT_EQ(P004Order::fromDraws(2, 0, {4, 1, 1}), (Recipe{3, 0, {5, 2, 2}}));
    EXPECT_EQ(P004Order::cardFile(1), "food/iceCream_db_01.json");
    EXPECT_EQ(P004Order::placedRectName(3), "placed_rect_003");
    EXPECT_EQ(P004Order::scoopPicture(6), "food/iceCream/cream/cream006.png");
    EXPECT_EQ(P004Order::spoonPicture(2), "food/iceCream/spoon/spoon002.png");
    EXPECT_EQ(P004Order::seasoningPicture(4), "food/iceCream/seasoning/seasoning_placed_004.png");
}

TEST(P004Order, ScoopsUpToTheSizeThenOneTopping) {
    // Flavours 1 and 6 are accepted, 0 and 7 are not, even on an empty cone. The cone of size 3
    // still has room but already carries topping 2, so it takes no more scoops.
    const struct {
        Recipe cone;
        int flavour;
        bool accepted;
    } scoops[] = {{{2, 0, {}}, 1, true},   {{2, 0, {1}}, 6, true}, {{2, 0, {1, 6}}, 3, false},
                  {{3, 2, {1}}, 3, false}, {{1, 0, {}}, 0, false}, {{1, 0, {}}, 7, false}};
    for (const auto& s : scoops)
        EXPECT_EQ(P004Order::canAddIceCream(s.cone, s.flavour), s.accepted)
            << s.cone.size << " with " << s.cone.scoops.size() << ", flavour " << s.flavour;
    EXPECT_FALSE(P004Order::canAddSeasoning({2, 0, {1}}, 1)) << "not full yet";
    EXPECT_TRUE(P004Order::canAddSeasoning({2, 0, {1, 2}}, 4));
    EXPECT_FALSE(P004Order::canAddSeasoning({2, 3, {1, 2}}, 4)) << "topped already";
}

// The topping lies on every scoop, as on the card: a one-scoop cone shows its topping too.
TEST(P004Order, EveryScoopOfAToppedConeShowsTheTopping) {
    EXPECT_EQ(P004Order::seasoningSpriteCount({1, 2, {4}}), 1);
    EXPECT_EQ(P004Order::seasoningSpriteCount({3, 1, {1, 2, 3}}), 3);
    EXPECT_EQ(P004Order::seasoningSpriteCount({3, 0, {1, 2, 3}}), 0);
}

TEST(P004Order, AnOrderIsMetInAnyScoopOrderButNotWithAnotherTopping) {
    const Recipe order{2, 0, {2, 5}};
    EXPECT_TRUE(P004Order::isEqual({2, 0, {5, 2}}, order));
    // Comparing in any order must not sort or change the order itself.
    EXPECT_EQ(order.scoops, (std::vector<int32_t>{2, 5})) << "the card's list stays as drawn";
    // Both cones hold a 5 and have the same number of scoops, so the match must count flavours and
    // not merely look for them.
    EXPECT_FALSE(P004Order::isEqual({2, 0, {5, 5}}, order));
    const Recipe three{3, 0, {1, 4, 6}};
    EXPECT_TRUE(P004Order::isEqual({3, 0, {6, 1, 4}}, three));
    EXPECT_FALSE(P004Order::isEqual({3, 2, {6, 1, 4}}, three)) << "a topping nobody asked for";
    EXPECT_FALSE(P004Order::isEqual({3, 0, {1, 4}}, {2, 0, {1, 4}})) << "another size";
}

TEST(P004Order, ADropCountsUpTo60PercentAboveTheCone) {
    // The height grows from 100 to 160 while the origin stays, so the reach ends at y = 50 + 160 =
    // 210. That lets 205 in and keeps 215 out.
    const eng::Rect reach = P004Order::reachBox({100, 50, 40, 100});
    EXPECT_EQ(reach.origin, (eng::Vec2{100, 50}));
    EXPECT_FLOAT_EQ(reach.size.height, 160);
    EXPECT_TRUE(reach.containsPoint({120, 205}));
    EXPECT_FALSE(reach.containsPoint({120, 215}));
}

}  // namespace
