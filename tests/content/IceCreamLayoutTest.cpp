/*
 * Checks the ice cream station's layout, its three order cards and its pictures. The content test
 * collects everything in one ContentContract, whose check() comes last. The fixture tests then
 * compare nodes of the station layout with each other and with the 4:3 view: tags against the
 * numbers in names, cones against the counter area, tutorial windows against the tools. Names are
 * built by numbered(), so the layout, the cards and the picture files must keep the same
 * three-digit numbering.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "StationLayoutTest.h"
#include "tests/support/ContentContract.h"

namespace {

using Box = LayoutGeometry::Box;

const char* const kStation = "food/IceCream.json";
const Box kView{0, 0, 1024, 768};
constexpr float kNarrow = 0.8f;  // the station's narrow tutorial windows

// Pads the number to three digits and puts the suffix after it: ("cone", 2, "_template") gives
// "cone002_template". A result longer than 79 characters would be cut short, and the lookup would
// then use the wrong name.
std::string numbered(const char* prefix, int n, const char* suffix = "") {
    char name[80];
    std::snprintf(name, sizeof name, "%s%03d%s", prefix, n, suffix);
    return name;
}

class IceCreamLayout : public StationLayoutTest {
protected:
    IceCreamLayout() : StationLayoutTest(kStation) {}
    // The ice cream station's windows are scaled alike on both sides.
    static Box window(float x, float y, float scale, float side) {
        // This overload hides the five-argument one of the base class, so the base must be named
        // here; one scale serves for width and height.
        return StationLayoutTest::window(x, y, scale, scale, side);
    }
    // Cones, tubs and shakers only. The can and the placed_rect spots are left out, so the tests
    // name those themselves.
    std::vector<std::string> tools() {
        std::vector<std::string> names;
        for (int n = 1; n <= 3; ++n) names.push_back(numbered("cone", n));
        for (int n = 1; n <= 6; ++n) names.push_back(numbered("rect_dish", n));
        for (int n = 1; n <= 4; ++n) names.push_back(numbered("seasoning", n));
        return names;
    }
};

}  // namespace

TEST(IceCreamContent, LayoutCardsAndPictures) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    std::vector<std::string> files;
    for (int n = 1; n <= 6; ++n) {
        files.push_back(numbered("food/iceCream/cream/cream", n, ".png"));
        files.push_back(numbered("food/iceCream/spoon/spoon", n, ".png"));
    }
    for (int n = 1; n <= 4; ++n)
        files.push_back(numbered("food/iceCream/seasoning/seasoning_placed_", n, ".png"));
    contract.nodes(kStation, {"bg", "can", "can001", "can002", "can002_1", "center_stage_rect"}).files(files);
    // A card of a given size holds that many scoops, each with its topping: size 2 asks
    // iceCream_db_02.json for cream001, seasoning_placed_001, cream002 and seasoning_placed_002.
    // The card's file name has a two-digit number, unlike the nodes.
    for (int size = 1; size <= 3; ++size) {
        std::vector<std::string> card;
        for (int n = 1; n <= size; ++n) {
            card.push_back(numbered("cream", n));
            card.push_back(numbered("seasoning_placed_", n));
        }
        char file[40];
        std::snprintf(file, sizeof file, "food/iceCream_db_%02d.json", size);
        contract.nodes(file, card);
        contract.nodes(kStation, {numbered("cone", size), numbered("cone", size, "_template"),
                                  numbered("placed_rect_", size)});
    }
    EXPECT_TRUE(contract.check());
}

// Holders, tubs and shakers carry their number as their tag; the models are hidden and mark
// their scoop places with the tags 1001 ... 1003.
TEST_F(IceCreamLayout, ToolsCarryTheirNumbersAndTheModelsTheirScoopPlaces) {
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(node(numbered("cone", n)).tag, n);
        EXPECT_FALSE(node(numbered("cone", n, "_template")).visible);
        EXPECT_EQ(node("scoop" + std::to_string(n)).tag, 1000 + n);
        // With y up, each scoop place must be higher than the top edge of the first cone's model;
        // all three are measured against that one model.
        EXPECT_GT(node("scoop" + std::to_string(n)).y,
                  node("cone001_template").box.y + node("cone001_template").box.height);
    }
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(node(numbered("rect_dish", n)).tag, n);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(node(numbered("seasoning", n)).tag, n);
}

// Each cone size has a spot in the counter area, and a cone standing there lies wholly inside it.
TEST_F(IceCreamLayout, EverySpotLiesInTheCounterArea) {
    const Box stage = node("center_stage_rect").box;
    for (int size = 1; size <= 3; ++size) {
        const Box spot = node(numbered("placed_rect_", size)).box;
        const auto& model = node(numbered("cone", size, "_template"));
        // The cone is centred across the spot and stands on its lower edge. With a spot at x 400,
        // 100 wide, and a model 60 wide, the cone's left edge is at 400 + 50 - 30 = 420.
        const Box cone{spot.x + spot.width / 2 - model.box.width / 2, spot.y, model.box.width,
                       model.box.height};
        EXPECT_TRUE(cone.inside(stage)) << size;
    }
}

// What a player touches, and the tutorial's windows over it, lie inside the 4:3 view; each
// window holds one tool.
TEST_F(IceCreamLayout, ToolsAndTutorialWindowsLieInsideTheFourByThreeView) {
    for (const std::string& name : tools()) EXPECT_TRUE(node(name).box.inside(kView)) << name;
    EXPECT_TRUE(node("can").box.inside(kView));
    const struct {
        const char* tool;
        float scale;
    } windows[] = {
        {"cone001", 1}, {"rect_dish003", kNarrow}, {"seasoning001", kNarrow}, {"placed_rect_001", 1}};
    for (const auto& w : windows) {
        // Windows are centred on the box, not on the node's position. At the narrow scale the ring
        // is 180.8 points wide and the touchable part 121.6.
        const Box box = node(w.tool).box;
        const float x = box.centreX(), y = box.centreY();
        EXPECT_TRUE(window(x, y, w.scale, 226).inside(kView)) << w.tool;
        const Box touchable = window(x, y, w.scale, 152);
        for (const std::string& other : tools()) {
            // placed_rect_001 is not among the tools, so nothing is skipped for it and its window
            // must keep clear of all 13.
            if (other == w.tool) continue;
            const Box o = node(other).box;
            EXPECT_FALSE(touchable.contains(o.centreX(), o.centreY())) << w.tool << " window holds " << other;
        }
    }
}
