/*
 * Checks the rules of a fries order without a running station: which served plate matches an
 * order, how picture paths are built from numbers, and which orders the draws can give. Bags and
 * dips are compared as picture paths, with an empty path for none, so the naming and the verdict
 * have to agree.
 */
#include "game/stations/P008Order.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string kBag1 = "food/frenchFries/dishChips001.png";
const std::string kBag2 = "food/frenchFries/dishChips002.png";
const std::string kRedDip = "food/frenchFries/jam/jam001_02.png";
const std::string kYellowDip = "food/frenchFries/jam/jam002_02.png";

TEST(P008OrderTest, TheVerdictComparesTheBagAndTheDip) {
    // Each wrong case but the one with no bag differs from its order in a single part, so a
    // failure points at the comparison that broke. The empty bag is of the ordered kind and still
    // fails.
    const struct {
        const char* name;
        std::string orderBag, orderJam, servedBag, servedJam;
        bool right;
    } cases[] = {
        {"same bag, same dip", kBag2, kRedDip, kBag2, kRedDip, true},
        {"same bag, another dip", kBag2, kRedDip, kBag2, kYellowDip, false},
        {"dip wanted, none given", kBag2, kRedDip, kBag2, "", false},
        {"another bag", kBag2, kRedDip, kBag1, kRedDip, false},
        {"no dip wanted, none given", kBag1, "", kBag1, "", true},
        {"no dip wanted, one given", kBag1, "", kBag1, kRedDip, false},
        {"an empty bag is not fries", kBag1, "", "food/frenchFries/paperBag001_01.png", "", false},
        {"no bag at all", kBag1, "", "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P008Order::isRightFood(c.orderBag, c.orderJam, c.servedBag, c.servedJam), c.right) << c.name;
}

TEST(P008OrderTest, PicturesAreNamedAsTheVerdictsCompareThem) {
    EXPECT_EQ(P008Order::filledBagPicture(1), kBag1);
    EXPECT_EQ(P008Order::jamPicture(1), kRedDip);
    EXPECT_EQ(P008Order::filledLookOf("food/frenchFries/paperBag001_01.png"), kBag1);
    EXPECT_EQ(P008Order::filledLookOf("food/frenchFries/paperBag002_01.png"), kBag2);
    EXPECT_TRUE(P008Order::isEmptyBag("food/frenchFries/paperBag002_01.png"));
    EXPECT_FALSE(P008Order::isEmptyBag(kBag2));
    // Three portions show the full pile, one the smallest, none nothing.
    EXPECT_EQ(P008Order::trayPilePicture(3), "food/frenchFries/fryerChips/chips001.png");
    // The number in the file name runs against the count: three portions give 001, one gives 003.
    // A count of 4 is out of range and gives an empty path, just as 0 does.
    EXPECT_EQ(P008Order::trayPilePicture(1), "food/frenchFries/fryerChips/chips003.png");
    EXPECT_EQ(P008Order::trayPilePicture(0), "");
    EXPECT_EQ(P008Order::trayPilePicture(4), "");
}

TEST(P008OrderTest, DrawsGiveBothBagsAndEveryDipOrNone) {
    std::set<std::string> bags, jams;
    for (int bagDraw = 0; bagDraw < P008Order::kBagKinds; ++bagDraw) {
        // The upper bound is included, which gives one draw more than there are dips and leaves
        // room for an order without one.
        for (int jamDraw = 0; jamDraw <= P008Order::kJamCount; ++jamDraw) {
            const P008Order::Wanted wanted = P008Order::fromDraws(bagDraw, jamDraw);
            bags.insert(wanted.bag);
            jams.insert(wanted.jam);
        }
    }
    // The sets drop repeats, so this proves that each picture can be drawn and that no other can,
    // but not how often.
    EXPECT_EQ(bags, (std::set<std::string>{kBag1, kBag2}));
    EXPECT_EQ(jams, (std::set<std::string>{"", kRedDip, kYellowDip, "food/frenchFries/jam/jam003_02.png",
                                           "food/frenchFries/jam/jam004_02.png"}));
}

}  // namespace
