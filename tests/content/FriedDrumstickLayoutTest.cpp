#include <gtest/gtest.h>

#include <string>

#include "LayoutGeometry.h"

namespace {

using Box = LayoutGeometry::Box;

// Fixed places of the station's play, in layout points (y up).
const Box kPlateArea{300, 250, 450, 150};
const Box kTrashArea{0, 0, 200, 250};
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

// A carried drumstick flies to the in-net point from the net's lower-left corner and lies there
// inside the net, so that point must lie in the drop area while the net hangs in the oil.
TEST_F(FriedDrumstickLayout, InNetPointsLieInTheDropAreaAndTheRimCoversTheNet) {
    const auto& net = node("net001");
    const auto& rim = node("net001_1");
    EXPECT_FLOAT_EQ(rim.box.x, net.box.x);
    EXPECT_FLOAT_EQ(rim.box.y, net.box.y);
    EXPECT_FLOAT_EQ(rim.box.width, net.box.width);
    EXPECT_GT(rim.z, net.z) << "the rim covers the net until the code moves it inside";
    for (int k = 0; k < 5; ++k) {
        const float x = net.box.x + kInNet[k][0], y = net.box.y + kInNet[k][1];
        EXPECT_TRUE(node("net").box.contains(x, y)) << k;
        EXPECT_TRUE(node("fryer").box.contains(x, y)) << "in the oil well " << k;
    }
    // The lifted net is dropped where its position + (-30, -50) lies: over the plate
    // when the finger has dragged it there, over the can when dragged there.
    EXPECT_TRUE(node("net").box.contains(net.x, net.y));
}

// Everything the player touches, and the fryer with its tutorial window, lies in the 4:3 view.
TEST_F(FriedDrumstickLayout, ToolsAndTheFryerLieInsideTheFourByThreeView) {
    const Box view{0, 0, 1024, 768};
    for (const char* name : {"fryer", "fryer_front", "net001", "net", "dish", "basket", "rect_basket",
                             "sauce001", "sauce002", "sauce003", "sauce004", "can"})
        EXPECT_TRUE(node(name).box.inside(view)) << name;
    // The second step's window, 1.2 x 152 points around the third drumstick's in-net point + (0, 20).
    const auto& net = node("net001");
    const float half = 1.2f * 152 / 2;
    const Box window{net.box.x + kInNet[2][0] - half, net.box.y + kInNet[2][1] + 20 - half, 2 * half,
                     2 * half};
    EXPECT_TRUE(window.inside(view));
}

TEST_F(FriedDrumstickLayout, PlateBottlesCanAndBasketSitWhereThePlayExpectsThem) {
    const auto& dish = node("dish");
    EXPECT_TRUE(kPlateArea.contains(dish.x, dish.y));
    // The tilted bottle squeezes at the plate's position + (60, 80 ... 120) over the plate's
    // sauce point (130, 70) from its lower-left corner.
    const float sauceX = dish.box.x + 130, sauceY = dish.box.y + 70;
    EXPECT_NEAR(sauceX, dish.x + 60 - 55, 15);
    EXPECT_LT(sauceY, dish.y + 80);
    EXPECT_TRUE(node("can").box.inside(kTrashArea));
    EXPECT_TRUE(node("rect_basket").box.contains(node("basket").x, node("basket").y))
        << "the tutorial's first window";
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(node("sauce00" + std::to_string(n)).tag, 100 + n) << n;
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
