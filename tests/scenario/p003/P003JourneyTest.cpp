#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

class P003JourneyTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Plays the journey from a fresh save (the barbecue carriage has no lock); screenshots go to
    // SHOTS_DIR/<name>.
    void play(const std::string& name, const std::string& size, float layoutScale) {
        shots = std::string(SHOTS_DIR) + "/" + name;
        std::filesystem::create_directories(shots);
        const std::string text =
            journeyScriptForLayoutScale(journeyScriptWithShotsIn(JOURNEY_SCRIPT, shots), layoutScale);
        const std::string script = folder.write("journey.txt", text);
        ProgramRun run = ProgramRun::run(
            {YUMBLY_BINARY, "--headless", "--size", size, "--scene", "P003", "--script", script},
            {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "journey.log");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    eng::Image* shot(const char* name) const { return eng::Image::createWithImageFile(shots + "/" + name); }
    static int brightness(const eng::Image* image, int x, int yFromTop) {
        const eng::Color4B c = image->getPixel(x, yFromTop);
        return c.r + c.g + c.b;
    }

    TempFolder folder;
    std::string shots;
};

TEST_F(P003JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The veil darkens the carriage during the tutorial and is gone once the learner is served.
    eng::Image* tutorial = shot("1-tutorial-skewer.png");
    eng::Image* served = shot("6-learner-cheers.png");
    ASSERT_TRUE(tutorial && served);
    for (const auto& [x, y] : {std::pair{60, 700}, std::pair{980, 40}, std::pair{900, 768 - 340}})
        EXPECT_LT(brightness(tutorial, x, y), brightness(served, x, y) - 60) << "at " << x << ", " << y;
}

// The same play where the layout is drawn at 0.75 of its size.
TEST_F(P003JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    eng::Image* end = shot("13-journey-end.png");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->getWidth(), 1920);
}

}  // namespace
