/*
 * Checks which folder pictures go to on a desktop and how an album gets its place in it. The
 * environment variable wins over the user-dirs file, and that wins over "Pictures" in the home
 * folder. Album names are reduced to a single folder name below it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/session/DesktopFolders.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs with HOME and XDG_CONFIG_HOME in a temporary folder.
class DesktopFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable outranks the file, so a value left by the desktop or another test would
        // hide the other two sources.
        unsetenv("XDG_PICTURES_DIR");
        setenv("HOME", m_home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home / ".config").c_str(), 1);
    }
    TempFolder m_home;
};

TEST_F(DesktopFoldersTest, PicturesFolderComesFromUserDirsWithHomeExpanded) {
    EXPECT_EQ(host::DesktopFolders::picturesFolder(), m_home / "Pictures");
    m_home.write(".config/user-dirs.dirs",
                 "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(host::DesktopFolders::picturesFolder(), m_home / "Bilder");
    setenv("XDG_PICTURES_DIR", "/srv/pictures", 1);
    EXPECT_EQ(host::DesktopFolders::picturesFolder(), "/srv/pictures");
}

TEST_F(DesktopFoldersTest, AlbumNamesStayInsideThePicturesFolder) {
    struct Case {
        const char* album;
        const char* folder;
    };
    // Dots and slashes that would lead elsewhere are dropped, so "../../etc" becomes "etc"; an
    // empty name falls back to "Yumbly".
    const Case cases[] = {{"Yumbly", "Pictures/Yumbly"},
                          {"../../etc", "Pictures/etc"},
                          {"a/b", "Pictures/ab"},
                          {"", "Pictures/Yumbly"}};
    for (const Case& c : cases) {
        std::string folder = host::DesktopFolders::albumFolder(c.album);
        EXPECT_EQ(folder, m_home / c.folder) << c.album;
        // Asking for the folder also creates it.
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

}  // namespace
