/*
 * Ties the barbecue station's data to what the game needs from it. One test asks ContentContract
 * whether the named pictures and layout nodes exist; the others load the station layout through
 * StationLayoutTest and check where its nodes lie. The names are built by numbered(), so the
 * existence test and the geometry tests share one naming scheme.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationLayoutTest.h"
#include "tests/support/ContentContract.h"

namespace {

using Box = LayoutGeometry::Box;

const char* const kStation = "food/Barbecue.json";
const char* const kOrder = "food/barbecue_db.json";
const Box kView{0, 0, 1024, 768};

// Pads n to three digits for values from 1 to 99: 7 gives 007 and 10 gives 010. The optional rest
// follows the number.
std::string numbered(const char* prefix, int n, const char* rest = "") {
    return prefix + std::string(n < 10 ? "00" : "0") + std::to_string(n) + rest;
}

// The two bottles and ten foods, used both as required nodes and as the set of tools in the
// geometry tests.
std::vector<std::string> tools() {
    std::vector<std::string> names{"bottle001", "bottle002"};
    for (int n = 1; n <= 10; ++n) names.push_back(numbered("food", n));
    return names;
}

class BarbecueLayout : public StationLayoutTest {
protected:
    BarbecueLayout() : StationLayoutTest(kStation) {}
};

}  // namespace

TEST(BarbecueContent, LayoutNodesPicturesAndOrderBubble) {
    std::vector<std::string> files{"food/barbecue/smoke/star.png", "particles/smoke.plist"};
    for (int n = 1; n <= 10; ++n) {
        files.push_back(numbered("food/barbecue/food", n, ".png"));
        files.push_back(numbered("food/barbecue/food", n, "_cooked.png"));
    }
    for (int n = 1; n <= 2; ++n) {
        // The last entry is a picture inside a folder named after the bottle, the others are
        // variants beside it.
        for (const char* look : {".png", "_s.png", "_01.png", "_02.png", "/001.png"})
            files.push_back(numbered("food/barbecue/bottle", n, look));
    }
    std::vector<std::string> nodes = tools();
    for (int n = 1; n <= 3; ++n) {
        nodes.push_back(numbered("bar_", n));
        nodes.push_back(numbered("bar_", n, "_tip"));
    }
    for (const char* name : {"rect_grill", "can", "can001", "can002", "can002_1", "bg"})
        nodes.push_back(name);
    // The contract gathers the requirements first, and check() then judges them together.
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract.nodes(kStation, nodes).nodes(kOrder, {"food001_cooked", "bottle001"}).files(files);
    EXPECT_TRUE(contract.check());
}

// The slots lie on the grill, their seasoning looks over them and above the skewers (z 200).
TEST_F(BarbecueLayout, SlotsLieOnTheGrillUnderTheirSeasoningLooks) {
    const Box grill = node("rect_grill").box;
    for (int n = 1; n <= 3; ++n) {
        const auto& slot = node(numbered("bar_", n));
        const auto& tip = node(numbered("bar_", n, "_tip"));
        EXPECT_TRUE(grill.contains(slot.x, slot.y)) << n;
        EXPECT_FLOAT_EQ(tip.x, slot.x);
        EXPECT_FLOAT_EQ(tip.y, slot.y);
        EXPECT_GT(tip.z, 200);
        // The tips must start hidden in the layout.
        EXPECT_FALSE(tip.visible);
    }
}

// What a player touches, and the tutorial's windows, lie inside the 4:3 view; each window holds one
// tool.
TEST_F(BarbecueLayout, ToolsAndTutorialWindowsLieInsideTheFourByThreeView) {
    for (const std::string& name : tools()) EXPECT_TRUE(node(name).box.inside(kView)) << name;
    for (const char* name : {"rect_grill", "can"}) EXPECT_TRUE(node(name).box.inside(kView)) << name;
    // The scales shape the window around each tool; bar_001 is not in tools(), so its window is
    // tested against all of them.
    const struct {
        const char* tool;
        float scaleX, scaleY;
    } steps[] = {{"food005", 0.5f, 1.3f}, {"bottle001", 0.7f, 1.3f}, {"bar_001", 0.5f, 1.3f}};
    for (const auto& s : steps) {
        const auto& tool = node(s.tool);
        // The box built with 226 has to stay in view, while the one built with 152 is used to keep
        // other tools out.
        EXPECT_TRUE(window(tool.x, tool.y, s.scaleX, s.scaleY, 226).inside(kView)) << s.tool;
        const Box touchable = window(tool.x, tool.y, s.scaleX, s.scaleY, 152);
        for (const std::string& other : tools()) {
            if (other == s.tool) continue;
            // Only the position of the other tool counts here, so its picture may reach into the
            // window.
            EXPECT_FALSE(touchable.contains(node(other).x, node(other).y))
                << s.tool << " window holds " << other;
        }
    }
}
