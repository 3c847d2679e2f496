/*
 * Runs the built program with a short script and judges it from outside: by its exit code, its log
 * text, and the picture and scene dump the script leaves behind. Runs of the full splash script go
 * through play(), which derives the script, data folder, log and result files from the run's name,
 * so two runs in one test stay apart if their names differ. Cases that need another script or a
 * set number of frames call ProgramRun::run directly. Results are read back only after the run has
 * ended, so a test checks the exit code before it looks at them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ProgramRun.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/support/TempFolder.h"

namespace {

// The start of the game as a player sees it: the splash hands over to the home scene.
const char* const kScript =
    "frames 1\n"
    "expect scene Splash\n"
    "wait 0.3\n"
    "expect scene TransitionFade\n"
    "wait 1\n"
    "expect scene Welcome\n"
    "expect visible train\n"
    "expect visible play\n"
    "shot next.png\n"
    "dump next.json\n";

class SplashScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder.write("splash.txt", kScript); }
    // The tests never release the images they load; the pool is emptied here after each one.
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // yumbly with the script and a private settings store; runs in the temporary folder's files.
    ProgramRun play(const std::vector<std::string>& launcher, const std::vector<std::string>& options,
                    const std::string& name, std::vector<std::string> environment = {}) {
        // The launcher's words must come first: with xvfb-run in front, the binary and its options
        // become the command that xvfb-run starts. An empty launcher leaves the binary itself as
        // the program to run.
        std::vector<std::string> argv = launcher;
        argv.push_back(YUMBLY_BINARY);
        argv.insert(argv.end(), options.begin(), options.end());
        std::string script = m_folder / (name + ".txt");
        std::string text = kScript;
        for (const char* file : {"next.png", "next.json"}) {
            // Replaced once, not in a loop: the full path ends in the same file name, so a
            // repeated search would find it forever. The result is not checked, so kScript must
            // keep both names; otherwise replace() throws std::out_of_range. For the run "first",
            // "next.png" becomes a path ending in "first-next.png".
            size_t at = text.find(file);
            text.replace(at, std::string(file).size(), m_folder / (name + "-" + file));
        }
        m_folder.write(name + ".txt", text);
        argv.insert(argv.end(), {"--strict", "--script", script});
        environment.push_back("YUMBLY_DATA_DIR=" + (m_folder / (name + "-data")));
        return ProgramRun::run(argv, environment, m_folder / (name + ".log"));
    }
    // A file that cannot be opened reads as "", so two missing files would compare equal; check
    // the run's exit code first.
    std::string read(const std::string& name) const {
        std::ifstream in(m_folder / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    eng::Image* image(const std::string& name) const {
        return eng::Image::createWithImageFile(m_folder / name);
    }

    TempFolder m_folder;
};

TEST_F(SplashScenarioTest, HeadlessRunPassesTheSplashAndShowsTheHomeScene) {
    ProgramRun run = play({}, {"--headless"}, "headless");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    eng::Image* shot = image("headless-next.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), 1024);
    EXPECT_EQ(shot->getHeight(), 768);
    // The points lie near the top and bottom edges of the 768 pixel high picture, so a scene drawn
    // over only part of the height is likely to fail one of them.
    eng::Color4B sky = shot->getPixel(600, 12);
    EXPECT_GT(sky.b, sky.r);  // a blue sky, not a black frame
    eng::Color4B ground = shot->getPixel(20, 760);
    EXPECT_GT(ground.g, ground.b);
    EXPECT_NE(read("headless-next.json").find("\"train09\""), std::string::npos);
}

TEST_F(SplashScenarioTest, TheSameScriptRepeatsExactly) {
    ASSERT_EQ(play({}, {"--headless"}, "first").exitCode, 0);
    ASSERT_EQ(play({}, {"--headless"}, "second").exitCode, 0);
    // Both files are compared byte for byte with no tolerance, so a time stamp or an unseeded
    // random value in either would fail this. The second run has a data folder of its own and
    // cannot pick up settings from the first.
    EXPECT_EQ(read("first-next.json"), read("second-next.json"));
    EXPECT_EQ(read("first-next.png"), read("second-next.png"));
}

TEST_F(SplashScenarioTest, AFailedExpectationSaysWhatItFound) {
    m_folder.write("wrong.txt", "wait 1.2\nexpect scene Placeholder\n");
    ProgramRun run =
        ProgramRun::run({YUMBLY_BINARY, "--headless", "--script", m_folder / "wrong.txt"},
                        {"YUMBLY_DATA_DIR=" + (m_folder / "wrong-data")}, m_folder / "wrong.log");
    // --strict is not passed here: a failed expectation gives exit code 1 without it.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("line 2: expect scene Placeholder: found scene \"Welcome\""), std::string::npos)
        << run.output;
}

// A garbled settings file is an error logged while the session starts: every driven run counts it,
// and --strict fails the run for it.
TEST_F(SplashScenarioTest, StrictRunsFailOnAnyLoggedErrorAndEveryRunSaysHowManyThereWere) {
    struct Case {
        const char* name;
        bool strict;
        bool damaged;
        int exitCode;
        const char* summary;
    };
    // The first two rows differ only in --strict, so the option alone turns the same logged error
    // into exit code 1. The third shows that --strict leaves a run without errors at 0.
    const Case cases[] = {{"lenient", false, true, 0, "yumbly: 1 errors and"},
                          {"strict", true, true, 1, "yumbly: 1 errors and"},
                          {"strict-clean", true, false, 0, "yumbly: 0 errors and"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string data = m_folder / (std::string(c.name) + "-data");
        // The text breaks off inside a tag, so it is not well-formed XML. It has to be in the data
        // folder before the run starts.
        if (c.damaged) m_folder.write(std::string(c.name) + "-data/UserDefault.xml", "<userDefaultRoot><entry");
        std::vector<std::string> argv = {YUMBLY_BINARY, "--headless", "--frames", "30"};
        if (c.strict) argv.push_back("--strict");
        ProgramRun run = ProgramRun::run(argv, {"YUMBLY_DATA_DIR=" + data}, m_folder / (std::string(c.name) + ".log"));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.summary), std::string::npos) << run.output;
        // The message must appear exactly when the exit code is 1: the lenient run counts its
        // error but must not print this line.
        EXPECT_EQ(run.output.find("--strict: the run logged") != std::string::npos, c.exitCode == 1) << run.output;
    }
}

TEST_F(SplashScenarioTest, APlainRunEndsWithNoEngineObjectAlive) {
    ProgramRun run = ProgramRun::run({YUMBLY_BINARY, "--headless", "--strict", "--frames", "120"},
                                     {"YUMBLY_DATA_DIR=" + (m_folder / "plain-data"), "YUMBLY_LOG=warning"},
                                     m_folder / "plain.log");
    // Checked first, because a run that died early would lack the searched words too.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("still alive"), std::string::npos) << run.output;
}

TEST_F(SplashScenarioTest, DesktopWindowShowsTheSameFrame) {
    std::string xvfb = ProgramRun::findInPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the desktop window run is skipped";
    ProgramRun headless = play({}, {"--headless"}, "reference");
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    ProgramRun window = play({xvfb, "-a", "-s", "-screen 0 1280x1024x24"}, {}, "window", {ProgramRun::kSilentAudio});
    ASSERT_EQ(window.exitCode, 0) << window.output;
    // Exit code 0 alone does not prove that a window opened, so the log is searched as well.
    ASSERT_EQ(window.output.find("no display found"), std::string::npos) << "the window did not open:\n"
                                                                         << window.output;
    eng::Image* a = image("reference-next.png");
    eng::Image* b = image("window-next.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Equal sizes are needed before the loop below, which walks both buffers with an index bounded
    // by the first one's length.
    ASSERT_EQ(a->getWidth(), b->getWidth());
    ASSERT_EQ(a->getHeight(), b->getHeight());
    // Loosely: two GL paths may round edges differently, but the picture is the same.
    size_t differing = 0;
    const uint8_t* pa = a->getData();
    const uint8_t* pb = b->getData();
    // Four bytes make a pixel; the first three are compared and the fourth is skipped. The largest
    // channel difference decides: (100, 120, 90) against (110, 120, 107) gives 17 and counts,
    // while 16 would not.
    for (size_t i = 0; i < a->getDataLength(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(pa[i + c] - pb[i + c]));
        differing += d > 16 ? 1 : 0;
    }
    size_t pixels = a->getDataLength() / 4;
    // At 1024x768 there are 786432 pixels; the division rounds down to 7864, so at most 7863 may
    // differ.
    EXPECT_LT(differing, pixels / 100) << differing << " of " << pixels << " pixels differ";
}

}  // namespace
