#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/scenario/ProgramRun.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/support/TempFolder.h"

namespace {

// The journey script with its screenshots going to the build folder, where a person can look.
std::string journeyScript() {
    std::ifstream in(JOURNEY_SCRIPT);
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    const std::string placeholder = "SHOTS/";
    for (size_t at = script.find(placeholder); at != std::string::npos; at = script.find(placeholder, at)) {
        script.replace(at, placeholder.size(), std::string(SHOTS_DIR) + "/");
    }
    return script;
}

TEST(TestStationJourneyTest, AWholeJourneyFromAFreshSave) {
    TempFolder folder;
    std::filesystem::create_directories(SHOTS_DIR);
    const std::string script = folder.write("journey.txt", journeyScript());
    ProgramRun run =
        ProgramRun::run({TESTSTATION_BINARY, "--headless", "--scene", "TestStation", "--script", script},
                        {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "journey.log");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The dialog is up over a dimmed carriage: the mask darkens a corner the dialog leaves free.
    eng::Image* end = eng::Image::createWithImageFile(std::string(SHOTS_DIR) + "/5-journey-end.png");
    ASSERT_NE(end, nullptr);
    eng::Image* ordering = eng::Image::createWithImageFile(std::string(SHOTS_DIR) + "/3-customer-orders.png");
    ASSERT_NE(ordering, nullptr);
    const eng::Color4B dimmed = end->getPixel(900, 700);
    const eng::Color4B plain = ordering->getPixel(900, 700);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, plain.r + plain.g + plain.b);
    eng::AutoreleasePool::current().clear();
}

}  // namespace
