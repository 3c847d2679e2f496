/*
 * Checks the juice station twice over. The first test hands a ContentContract the node names and
 * picture files the station relies on and then asks it for one verdict. The other two run on a
 * fixture bound to the station's layout and compare widget boxes with the fixed play positions
 * below, so moving a widget in the layout or a constant here can break them.
 */
#include <gtest/gtest.h>

#include <string>

#include "StationLayoutTest.h"
#include "tests/support/ContentContract.h"

namespace {

using Box = LayoutGeometry::Box;

const char* const kStation = "food/Juice.json";
const char* const kCard = "food/juice_db.json";
// Fixed places of the station's play, in layout points (y up).
const float kServingSpot[2] = {580, 330};
// The drop is subtracted from the start height, so the ice ends at 135 - 65 = 70, measured from
// the glass's bottom edge.
const float kIceFrom[2] = {42, 135}, kIceDrop = 65;  // in a glass
const Box kView{0, 0, 1024, 768};

class JuiceLayout : public StationLayoutTest {
protected:
    JuiceLayout() : StationLayoutTest(kStation) {}
};

}  // namespace

TEST(JuiceContent, LayoutNodesPicturesSkeletonAndCard) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract
        .nodes(kStation,
               {"bg", "can", "rect_juice1", "rect_juice2", "juicer001", "juicer003", "juicerButton001",
                "juicerButton002", "fruitSkeleton", "glass001", "glass002", "glass003"})
        .nodes(kCard, {"glass003", "glass003_01", "iceCube"})
        .files({"food/juice/iceCube.png", "food/juice/juicerButton002_enter.png",
                "food/juice/skeleton/skeleton.json", "food/juice/skeleton/skeleton.atlas",
                "food/juice/skeleton/skeleton.png"});
    for (int fruit = 1; fruit <= 6; ++fruit) {
        const std::string n = std::to_string(fruit);
        contract.nodes(kStation, {"fruit00" + n, "fruit00" + n + "_0"});
        contract.files({"food/juice/fruit/fruit00" + n + "_01.png"});
        // Each fruit needs its juice in each glass size, 6 x 3 = 18 pictures; size 2 with fruit 4
        // is glass002_04.png.
        for (int size = 1; size <= 3; ++size)
            contract.files({"food/juice/glass/glass00" + std::to_string(size) + "_0" + n + ".png"});
    }
    EXPECT_TRUE(contract.check());
}

// Every glass stands under the spout below the hopper, its ice drops inside it, and the glass
// comes out onto the counter between the customers.
TEST_F(JuiceLayout, TheJuicerTakesAFruitAndEveryGlassSize) {
    const Box hopper = node("rect_juice1").box;
    const Box spout = node("rect_juice2").box;
    // With y up, hopper.y is its lower edge and the sum is the spout's top. The two may overlap by
    // just under 20 points: a spout top at 300 needs a hopper bottom over 280.
    EXPECT_GT(hopper.y, spout.y + spout.height - 20) << "the hopper lies above the spout";
    for (const char* name : {"glass001", "glass002", "glass003"}) {
        const auto& glass = node(name);
        // The largest-numbered glass is measured at 0.8 of its layout height, the others at full
        // height.
        const float scale = std::string(name) == "glass003" ? 0.8f : 1.f;
        const float height = glass.box.height * scale;
        // The glass is taken as centred on the spout, so half its height reaches up towards the
        // hopper.
        EXPECT_LT(spout.centreY() + height / 2, hopper.y) << name << " fits under the hopper";
        EXPECT_GT(kIceFrom[1] - kIceDrop, 0.f);
        EXPECT_LT(kIceFrom[1] - kIceDrop, glass.box.height) << name << ": the ice lands inside";
    }
    EXPECT_TRUE(kView.contains(kServingSpot[0], kServingSpot[1]));
    EXPECT_TRUE(node("can").box.inside({0, 0, 200, 250}));
}

// What a player touches and the tutorial's windows lie inside the 4:3 view; each window holds one
// tool.
TEST_F(JuiceLayout, ToolsAndTutorialWindowsLieInsideTheFourByThreeView) {
    const char* const tools[] = {
        "fruit001",        "fruit002",    "fruit003",    "fruit004",  "fruit005",
        "fruit006",        "glass001",    "glass002",    "glass003",  "juicerButton001",
        "juicerButton002", "rect_juice1", "rect_juice2", "juicer003", "can"};
    for (const char* name : tools) EXPECT_TRUE(node(name).box.inside(kView)) << name;
    const struct {
        const char* tool;
        float scaleX, scaleY;
    } steps[] = {{"fruit001", 0.6f, 0.6f},
                 {"glass003", 1.f, 0.9f},
                 {"juicerButton001", 0.4f, 0.5f},
                 {"juicerButton002", 0.4f, 0.5f}};
    for (const auto& s : steps) {
        const auto& tool = node(s.tool);
        // The wider 226 window must fit the view, while the narrower 152 one below decides which
        // tools count as being held.
        EXPECT_TRUE(window(tool.x, tool.y, s.scaleX, s.scaleY, 226).inside(kView)) << s.tool;
        const Box touchable = window(tool.x, tool.y, s.scaleX, s.scaleY, 152);
        for (const char* other : tools) {
            const std::string name = other;
            // rfind with position 0 is a prefix test, so it drops the rect_ areas.
            if (name == s.tool || name == "can" || name.rfind("rect_", 0) == 0 || name == "juicer003")
                continue;
            // Only the other tool's anchor point is tested, so its edge may still reach into the
            // window.
            EXPECT_FALSE(touchable.contains(node(other).x, node(other).y))
                << s.tool << " window holds " << other;
        }
    }
    EXPECT_TRUE(window(kServingSpot[0], kServingSpot[1], 0.6f, 1.1f, 226).inside(kView));
}
