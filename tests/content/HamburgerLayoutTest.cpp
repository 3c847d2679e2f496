/*
 * Checks the hamburger station's content and geometry against the fixed numbers its play relies
 * on. One test gathers node names and picture paths into a ContentContract and lets check() judge
 * them together. The others run on a fixture that is given the station layout, and compare node
 * boxes with the build point, the 4:3 view and the tutorial's windows. tools() supplies the same
 * names to both kinds of test, so a tool added there is checked for presence, for lying in view
 * and for staying out of other tools' windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationLayoutTest.h"
#include "tests/support/ContentContract.h"

namespace {

using Box = LayoutGeometry::Box;

const char* const kStation = "food/Hamburg.json";
const char* const kOrder = "food/hamburg_db.json";
// Fixed places of the station's play, in layout points (y up).
const float kBuildPoint[2] = {669, 342};
const Box kView{0, 0, 1024, 768};

// The can is not in this list: it is checked against the view by itself, and a tutorial window may
// cover it.
std::vector<std::string> tools() {
    std::vector<std::string> names{"basket", "dish"};
    for (int n = 1; n <= 8; ++n) names.push_back("deskFood00" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) names.push_back("sauceBottle00" + std::to_string(n));
    return names;
}

class HamburgerLayout : public StationLayoutTest {
protected:
    HamburgerLayout() : StationLayoutTest(kStation) {}
};

}  // namespace

TEST(HamburgerContent, LayoutNodesPicturesAndOrderBubble) {
    std::vector<std::string> files{"food/hamburg/bread001.png", "food/hamburg/bread002.png",
                                   "food/hamburg/dish.png"};
    // Each number needs two pictures, so 3 asks for food003.png and deskFood003_gray.png.
    for (int n = 1; n <= 8; ++n) {
        const std::string number = "00" + std::to_string(n);
        files.push_back("food/hamburg/food" + number + ".png");
        files.push_back("food/hamburg/deskFood" + number + "_gray.png");
    }
    for (int n = 1; n <= 4; ++n) {
        const std::string number = "00" + std::to_string(n);
        files.push_back("food/hamburg/sauce/sauce" + number + ".png");
        files.push_back("food/hamburg/sauceBottle" + number + "_01.png");
        files.push_back("food/hamburg/sauceBottle" + number + "_02.png");
    }
    std::vector<std::string> nodes = tools();
    for (const char* name : {"rect_desk", "can", "can001", "can002", "can002_1", "bg"}) nodes.push_back(name);
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract.nodes(kStation, nodes)
        .nodes(kOrder, {"bread001", "food001", "food002", "sauce001", "bread002"})
        .files(files);
    EXPECT_TRUE(contract.check());
}

// The first layer lands on the plate, which lies inside the drop box.
TEST_F(HamburgerLayout, TheBuildPointLiesOverThePlateInsideTheDropBox) {
    const auto& dish = node("dish");
    const auto& desk = node("rect_desk");
    // The plate is tested 30 points below the build point, at (669, 312), while the drop box must
    // hold the point itself.
    EXPECT_TRUE(dish.box.contains(kBuildPoint[0], kBuildPoint[1] - 30));
    EXPECT_TRUE(desk.box.contains(kBuildPoint[0], kBuildPoint[1]));
    EXPECT_TRUE(dish.box.inside(desk.box));
}

// What a player touches, and the tutorial's windows over it, lie inside the 4:3 view; each window's
// touchable part holds one tool.
TEST_F(HamburgerLayout, ToolsAndTutorialWindowsLieInsideTheFourByThreeView) {
    for (const std::string& name : tools()) EXPECT_TRUE(node(name).box.inside(kView)) << name;
    EXPECT_TRUE(node("can").box.inside(kView));
    const struct {
        const char* tool;
        float scaleX, scaleY;
    } steps[] = {{"basket", 1.6f, 1.3f},
                 {"deskFood001", 1.3f, 0.7f},
                 {"sauceBottle001", 0.7f, 0.8f},
                 {"dish", 1.7f, 1.f}};
    for (const auto& s : steps) {
        const auto& tool = node(s.tool);
        // 226 is the side of the drawn ring at scale 1 and 152 that of the touchable part. For the
        // basket, scaled 1.6 by 1.3, the ring is 361.6 by 293.8 points and the touchable part
        // 243.2 by 197.6.
        EXPECT_TRUE(window(tool.x, tool.y, s.scaleX, s.scaleY, 226).inside(kView)) << s.tool;
        const Box touchable = window(tool.x, tool.y, s.scaleX, s.scaleY, 152);
        for (const std::string& other : tools()) {
            if (other == s.tool) continue;
            // Only the other tool's position must stay outside; the edge of its picture may reach
            // into the window.
            EXPECT_FALSE(touchable.contains(node(other).x, node(other).y))
                << s.tool << " window holds " << other;
        }
    }
}
