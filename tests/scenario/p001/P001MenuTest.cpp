/*
 * Runs the game headless on scene P001 with a menu script, then judges the run by what it left
 * behind: the exit code, screenshots and files on disk. The child process gets its data and
 * pictures folders inside one temporary folder, and the test looks for the album and the outbox
 * there. Screenshots are decoded through the engine's own image class, and the autorelease pool is
 * emptied when the test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::filesystem::path> filesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error_code the iterator does not throw when the folder cannot be opened but equals
    // the end, so a folder that was never created gives an empty list. The outbox check below
    // relies on this.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        files.push_back(entry.path());
    return files;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

eng::Image* shot(const char* name) {
    return eng::Image::createWithImageFile(std::string(SHOTS_DIR) + "/" + name);
}

bool samePixels(const eng::Image* a, const eng::Image* b) {
    // The lengths are compared first because std::equal takes its count from a alone and would
    // read past the end of a shorter b.
    return a->getDataLength() == b->getDataLength() &&
           std::equal(a->getData(), a->getData() + a->getDataLength(), b->getData());
}

class P001MenuTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
};

TEST_F(P001MenuTest, PauseMusicCameraAlbumEmailBackKeyAndHome) {
    TempFolder folder;
    std::filesystem::create_directories(SHOTS_DIR);
    const std::string script = folder.write("menu.txt", journeyScriptWithShotsIn(MENU_SCRIPT, SHOTS_DIR));
    ProgramRun run = ProgramRun::run(
        {YUMBLY_BINARY, "--headless", "--strict", "--scene", "P001", "--script", script, "--set", "learn1=false"},
        {"YUMBLY_DATA_DIR=" + (folder / "data"), "XDG_PICTURES_DIR=" + (folder / "pictures")},
        folder / "menu.log");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Paused, nothing moves (landscape, customer, hearts); resumed, things move again.
    eng::Image* paused = shot("menu-1-paused.png");
    eng::Image* pausedLater = shot("menu-2-paused-later.png");
    eng::Image* resumed = shot("menu-3-resumed.png");
    eng::Image* resumedLater = shot("menu-4-resumed-later.png");
    ASSERT_TRUE(paused && pausedLater && resumed && resumedLater);
    EXPECT_TRUE(samePixels(paused, pausedLater));
    EXPECT_FALSE(samePixels(resumed, resumedLater));

    // One JPEG named by the date in the album; no draft, as the parental gate was closed.
    const std::vector<std::filesystem::path> album = filesIn(folder / "pictures/Yumbly");
    // This must stop the test on failure, since album[0] does not exist in an empty list.
    ASSERT_EQ(album.size(), 1u);
    EXPECT_TRUE(std::regex_match(album[0].filename().string(), std::regex("Yumbly[0-9]{14}\\.jpg")));
    // A search from the back limited to position 0 can match only at the start, so 0 means the
    // file begins with the two bytes that open a JPEG. An empty file gives npos and fails.
    EXPECT_EQ(readFile(album[0]).rfind("\xFF\xD8", 0), 0u);
    EXPECT_TRUE(filesIn(folder / "data/outbox").empty());
}

}  // namespace
