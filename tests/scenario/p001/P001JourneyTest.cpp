#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

class P001JourneyTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    static eng::Image* shot(const char* name) {
        return eng::Image::createWithImageFile(std::string(SHOTS_DIR) + "/" + name);
    }
    static int brightness(const eng::Image* image, int x, int yFromTop) {
        const eng::Color4B c = image->getPixel(x, yFromTop);
        return c.r + c.g + c.b;
    }
};

TEST_F(P001JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    TempFolder folder;
    std::filesystem::create_directories(SHOTS_DIR);
    const std::string script = folder.write("journey.txt", journeyScriptWithShotsIn(JOURNEY_SCRIPT, SHOTS_DIR));
    ProgramRun run = ProgramRun::run({YUMBLY_BINARY, "--headless", "--strict", "--scene", "P001", "--script", script},
                                     {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "journey.log");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The veil darkens the carriage during the tutorial, and is gone once the learner is served.
    eng::Image* tutorial = shot("1-tutorial-basket.png");
    eng::Image* served = shot("5-learner-cheers.png");
    eng::Image* end = shot("11-journey-end.png");
    ASSERT_TRUE(tutorial && served && end);
    for (const auto& [x, y] : {std::pair{60, 700}, std::pair{300, 100}, std::pair{980, 40}}) {
        EXPECT_LT(brightness(tutorial, x, y), brightness(served, x, y) - 60) << "at " << x << ", " << y;
    }
    // The window over the basket lets the carriage show through (lit up, never veiled).
    EXPECT_GE(brightness(tutorial, 560, 640), brightness(served, 560, 640) - 20);
    // The journey-end dialog dims what it leaves free.
    EXPECT_LT(brightness(end, 60, 700), brightness(served, 60, 700));
}

}  // namespace
