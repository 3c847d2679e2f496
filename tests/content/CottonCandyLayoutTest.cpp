#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutGeometry.h"
#include "tests/support/ContentContract.h"

namespace {

using Box = LayoutGeometry::Box;

const char* const kStation = "food/CottonCandy.json";
const char* const kMachine = "food/CottonCandy_Machine.json";
const char* const kCard = "food/cottonCandy_db.json";
const Box kView{0, 0, 1024, 768};
constexpr float kNarrow = 0.8f;  // the station's narrow tutorial windows

std::string numbered(const char* prefix, int n) {
    char name[80];
    std::snprintf(name, sizeof name, "%s%03d", prefix, n);
    return name;
}

class CottonCandyLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(station.load(YUMBLY_RESOURCES_DIR, kStation)) << station.error();
        ASSERT_TRUE(machine.load(YUMBLY_RESOURCES_DIR, kMachine)) << machine.error();
    }
    static const LayoutGeometry::Widget& node(const LayoutGeometry& layout, const std::string& name) {
        const LayoutGeometry::Widget* found = layout.find(name);
        EXPECT_NE(found, nullptr) << name;
        static const LayoutGeometry::Widget none;
        return found ? *found : none;
    }
    const LayoutGeometry::Widget& node(const std::string& name) { return node(station, name); }
    // A machine node in the station's space: the machine panel stands where "machine" stands.
    float machineX(float x) { return node("machine").box.x + x; }
    float machineY(float y) { return node("machine").box.y + y; }
    // A tutorial window: 152 points touchable, a ring of 226 points drawn, times the scale.
    static Box window(float x, float y, float scale, float side) {
        return {x - side * scale / 2, y - side * scale / 2, side * scale, side * scale};
    }
    std::vector<std::string> tools() {
        std::vector<std::string> names{"pedestal", "can"};
        for (int n = 1; n <= 6; ++n) names.push_back(numbered("shape", n));
        for (int n = 1; n <= 6; ++n) names.push_back(numbered("rect_desk", n));
        for (int n = 1; n <= 4; ++n) names.push_back(numbered("seasoning", n));
        return names;
    }

    LayoutGeometry station, machine;
};

}  // namespace

TEST(CottonCandyContent, LayoutsCardSkeletonAndPictures) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    std::vector<std::string> files{"food/cottonCandy/pedestal_01.png", "particles/magic.plist"};
    for (int colour = 1; colour <= 6; ++colour) {
        for (int shape = 1; shape <= 6; ++shape) {
            char name[64];
            std::snprintf(name, sizeof name, "food/cottonCandy/colour/colour%03d_%02d.png", colour, shape);
            files.push_back(name);
        }
        files.push_back(numbered("food/cottonCandy/machine/machineShape", colour) + ".png");
        files.push_back(numbered("food/cottonCandy/machine/machineColour", colour) + ".png");
    }
    const int powder[] = {5, 2, 1, 5};
    for (int n = 1; n <= 4; ++n) {
        files.push_back(numbered("food/cottonCandy/seasoning_placed_", n) + ".png");
        for (int k = 1; k <= powder[n - 1]; ++k)
            files.push_back(numbered("food/iceCream/seasoning", n) + "/" + numbered("", k) + ".png");
    }
    contract.nodes(kStation, {"bg", "can", "can001", "can002", "can002_1", "pedestal", "machine"})
        .nodes(kMachine, {"position", "machine_buttonOn", "machineShape001", "machineColour001", "machine"})
        .nodes(kCard, {"colour_and_shape", "seasoning"})
        .skeletonAnimations("food/cottonCandy/skeleton/skeleton.json", {"01", "02", "03"})
        .files(files);
    EXPECT_TRUE(contract.check());
}

// Shapes, colours and shakers carry their number as their tag, and each shaker's first child is
// its held look.
TEST_F(CottonCandyLayout, ToolsCarryTheirNumbers) {
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(node(numbered("shape", n)).tag, n);
        EXPECT_EQ(node(numbered("rect_desk", n)).tag, n);
        EXPECT_EQ(node(numbered("rect_desk", n)).classname, "Panel");
    }
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(node(numbered("seasoning", n)).tag, n);
        EXPECT_NE(station.find(numbered("seasoning", n) + "_held"), nullptr);
    }
}

// A cone is filled at the bowl's box position less half its width plus a third of its height:
// the bowl's middle, above the skeleton's place; the button and displays sit on the cart.
TEST_F(CottonCandyLayout, TheConeIsFilledInTheBowl) {
    const auto& bowl = node(machine, "machine");
    const float fillX = bowl.x - 0.5f * bowl.box.width, fillY = bowl.y + bowl.box.height / 3.f;
    EXPECT_NEAR(fillX, node(machine, "position").x, 1);
    EXPECT_TRUE(bowl.box.contains(fillX, fillY));
    EXPECT_GT(fillY, node(machine, "position").y);
    const auto& cart = node(machine, "machineBody");
    for (const char* name : {"machine_buttonOn", "machineShape001", "machineColour001"})
        EXPECT_TRUE(node(machine, name).box.inside(cart.box)) << name;
}

// What a player touches, and the tutorial's windows over it, lie inside the 4:3 view; each
// window holds one tool. The filled cone waits at the stand's place less its width and 20.
TEST_F(CottonCandyLayout, ToolsAndTutorialWindowsLieInsideTheFourByThreeView) {
    for (const std::string& name : tools()) EXPECT_TRUE(node(name).box.inside(kView)) << name;
    EXPECT_TRUE(node("machine").box.inside(kView));
    const auto& stand = node("pedestal");
    const float placeX = stand.x - stand.box.width, placeY = stand.y - 20;
    const auto& button = node(machine, "machine_buttonOn");
    const struct {
        const char* tool;
        float x, y, scale;
    } windows[] = {
        {"shape001", node("shape001").x, node("shape001").y, kNarrow},
        {"rect_desk004", node("rect_desk004").box.centreX(), node("rect_desk004").box.centreY(), kNarrow},
        {"button", machineX(button.x), machineY(button.y), 1},
        {"pedestal", stand.x, stand.y + 30, 1},
        {"seasoning001", node("seasoning001").x, node("seasoning001").y, kNarrow},
        {"cone", placeX, placeY, 1}};
    for (const auto& w : windows) {
        EXPECT_TRUE(window(w.x, w.y, w.scale, 226).inside(kView)) << w.tool << " at " << w.x << ", " << w.y;
        const Box touchable = window(w.x, w.y, w.scale, 152);
        for (const std::string& other : tools()) {
            if (other == w.tool || other == "can") continue;
            const auto& o = node(other);
            EXPECT_FALSE(touchable.contains(o.box.centreX(), o.box.centreY()))
                << w.tool << " window holds " << other;
        }
    }
}
