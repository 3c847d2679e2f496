#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

class P009JourneyTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Plays the journey from a fresh save with the carriage unlocked; screenshots go to SHOTS_DIR/<name>.
    void play(const std::string& name, const std::string& size, float layoutScale) {
        shots = std::string(SHOTS_DIR) + "/" + name;
        std::filesystem::create_directories(shots);
        const std::string text =
            journeyScriptForLayoutScale(journeyScriptWithShotsIn(JOURNEY_SCRIPT, shots), layoutScale);
        const std::string script = folder.write("journey.txt", text);
        ProgramRun run = ProgramRun::run({YUMBLY_BINARY, "--headless", "--size", size, "--scene", "P009",
                                          "--set", "unlockHamburg=true", "--script", script},
                                         {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "journey.log");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    eng::Image* shot(const char* name) const { return eng::Image::createWithImageFile(shots + "/" + name); }

    TempFolder folder;
    std::string shots;
};

TEST_F(P009JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The ingredients are grey until the bottom bun is on, coloured while the burger is built.
    eng::Image* grey = shot("1-tutorial-bun.png");
    eng::Image* coloured = shot("2-tutorial-filling.png");
    ASSERT_TRUE(grey && coloured);
    const eng::Color4B tomato = coloured->getPixel(910, 768 - 200);
    const eng::Color4B ashen = grey->getPixel(910, 768 - 200);
    EXPECT_GT(tomato.r - tomato.g, 60) << "the tomatoes are red once the bun is on";
    EXPECT_LT(std::abs(ashen.r - ashen.g), 30) << "and grey before";
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P009JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    eng::Image* end = shot("12-journey-end.png");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->getWidth(), 1920);
}

}  // namespace
