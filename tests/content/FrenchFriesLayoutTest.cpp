#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationLayoutTest.h"

namespace {

using Box = LayoutGeometry::Box;

// Fixed places of the station's play, in layout points (y up).
const Box kPlateArea{390, 210, 300, 180};
const Box kNetMoveArea{500, 370, 600, 250};
const Box kFourThree{0, 0, 1024, 768};
constexpr float kBagLanding[2] = {500, 310}, kBagOnDish[2] = {100, 100};
constexpr float kJamLanding[2] = {600, 310}, kJamOnDish[2] = {200, 100};
constexpr float kFriesInNet[2] = {102, 116}, kNetLanding = 30;
constexpr float kMaskWindow = 152;  // the tutorial window's side at scale 1

bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class FrenchFriesLayout : public StationLayoutTest {
protected:
    FrenchFriesLayout() : StationLayoutTest("food/FrenchFries.json") {}
};

}  // namespace

// A carried bag or dip lands where it then stands on the plate.
TEST_F(FrenchFriesLayout, BagsAndDipsLandWhereThePlateCarriesThem) {
    const auto& dish = node("dish");
    EXPECT_FLOAT_EQ(dish.box.x + kBagOnDish[0], kBagLanding[0]);
    EXPECT_FLOAT_EQ(dish.box.y + kBagOnDish[1], kBagLanding[1]);
    EXPECT_FLOAT_EQ(dish.box.x + kJamOnDish[0], kJamLanding[0]);
    EXPECT_FLOAT_EQ(dish.box.y + kJamOnDish[1], kJamLanding[1]);
    EXPECT_TRUE(kPlateArea.contains(kBagLanding[0], kBagLanding[1]));
    EXPECT_TRUE(kPlateArea.contains(dish.x, dish.y));
    // The scoop counts over the plate's box made 40 % taller: the bag's mouth lies in it.
    const Box scoopTarget{dish.box.x, dish.box.y, dish.box.width, dish.box.height * 1.4f};
    EXPECT_TRUE(scoopTarget.contains(kBagLanding[0], kBagLanding[1] + 20));
}

// Carried fries fly to the net's position + (0, 30) and reappear at (102, 116) inside it.
TEST_F(FrenchFriesLayout, FriesLandWhereTheNetShowsThemAndTheNetRestsInItsMoveArea) {
    const auto& net = node("fryerNet001");
    EXPECT_FLOAT_EQ(net.box.x + kFriesInNet[0], net.x);
    EXPECT_FLOAT_EQ(net.box.y + kFriesInNet[1], net.y + kNetLanding);
    EXPECT_TRUE(kNetMoveArea.contains(net.x, net.y)) << "the first drag would make it jump";
    // Lifted to its home + (-30, 60), its mouth (20 below) must not be over the tray yet.
    const auto& tray = node("rect_fryer001");
    const Box trayArea{tray.box.centreX() - 100, tray.box.centreY() - 75, 200, 150};
    EXPECT_FALSE(trayArea.contains(net.x - 30, net.y + 60 - 20));
    EXPECT_TRUE(kNetMoveArea.contains(tray.box.centreX() + 80, tray.box.centreY() + 80)) << "where it tips";
    EXPECT_TRUE(net.box.contains(net.x, net.y + kNetLanding));
}

// Everything a player touches lies inside the 4:3 view, and so does every tutorial window,
// each over one thing only.
TEST_F(FrenchFriesLayout, ToolsAndTutorialWindowsLieInsideTheFourThreeView) {
    for (const char* name : {"bucket", "rect_bucket", "fryerNet001", "rect_fryer001", "dish", "paperBag001",
                             "paperBag002", "jam001_02", "jam002_02", "jam003_02", "jam004_02", "can"})
        EXPECT_TRUE(node(name).box.inside(kFourThree)) << name;

    const auto& bucket = node("rect_bucket");
    const auto& net = node("fryerNet001");
    const auto& tray = node("rect_fryer001");
    const float pile = 150;  // the tray pile's width, around the tray's centre
    const Box trayPile{tray.box.centreX() - pile / 2, tray.box.y, pile, tray.box.height};
    const struct {
        const char* step;
        Box window;
        Box shows;
        std::vector<const char*> others;  // must stay out of the window
    } steps[] = {
        {"1 bag",
         window(335, 340, 0.8f, 1.2f, kMaskWindow),
         node("paperBag002").box,
         {"paperBag001", "dish"}},
        {"2 dip",
         window(520, 140, 0.8f, 0.8f, kMaskWindow),
         node("jam001_02").box,
         {"jam002_02", "jam004_02", "dish"}},
        {"3 bucket",
         window(bucket.box.centreX(), bucket.box.centreY(), 1.4f, 1.4f, kMaskWindow),
         node("bucket").box,
         {"jam003_02"}},
        {"4 net", window(net.x, net.y, 0.8f, 0.8f, kMaskWindow), net.box, {}},
        {"5 tray",
         window(tray.box.centreX(), tray.box.centreY() - 15, 1.f, 1.f, kMaskWindow),
         trayPile,
         {"jam003_02", "dish"}},
        {"6 plate", window(550, 310, 1.5f, 1.f, kMaskWindow), node("dish").box, {"paperBag002"}},
    };
    EXPECT_FALSE(overlaps(steps[5].window, trayPile)) << "the plate's window leaves the tray out";
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        EXPECT_TRUE(s.window.inside(kFourThree));
        EXPECT_TRUE(s.window.contains(s.shows.centreX(), s.shows.centreY()));
        for (const char* other : s.others) EXPECT_FALSE(overlaps(s.window, node(other).box)) << other;
    }
}

// Customers join the layout at the z-order of "bg" + 1 (seat 0) and + 0 (seat 1).
TEST_F(FrenchFriesLayout, CustomersSitBetweenTheCarriageAndTheCounter) {
    const int front = node("bg").z + 1;
    for (const char* name : {"counter", "fryer", "fryerNet001", "rect_fryer001", "dish", "bucket",
                             "paperBag001", "jam001_02", "can"})
        EXPECT_GT(node(name).z, front) << name;
    // The fryer's front covers the net in the oil, below the oil the station lays at z-order 99.
    EXPECT_GT(node("fryer_front").z, 99);
    EXPECT_LT(node("fryerNet001").z, 99);
}
