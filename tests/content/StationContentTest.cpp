/*
 * Checks that the resources hold the layouts, named nodes, pictures and skeletons that the food
 * stations rely on. Layout nodes and files are listed on a ContentContract through chained calls,
 * and its check() gives the one result each such test expects. Skeletons go through
 * SkeletonContent instead: load first, then an empty problem list, then the names needed. Paths
 * are relative to YUMBLY_RESOURCES_DIR, and two small helpers spell out the numbered names.
 */
#include "tests/support/ContentContract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PngSize.h"
#include "SkeletonContent.h"

namespace {

// This layout also stands in for the shared station nodes in the first test, besides serving its
// own station's test.
const char* const kStation = "food/FriedDrumstick.json";
const char* const kCustomerSkeleton = "food/model/skeleton.json";
const char* const kCustomerAtlas = "food/model/skeleton.atlas";

// Builds names from first to last, both included, with the number padded to three digits: ("jam",
// 1, 4, "_02") gives jam001_02 to jam004_02. A last below first gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = "") {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) {
        const std::string digits = std::to_string(i);
        // The length test comes before the subtraction because sizes are unsigned: for 1000, 3 - 4
        // would wrap to a huge count of zeros.
        out.push_back(prefix + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits + suffix);
    }
    return out;
}

// Outfits are padded to two digits, unlike the names from numbered(): 7 gives s07.png and 18 gives
// s18.png.
std::string clothes(int n) {
    return "food/model/clothes/s" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png";
}

}  // namespace

// The carriage every station builds on: its own layout's background and trash can, the
// landscape behind the windows, the customers, the gold coin and the journey-end sparkle.
TEST(StationCoreContent, LayoutsAndNodesOfTheStationBase) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract.files({"food/BG.json", "food/ui/gold.png", "particles/magic.plist", "food/popup/guestFed.png",
                    "food/popup/guestMissed.png"})
        .nodes(kStation, {"bg", "can", "can001", "can002", "can002_1"})
        .nodes("food/model/model.json", {"model", "heart", "popup", "rect_mouth", "rect_mouthPos"})
        .nodes("food/popup001.json",
               {"buttonOK", "buttonStore", "lblGuests", "guestFaces", "lblGolds", "start001", "start002", "start003"})
        .nodes("food/DailyBonus.json", {"buttonClose"})
        .nodes("food/DailyBonus.json", numbered("ok", 1, 7));
    // The same 18 outfits are measured against the clothes slot in the customer skeleton test; a
    // new outfit needs both loops extended.
    for (int n = 1; n <= 18; ++n) contract.file(clothes(n));
    EXPECT_TRUE(contract.check());
}

// The corner menu, the pause veil, the camera's preview and watermark, the return question and the lock.
TEST(StationCoreContent, MenuPauseSnapshotReturnAndLock) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract.nodes("food/popup002.json", {"buttonYes", "buttonNo"})
        .files({"food/ui/mask002.png", "food/ui/paused.png", "food/ui/Watermark.png", "food/homePage/suo.png",
                "snapshotBg.png", "snapshotEffect.png"});
    // Each of these nine buttons needs a normal and a _selected picture, 18 files in all. The
    // close button below is required in its normal look only.
    for (const char* button : {"button/menu", "button/menu_opened", "button/home", "button/music_on",
                               "button/music_off", "button/camera", "button/snapshot/facebook",
                               "button/snapshot/email", "button/snapshot/photos"}) {
        contract.file(std::string(button) + ".png").file(std::string(button) + "_selected.png");
    }
    contract.file("button/snapshot/close.png");
    EXPECT_TRUE(contract.check());
}

// The outfits are separate pictures, not part of the atlas, so load() does not measure them; the
// loop at the end does.
TEST(StationCoreContent, CustomerSkeletonHasTheAnimalsMovesAndClothesSlot) {
    SkeletonContent skeleton;
    // A failed load leaves the names empty or incomplete, so the test stops here rather than
    // failing again on each lookup.
    ASSERT_TRUE(skeleton.load(YUMBLY_RESOURCES_DIR, kCustomerSkeleton, kCustomerAtlas));
    EXPECT_TRUE(skeleton.problems().empty()) << ::testing::PrintToString(skeleton.problems());
    for (const char* skin : {"cat", "dog", "monkey", "rabbit"}) EXPECT_TRUE(skeleton.hasSkin(skin)) << skin;
    for (const char* animation : {"blink", "happy", "hate", "rage"})
        EXPECT_TRUE(skeleton.hasAnimation(animation)) << animation;
    // The size comparison below has no meaning without this slot, hence an assertion that ends the
    // test.
    ASSERT_TRUE(skeleton.hasSlot("clothes"));
    // A picture put into the slot takes the set-up picture's place and size, so an
    // outfit of another size would be stretched.
    const PngSize setup = skeleton.setupAttachmentSize("clothes");
    // The size is zero when the slot has no set-up picture or the skeleton states no width for it,
    // and then there is nothing to measure the outfits against.
    EXPECT_GT(setup.width, 0);
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(PngSize::of(std::string(YUMBLY_RESOURCES_DIR) + "/" + clothes(n)), setup) << clothes(n);
}

