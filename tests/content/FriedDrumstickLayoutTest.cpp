#include <gtest/gtest.h>

#include <string>

#include "LayoutGeometry.h"

namespace {

using Box = LayoutGeometry::Box;

// Fixed places of the station's play, in layout points (y up).
const Box kPlateArea{300, 250, 450, 150};
const Box kTrashArea{0, 0, 200, 250};
const float kLanding[5][2] = {{980, 270}, {950, 270}, {1000, 270}, {930, 270}, {1020, 270}};
const float kInNet[5][2] = {{140, 70}, {110, 70}, {160, 70}, {90, 70}, {180, 70}};

class FriedDrumstickLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(station.load(YUMBLY_RESOURCES_DIR, "food/FriedDrumstick.json")) << station.error();
    }

    const LayoutGeometry::Widget& node(const std::string& name) {
        const LayoutGeometry::Widget* found = station.find(name);
        EXPECT_NE(found, nullptr) << name;
        static const LayoutGeometry::Widget none;
        return found ? *found : none;
    }

    LayoutGeometry station;
};

}  // namespace

// A carried drumstick flies to a landing point and reappears at the in-net point, so
// the two must be the same place while the net hangs in the oil.
TEST_F(FriedDrumstickLayout, LandingPointsAreTheNetsInNetPointsAndLieInTheDropArea) {
    const auto& net = node("net001");
    const auto& rim = node("net001_1");
    EXPECT_FLOAT_EQ(rim.box.x, net.box.x);
    EXPECT_FLOAT_EQ(rim.box.y, net.box.y);
    EXPECT_FLOAT_EQ(rim.box.width, net.box.width);
    EXPECT_GT(rim.z, net.z) << "the rim covers the net until the code moves it inside";
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(net.box.x + kInNet[k][0], kLanding[k][0]) << k;
        EXPECT_FLOAT_EQ(net.box.y + kInNet[k][1], kLanding[k][1]) << k;
        EXPECT_TRUE(node("net").box.contains(kLanding[k][0], kLanding[k][1])) << k;
    }
    // The lifted net is dropped where its position + (-30, -50) lies: over the plate
    // when the finger has dragged it there, over the can when dragged there.
    EXPECT_TRUE(node("net").box.contains(net.x, net.y));
}

TEST_F(FriedDrumstickLayout, PlateBottlesCanAndBasketSitWhereThePlayExpectsThem) {
    const auto& dish = node("dish");
    EXPECT_TRUE(kPlateArea.contains(dish.x, dish.y));
    // The tilted bottle squeezes between (705, 365) and (705, 405) over the plate's
    // sauce point (130, 70) from its lower-left corner.
    const float sauceX = dish.box.x + 130, sauceY = dish.box.y + 70;
    EXPECT_NEAR(sauceX, 705 - 55, 15);
    EXPECT_LT(sauceY, 365);
    EXPECT_TRUE(node("can").box.inside(kTrashArea));
    EXPECT_TRUE(node("rect_basket").box.contains(750, 150)) << "the tutorial's first window";
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(node("sauce00" + std::to_string(n)).tag, 100 + n) << n;
    EXPECT_TRUE(node("sauce003").box.contains(430, 350)) << "the tutorial points at the learn-mode sauce";
}

// Customers join the layout at the z-order of "bg" + 1 (seat 0) and + 0 (seat 1):
// in front of the carriage, behind the counter and every tool.
TEST_F(FriedDrumstickLayout, CustomersSitBetweenTheCarriageAndTheCounter) {
    const int front = node("bg").z + 1;
    for (const char* name : {"counter", "fryer", "net001", "dish", "basket", "sauce001", "can"})
        EXPECT_GT(node(name).z, front) << name;
    EXPECT_FALSE(node("can002").visible);
    EXPECT_GT(node("can002_1").z, node("can002").z + 1)
        << "thrown things go between the open can and its front";
}

TEST(CustomerLayout, MouthAimLiesInTheMouthBoxAndTheBubbleClearsTheOtherSeat) {
    LayoutGeometry model;
    ASSERT_TRUE(model.load(YUMBLY_RESOURCES_DIR, "food/model/model.json")) << model.error();
    const auto* mouth = model.find("rect_mouth");
    const auto* aim = model.find("rect_mouthPos");
    const auto* popup = model.find("popup");
    ASSERT_TRUE(mouth && aim && popup);
    EXPECT_TRUE(mouth->box.contains(aim->box.centreX(), aim->box.centreY()));
    // The layout is centred on its seat; the seats are 330 points apart, and the tutorial
    // drags the plate to (460, 420) for the customer on (420, 420).
    EXPECT_TRUE(mouth->box.contains(model.rootWidth() / 2 + 40, model.rootHeight() / 2));
    EXPECT_LT(mouth->box.width, 330);
    EXPECT_LT(popup->box.width, 330);
}

TEST(LandscapeLayout, IsWiderThanTheWindowAndCoversItsWidth) {
    LayoutGeometry landscape;
    ASSERT_TRUE(landscape.load(YUMBLY_RESOURCES_DIR, "food/BG.json")) << landscape.error();
    EXPECT_GT(landscape.rootWidth(), 1024);
    const auto* sky = landscape.find("sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_LE(sky->box.x, 0);
    EXPECT_GE(sky->box.x + sky->box.width, landscape.rootWidth());
}
