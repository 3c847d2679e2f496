/*
 * Plays one painting script at two screen sizes and compares the screenshots byte for byte. play()
 * sets the shots folder, runs the program and checks its exit code; expectPaintedThenBlank() then
 * reads the images from that folder, so it has to come second. Both sizes share the same checks
 * and differ only in the folder name, the window size and the layout scale.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

class PaintingScenarioTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Plays the script at `size`; its points are moved to where the screen shows them.
    void play(const std::string& name, const std::string& size, float layoutScale) {
        // The screen's name gives each size its own folder, so the 16x9 run does not overwrite the
        // 4x3 shots. shot() reads from here too.
        shots = std::string(SHOTS_DIR) + "/" + name;
        std::filesystem::create_directories(shots);
        const std::string text = journeyScriptForLayoutScale(journeyScriptWithShotsIn(PAINT_SCRIPT, shots), layoutScale);
        const std::string script = folder.write("paint.txt", text);
        ProgramRun run = ProgramRun::run(
            {YUMBLY_BINARY, "--headless", "--strict", "--size", size, "--scene", "Painting", "--script", script},
            {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "paint.log");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    // The screen after each stage differs from the blank one, and undoing every stroke gives the
    // blank screen back exactly.
    void expectPaintedThenBlank() {
        eng::Image* blank = shot("paint_blank.png");
        eng::Image* undone = shot("paint_undone.png");
        ASSERT_TRUE(blank && undone);
        // Four bytes per pixel: 1024 x 768 gives 3,145,728 bytes. The cast comes first so that the
        // whole product is computed as size_t. The blank shot's size serves for all the
        // comparisons, which holds because one run takes all the shots at one window size.
        const size_t bytes = static_cast<size_t>(blank->getWidth()) * blank->getHeight() * 4;
        for (const char* stage : {"paint_stroke.png", "paint_stamps.png", "paint_eraser.png"}) {
            eng::Image* painted = shot(stage);
            ASSERT_TRUE(painted) << stage;
            EXPECT_NE(0, std::memcmp(painted->getData(), blank->getData(), bytes)) << stage;
        }
        EXPECT_EQ(0, std::memcmp(undone->getData(), blank->getData(), bytes)) << "undo leads back to blank";
    }

    eng::Image* shot(const char* name) const { return eng::Image::createWithImageFile(shots + "/" + name); }

    TempFolder folder;
    std::string shots;
};

TEST_F(PaintingScenarioTest, StrokesStampsEraserAndUndoToBlank) {
    play("4x3", "1024x768", 1.f);
    expectPaintedThenBlank();
}

TEST_F(PaintingScenarioTest, TheSamePaintingOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectPaintedThenBlank();
}

}  // namespace
