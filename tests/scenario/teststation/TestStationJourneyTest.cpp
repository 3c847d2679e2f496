/*
 * Plays a whole journey in the test station from an empty data folder, then compares one pixel in
 * two of its screenshots to see that the closing dialog dims the carriage.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(TestStationJourneyTest, AWholeJourneyFromAFreshSave) {
    TempFolder folder;
    std::filesystem::create_directories(SHOTS_DIR);
    const std::string script = folder.write("journey.txt", journeyScriptWithShotsIn(JOURNEY_SCRIPT, SHOTS_DIR));
    ProgramRun run =
        ProgramRun::run({TESTSTATION_BINARY, "--headless", "--strict", "--scene", "TestStation", "--script", script},
                        {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "journey.log");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The dialog is up over a dimmed carriage: the mask darkens a corner the dialog leaves free.
    eng::Image* end = eng::Image::createWithImageFile(std::string(SHOTS_DIR) + "/5-journey-end.png");
    // Each image is checked before use, as getPixel on a null pointer would crash the test program
    // instead of failing the test.
    ASSERT_NE(end, nullptr);
    eng::Image* ordering = eng::Image::createWithImageFile(std::string(SHOTS_DIR) + "/3-customer-orders.png");
    ASSERT_NE(ordering, nullptr);
    const eng::Color4B dimmed = end->getPixel(900, 700);
    const eng::Color4B plain = ordering->getPixel(900, 700);
    // Brightness is the sum of the three colour channels, from 0 to 765, so only the order of the
    // two shots counts and not an exact shade.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, plain.r + plain.g + plain.b);
    // A plain TEST has no TearDown, so the pool is emptied here, after the last use of the images.
    eng::AutoreleasePool::current().clear();
}

}  // namespace