// The four sauces run through the layout nodes and three picture families, so adding one means
// extending each range. The bottle pictures in the last family stop at three.
TEST(FriedDrumstickContent, LayoutNodesPicturesAndOrderBubble) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract
        .nodes(kStation,
               {"net001", "net001_1", "net", "dish", "basket", "rect_basket", "labelCount", "fryer"})
        .nodes(kStation, numbered("sauce", 1, 4))
        .nodes("food/friedDrumstick/FriedDrumstick_db.json", {"lbl001", "sauceBottle001"})
        .files({"food/friedDrumstick/drumstick.png", "food/friedDrumstick/drumstick_01.png",
                "food/friedDrumstick/friedDrumstick_oil.png", "particles/start.plist", "food/ui/hand.png",
                "food/ui/mask001.png", "food/ui/mask002.png"})
        // The bottles' tilted looks, the sauce on the plate, the order bubble's bottles.
        .files(numbered("food/friedDrumstick/sauce", 1, 4, ".png"))
        .files(numbered("food/friedDrumstick/sauce", 1, 4, "_01.png"))
        .files(numbered("food/friedDrumstick/sauce/sauce", 1, 4, ".png"))
        .files(numbered("food/friedDrumstick/sauceBottle", 1, 3, ".png"));
    EXPECT_TRUE(contract.check());
}

TEST(FriedDrumstickContent, BoilingOilSkeleton) {
    SkeletonContent oil;
    ASSERT_TRUE(oil.load(YUMBLY_RESOURCES_DIR, "food/friedDrumstick/skeleton/skeleton.json",
                         "food/friedDrumstick/skeleton/skeleton.atlas"));
    EXPECT_TRUE(oil.problems().empty()) << ::testing::PrintToString(oil.problems());
    // The skin bears the name frenchFries_oil_01 here too: both stations' oil skeletons are
    // expected to have the same skin and animation names.
    EXPECT_TRUE(oil.hasSkin("frenchFries_oil_01"));
    EXPECT_TRUE(oil.hasAnimation("animation"));
}

TEST(FrenchFriesContent, LayoutNodesPicturesAndOrderBubble) {
    const char* const station = "food/FrenchFries.json";
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    // The background and trash can nodes are listed again because the shared test looks for them
    // only in the other station's layout.
    contract.nodes(station, {"bg", "bucket", "rect_bucket", "fryerNet001", "rect_fryer001", "dish", "paperBag001",
                             "paperBag002", "can", "can001", "can002", "can002_1"})
        .nodes(station, numbered("jam", 1, 4, "_02"))
        .nodes("food/frenchFries/frenchFries_db.json", {"dishChips002", "jam001_02"})
        .files({"food/frenchFries/fryerNet_01.png", "food/frenchFries/fryerNet_02.png",
                "food/frenchFries/fryerNet002_01.png", "food/frenchFries/frenchFries_oil.png",
                "food/popper/scoop/scoop.png", "particles/start.plist"})
        // Open and filled bags, the dips, the tray pile for three, two and one portions.
        .files(numbered("food/frenchFries/paperBag", 1, 2, "_01.png"))
        .files(numbered("food/frenchFries/dishChips", 1, 2, ".png"))
        .files(numbered("food/frenchFries/jam/jam", 1, 4, "_02.png"))
        .files(numbered("food/frenchFries/fryerChips/chips", 1, 3, ".png"));
    EXPECT_TRUE(contract.check());
}

// The atlas has to match as well: a region missing from it, or lying off its page, fails the empty
// problem list even when the names are there.
TEST(FrenchFriesContent, BoilingOilSkeleton) {
    SkeletonContent oil;
    ASSERT_TRUE(oil.load(YUMBLY_RESOURCES_DIR, "food/frenchFries/skeleton/skeleton.json",
                         "food/frenchFries/skeleton/skeleton.atlas"));
    EXPECT_TRUE(oil.problems().empty()) << ::testing::PrintToString(oil.problems());
    EXPECT_TRUE(oil.hasSkin("frenchFries_oil_01"));
    EXPECT_TRUE(oil.hasAnimation("animation"));
}
