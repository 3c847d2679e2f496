/*
 * Checks how a menu description is read from a plist: item names, folder paths, counts and
 * switches, then the answers for indexes out of range and for a file that isn't there. Each test
 * builds its info from a path relative to a temporary folder, which the fixture makes the sole
 * search path.
 */
#include "uikit/ZVMenuPListInfo.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// The items differ in how they spell a value: count is an integer, a string, then absent; back is
// true, an empty string, then the text "false".
constexpr const char* kMenu = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>menuItems</key><array>
 <dict><key>name</key><string>hats</string><key>count</key><integer>12</integer>
       <key>subItems</key><array/><key>back</key><true/></dict>
 <dict><key>name</key><string>shoes</string><key>count</key><string>4</string>
       <key>back</key><string></string></dict>
 <dict><key>name</key><string>bags</string><key>back</key><string>false</string></dict>
</array></dict></plist>)";

class ZVMenuPListInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_files.write("menus/dress/menu.plist", kMenu);
        eng::FileUtils::getInstance()->setSearchPaths({m_files.path()});
    }
    // Drops the file utilities' instance, so the search path to this test's folder doesn't outlive
    // it.
    void TearDown() override { eng::FileUtils::destroyInstance(); }

private:
    TempFolder m_files;
};

TEST_F(ZVMenuPListInfoTest, ItemsAnswerTheirNamesPathsAndSwitches) {
    const ZVMenuPListInfo info("menus/dress/menu.plist");
    ASSERT_EQ(info.getMenuCount(), 3);
    EXPECT_EQ(info.getMenuPath(), "menus/dress/");
    EXPECT_EQ(info.getMenuItemName(1), "shoes");
    EXPECT_EQ(info.getMenuItemPath(0), "menus/dress/hats/");
    EXPECT_EQ(info.getMenuItemCount(0), 12);
    EXPECT_EQ(info.getMenuItemCount(1), 4);
    EXPECT_EQ(info.getMenuItemCount(2), 0);
    EXPECT_EQ(info.getMenuItemIndexByName("bags"), 2);
    EXPECT_EQ(info.getMenuItemIndexByName("socks"), -1);
    // An empty subItems array is enough for a yes.
    EXPECT_TRUE(info.haveSubMenuItems(0));
    EXPECT_FALSE(info.haveSubMenuItems(1));
    EXPECT_TRUE(info.haveBackButton(0));
    EXPECT_FALSE(info.haveBackButton(1));  // present but empty
    EXPECT_FALSE(info.haveBackButton(2));
    // Just outside the valid 0 to 2. The count is -1 here, while an existing item without one
    // answers 0.
    for (const int index : {-1, 3}) {
        EXPECT_EQ(info.getMenuItemInfo(index), nullptr);
        EXPECT_EQ(info.getMenuItemName(index), "");
        EXPECT_EQ(info.getMenuItemPath(index), "");
        EXPECT_EQ(info.getMenuItemCount(index), -1);
        EXPECT_FALSE(info.haveSubMenuItems(index));
        EXPECT_FALSE(info.haveBackButton(index));
    }
}

TEST_F(ZVMenuPListInfoTest, AnUnreadableDescriptionHasNoItems) {
    // Must be alive before the info is built, as the constructor logs the failure. The menu path
    // still comes from the file name.
    LogCapture log;
    const ZVMenuPListInfo info("menus/none.plist");
    EXPECT_EQ(info.getMenuCount(), 0);
    EXPECT_EQ(info.getMenuPath(), "menus/");
    EXPECT_EQ(log.count("not a menu description"), 1u);
}

}  // namespace
