/*
 * Plays a station's compiled-in journey script in the real program, then checks the screenshots it
 * left. play() has to come first, since it sets the folder that the shot checks read from. The
 * veil checks compare the same points in two shots of one journey, so they need no fixed colours.
 */
#include "tests/scenario/StationJourneyTest.h"

#include <filesystem>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"

StationJourneyTest::StationJourneyTest(std::string scene, std::string unlockSetting)
    : scene_(std::move(scene)), unlockSetting_(std::move(unlockSetting)) {}

void StationJourneyTest::TearDown() {
    eng::AutoreleasePool::current().clear();
}

void StationJourneyTest::play(const std::string& name, const std::string& size, float layoutScale) {
    shots = std::string(SHOTS_DIR) + "/" + name;
    std::filesystem::create_directories(shots);
    // The data folder belongs to the fixture, so a second play in the same test finds what the
    // first one left there.
    const std::string text =
        journeyScriptForLayoutScale(journeyScriptWithShotsIn(JOURNEY_SCRIPT, shots), layoutScale);
    const std::string script = folder.write("journey.txt", text);
    std::vector<std::string> argv = {YUMBLY_BINARY, "--headless", "--strict", "--size", size, "--scene", scene_};
    if (!unlockSetting_.empty()) argv.insert(argv.end(), {"--set", unlockSetting_});
    argv.insert(argv.end(), {"--script", script});
    ProgramRun run = ProgramRun::run(argv, {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "journey.log");
    // A fatal failure leaves only this method; the calling test goes on unless it checks for it.
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

eng::Image* StationJourneyTest::shot(const char* name) const {
    return eng::Image::createWithImageFile(shots + "/" + name);
}

// The sum runs from 0 to 765. The image must not be null, so callers check it first.
int StationJourneyTest::brightness(const eng::Image* image, int x, int yFromTop) {
    const eng::Color4B c = image->getPixel(x, yFromTop);
    return c.r + c.g + c.b;
}

void StationJourneyTest::expectVeiled(const char* tutorialShot, const char* servedShot,
                                      std::initializer_list<std::pair<int, int>> veiled) const {
    eng::Image* tutorial = shot(tutorialShot);
    eng::Image* served = shot(servedShot);
    ASSERT_TRUE(tutorial && served) << tutorialShot << ", " << servedShot;
    // With 400 in the served shot, 339 passes and 340 fails. A point at 60 or less there can never
    // pass, so choose bright ones.
    for (const auto& [x, y] : veiled)
        EXPECT_LT(brightness(tutorial, x, y), brightness(served, x, y) - 60) << "at " << x << ", " << y;
}

void StationJourneyTest::expectVeilWithWindow(const char* tutorialShot, const char* servedShot,
                                              std::initializer_list<std::pair<int, int>> veiled,
                                              std::pair<int, int> window) const {
    expectVeiled(tutorialShot, servedShot, veiled);
    eng::Image* tutorial = shot(tutorialShot);
    eng::Image* served = shot(servedShot);
    // Checked again because a fatal failure inside expectVeiled returns only from that call.
    ASSERT_TRUE(tutorial && served);
    // Here a small loss is allowed: 400 in the served shot accepts 380 and more.
    EXPECT_GE(brightness(tutorial, window.first, window.second),
              brightness(served, window.first, window.second) - 20)
        << "the window at " << window.first << ", " << window.second;
}

void StationJourneyTest::expectShotWidth(const char* shotName, int width) const {
    eng::Image* image = shot(shotName);
    // Stops before a missing shot's width is read.
    ASSERT_TRUE(image) << shotName;
    EXPECT_EQ(image->getWidth(), width);
}
