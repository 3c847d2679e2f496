#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/support/TempFolder.h"

namespace {

// The fried drumstick station while its window changes size: F11 there and back, and a window
// resized to 16:9. Shots go to NAME-a.png ... NAME-d.png.
const char* const kScript =
    "wait 1\n"
    "shot @-a.png\n"
    "key fullscreen\n"
    "frames 5\n"
    "shot @-b.png\n"
    "key fullscreen\n"
    "frames 5\n"
    "shot @-c.png\n"
    "resize 1280 720\n"
    "frames 5\n"
    "shot @-d.png\n";

constexpr const char* kXvfbScreen = "-screen 0 1600x900x24";

class ScreenFitScenarioTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    ProgramRun play(const std::vector<std::string>& launcher, const std::vector<std::string>& options,
                    const std::string& name) {
        std::string script = kScript;
        for (size_t at = script.find('@'); at != std::string::npos; at = script.find('@'))
            script.replace(at, 1, m_folder / name);
        std::vector<std::string> argv = launcher;
        argv.insert(argv.end(),
                    {YUMBLY_BINARY, "--strict", "--scene", "P001", "--script", m_folder.write(name + ".txt", script)});
        argv.insert(argv.end(), options.begin(), options.end());
        return ProgramRun::run(argv, {"YUMBLY_DATA_DIR=" + (m_folder / (name + "-data")), ProgramRun::kSilentAudio},
                               m_folder / (name + ".log"));
    }
    eng::Image* shot(const std::string& name) const {
        return eng::Image::createWithImageFile(m_folder / name);
    }

    TempFolder m_folder;
};

// The share of pixels that differ clearly (two GL paths may round edges differently).
double differingShare(eng::Image& a, eng::Image& b) {
    size_t differing = 0;
    const uint8_t* pa = a.getData();
    const uint8_t* pb = b.getData();
    for (size_t i = 0; i < a.getDataLength(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(pa[i + c] - pb[i + c]));
        differing += d > 16 ? 1 : 0;
    }
    return static_cast<double>(differing) / static_cast<double>(a.getDataLength() / 4);
}

TEST_F(ScreenFitScenarioTest, TheWindowFollowsF11BothWaysAndAResizeAsTheHeadlessRunDoes) {
    std::string xvfb = ProgramRun::findInPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the desktop window run is skipped";
    // No window manager runs under xvfb-run: fullscreen and its end must work without one.
    ProgramRun window = play({xvfb, "-a", "-s", kXvfbScreen}, {}, "window");
    ASSERT_EQ(window.exitCode, 0) << window.output;
    ASSERT_EQ(window.output.find("no display found"), std::string::npos) << window.output;
    ProgramRun headless = play({}, {"--headless"}, "headless");
    ASSERT_EQ(headless.exitCode, 0) << headless.output;

    struct Expected {
        const char* file;
        int width, height;
    };
    for (const Expected& e : {Expected{"window-a.png", 1024, 768}, Expected{"window-b.png", 1600, 900},
                              Expected{"window-c.png", 1024, 768}, Expected{"window-d.png", 1280, 720},
                              Expected{"headless-b.png", 1024, 768}, Expected{"headless-d.png", 1280, 720}}) {
        SCOPED_TRACE(e.file);
        eng::Image* image = shot(e.file);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getWidth(), e.width);
        EXPECT_EQ(image->getHeight(), e.height);
        // Drawn to the edges: the top-right corner shows the landscape, not an empty frame.
        eng::Color4B corner = image->getPixel(image->getWidth() - 8, 8);
        EXPECT_GT(corner.r + corner.g + corner.b, 60) << "the view does not fill the window";
    }
    // After the same last re-fit (a re-fit starts the landscape's pass again, and the headless
    // run has no F11 to follow) both runs show the same picture.
    for (const char* suffix : {"-a.png", "-d.png"}) {
        SCOPED_TRACE(suffix);
        eng::Image* a = shot(std::string("window") + suffix);
        eng::Image* b = shot(std::string("headless") + suffix);
        ASSERT_TRUE(a && b && a->getWidth() == b->getWidth() && a->getHeight() == b->getHeight());
        EXPECT_LT(differingShare(*a, *b), 0.01) << "window and headless show the same picture";
    }
}

}  // namespace
