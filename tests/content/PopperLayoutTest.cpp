/*
 * Checks the popcorn station's content and geometry. One test lists the nodes and pictures that
 * must exist; the fixture's tests then compare the layout's boxes with the fixed play positions
 * below, first for the tablecloth and the pouring, then for touch areas and tutorial windows. The
 * constants and the layout have to agree, so a change to either may need one to the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "StationLayoutTest.h"
#include "tests/support/ContentContract.h"

namespace {

using Box = LayoutGeometry::Box;

const char* const kStation = "food/Popper.json";
const char* const kCard = "food/popper_db_03.json";
// Fixed places of the station's play, in layout points (y up).
const float kPlaced[2] = {702, 330};
const float kPourAt[2] = {750, 420};
const float kScoopBelowBowl = 130;
// Measured from the picture's lower-left corner in its unscaled size, so it has to be scaled
// before use.
const Box kBowlTouch{54, 37, 256, 108};  // in the bowl's picture
const Box kView{0, 0, 1024, 768};

class PopperLayout : public StationLayoutTest {
protected:
    PopperLayout() : StationLayoutTest(kStation) {}
};

}  // namespace

TEST(PopperContent, LayoutNodesPicturesSkeletonAndCard) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract
        .nodes(kStation, {"bg", "can", "bucket001", "bucket002", "bucket003", "dish001", "dish002", "dish003",
                          "dish004", "icon001", "cornPopper002_01", "cornPopper_button001", "cornPopper003",
                          "popcorn001", "popcorn002", "popcorn003", "tablecloth_rect", "tablecloth"})
        .nodes(kCard, {"bucket003_01", "popcorn"})
        .files({"food/popper/cornPopper003_01.png", "food/popper/cornPopper/cornPopper_button002.png",
                "food/popper/skeleton/skeleton.json", "food/popper/skeleton/skeleton.atlas",
                "food/popper/skeleton/skeleton.png"});
    for (int n = 1; n <= 3; ++n)
        contract.files({"food/popper/bucket/bucket00" + std::to_string(n) + ".png",
                        "food/popper/bucket/bucket00" + std::to_string(n) + "_01.png"});
    // The four flavours of icon, popcorn and scoop share one number; 3 stands for icon003,
    // popcorn003 and scoop003.
    for (int n = 1; n <= 4; ++n) {
        const std::string f = std::to_string(n);
        contract.files({"food/popper/cornPopper/icon00" + f + ".png", "food/popper/popcorn00" + f + ".png",
                        "food/popper/scoop/scoop00" + f + ".png",
                        "food/popper/popcorn/popcorn00" + f + ".png"});
    }
    EXPECT_TRUE(contract.check());
}

// A bucket put down stands on the tablecloth, and a scoop let go over its rim pours from there.
TEST_F(PopperLayout, TheTableclothTakesTheBucketAndTheScoopPoursOverIt) {
    const Box area = node("tablecloth_rect").box;
    EXPECT_TRUE(area.contains(kPlaced[0], kPlaced[1]));
    // The middle half of the tablecloth area, reaching half its height above it: an area 300 wide
    // at x 600 gives 675 to 825.
    const Box pour{area.x + area.width / 4, area.y, area.width / 2, area.height * 1.5f};
    // 330 + 90 = 420, the same height as kPourAt.
    EXPECT_TRUE(pour.contains(kPlaced[0], kPlaced[1] + 90)) << "above the large bucket's rim";
    // The pouring point is 750 - 702 = 48 to the side, within the 60 allowed.
    EXPECT_NEAR(kPourAt[0], kPlaced[0], 60);
    // The height is the tablecloth's own anchor, so this is about the bucket's x.
    EXPECT_TRUE(node("tablecloth").box.contains(kPlaced[0], node("tablecloth").y));
    EXPECT_TRUE(node("can").box.inside({0, 0, 200, 250}));
}

// What a player touches, the bowl's touch area, the scoop's rest and the tutorial's windows lie
// inside the 4:3 view; each window holds one tool.
TEST_F(PopperLayout, ToolsAndTutorialWindowsLieInsideTheFourByThreeView) {
    const char* const tools[] = {"bucket001",     "bucket002",  "bucket003", "dish001",
                                 "dish002",       "dish003",    "dish004",   "cornPopper_button001",
                                 "cornPopper003", "tablecloth", "can"};
    for (const char* name : tools) EXPECT_TRUE(node(name).box.inside(kView)) << name;
    const auto& bowl = node("cornPopper003");
    // 364 is the picture width the touch area is based on. A bowl laid out 182 wide gives 0.5, so
    // the area starts 27 points in and is 128 wide.
    const float scale = bowl.box.width / 364.f;
    const Box touch{bowl.box.x + kBowlTouch.x * scale, bowl.box.y + kBowlTouch.y * scale,
                    kBowlTouch.width * scale, kBowlTouch.height * scale};
    EXPECT_TRUE(touch.inside(kView));
    // Only the scoop's resting point is checked, not its whole picture.
    EXPECT_TRUE(kView.contains(bowl.x, bowl.y - kScoopBelowBowl));
    const struct {
        const char* tool;
        float scaleX, scaleY;
    } steps[] = {{"bucket003", 1.1f, 1.1f},
                 {"dish001", 0.6f, 0.6f},
                 {"cornPopper_button001", 0.5f, 0.5f},
                 {"cornPopper003", 1.1f, 0.7f}};
    for (const auto& s : steps) {
        const auto& tool = node(s.tool);
        // Box centres are used rather than anchor points, so a widget anchored at a corner still
        // gets its window round its middle.
        const float x = tool.box.centreX(), y = tool.box.centreY();
        EXPECT_TRUE(window(x, y, s.scaleX, s.scaleY, 226).inside(kView)) << s.tool;
        // The narrower window is the one that must not hold another tool; the wider one above only
        // has to stay in view.
        const Box touchable = window(x, y, s.scaleX, s.scaleY, 152);
        for (const char* other : tools) {
            // The can is left out of this check but not out of the view check above. The
            // tablecloth does count, so its centre must stay clear of the windows.
            if (std::string(other) == s.tool || std::string(other) == "can") continue;
            EXPECT_FALSE(touchable.contains(node(other).box.centreX(), node(other).box.centreY()))
                << s.tool << " window holds " << other;
        }
    }
    // The bucket's window is centred a little off the spot where it is put down, at 698, 370.
    EXPECT_TRUE(window(kPlaced[0] - 4, kPlaced[1] + 40, 0.8f, 1.2f, 226).inside(kView));
}
