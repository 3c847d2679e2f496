#include <gtest/gtest.h>

#include <string>

#include "StationLayoutTest.h"
#include "tests/support/ContentContract.h"

namespace {

using Box = LayoutGeometry::Box;

const char* const kStation = "food/Hotdog.json";
const char* const kOrder = "food/hotdog/hotdog_db.json";
// Fixed places of the station's play, in layout points (y up).
const Box kPlateArea{500, 250, 250, 150};
const float kOnBread[2] = {120, 70};  // from the plate's lower-left corner
const float kSqueezeX = 675, kSqueezeLow = 365;
const Box kView{0, 0, 1024, 768};

class HotdogLayout : public StationLayoutTest {
protected:
    HotdogLayout() : StationLayoutTest(kStation) {}
};

}  // namespace

TEST(HotdogContent, LayoutNodesPicturesAndOrderBubble) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract
        .nodes(kStation, {"bg", "can", "can001", "can002", "can002_1", "rect_desk001", "rect_desk002",
                          "gridiron", "dish", "sauceBottle001", "sauceBottle002"})
        .nodes(kOrder, {"breadSauce001", "breadSauce002"})
        .files({"food/hotdog/bread001.png", "food/hotdog/bread003.png", "food/hotdog/hotdog.png",
                "food/hotdog/hotdog_1.png", "food/hotdog/breadSauce001.png", "food/hotdog/breadSauce002.png",
                "food/hotdog/sauceBottle001_01.png", "food/hotdog/sauceBottle002_01.png",
                "particles/smoke.plist"});
    EXPECT_TRUE(contract.check());
}

// The bun, the sausage and the sauce lie at one point of the plate, where the tilted bottle pours.
TEST_F(HotdogLayout, ThePlateTakesBunAndSauceWhereTheBottlePours) {
    const auto& dish = node("dish");
    EXPECT_FLOAT_EQ(dish.x, 620);
    EXPECT_FLOAT_EQ(dish.y, 300);
    EXPECT_TRUE(kPlateArea.contains(dish.x, dish.y));
    const float breadX = dish.box.x + kOnBread[0], breadY = dish.box.y + kOnBread[1];
    EXPECT_NEAR(breadX, dish.x, 10) << "the bun lies in the middle of the plate";
    // The tilted picture's nozzle is 55 points left of and 45 points below its centre.
    EXPECT_NEAR(kSqueezeX - 55, breadX, 10);
    EXPECT_NEAR(kSqueezeLow - 45, breadY, 10);
    EXPECT_TRUE(kPlateArea.contains(kSqueezeX, kSqueezeLow));
    EXPECT_TRUE(node("can").box.inside({0, 0, 200, 250}));
}

// What a player touches, and the tutorial's windows over it, lie inside the 4:3 view; each window
// holds one tool.
TEST_F(HotdogLayout, ToolsAndTutorialWindowsLieInsideTheFourByThreeView) {
    for (const char* name :
         {"rect_desk001", "rect_desk002", "gridiron", "dish", "sauceBottle001", "sauceBottle002", "can"})
        EXPECT_TRUE(node(name).box.inside(kView)) << name;
    const struct {
        const char* tool;
        float dy, scaleX, scaleY;
    } steps[] = {{"rect_desk002", 0, 1.5f, 0.8f},
                 {"rect_desk001", 0, 1.5f, 0.8f},
                 {"gridiron", 0, 1.5f, 0.8f},
                 {"sauceBottle002", -10, 0.6f, 1.f},
                 {"dish", 0, 1.2f, 1.2f}};
    for (const auto& s : steps) {
        const auto& tool = node(s.tool);
        EXPECT_TRUE(window(tool.x, tool.y + s.dy, s.scaleX, s.scaleY, 226).inside(kView)) << s.tool;
        const Box touchable = window(tool.x, tool.y + s.dy, s.scaleX, s.scaleY, 152);
        for (const char* other :
             {"rect_desk001", "rect_desk002", "gridiron", "dish", "sauceBottle001", "sauceBottle002"}) {
            if (std::string(other) == s.tool) continue;
            EXPECT_FALSE(touchable.contains(node(other).x, node(other).y))
                << s.tool << " window holds " << other;
        }
    }
}
