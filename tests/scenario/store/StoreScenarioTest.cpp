/*
 * Checks buying in the store and the station menu by running the game on scripts and reading its
 * screenshots and log. The runs of one test share the data folder in m_folder, so what the first
 * run saves is there for the second. The store test seeds gold before its first run and compares
 * button colours afterwards; the menu test counts lines in the program's output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

class StoreScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(SHOTS_DIR); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    ProgramRun play(const std::string& scene, const std::string& scriptName,
                    const std::vector<std::string>& environment = {}) {
        // The script's name also names the log, so two plays in one test keep separate logs, such
        // as purchase.txt.log and rerun.txt.log.
        const std::string script = m_folder.write(
            scriptName, journeyScriptWithShotsIn(std::string(SCRIPTS_DIR) + "/" + scriptName, SHOTS_DIR));
        std::vector<std::string> env = {"YUMBLY_DATA_DIR=" + (m_folder / "data")};
        env.insert(env.end(), environment.begin(), environment.end());
        return ProgramRun::run({YUMBLY_BINARY, "--headless", "--strict", "--scene", scene, "--script", script}, env,
                               m_folder / (scriptName + ".log"));
    }
    // Writes the whole settings file anew, so it belongs before the first run: called between two
    // runs it would wipe what the first one saved.
    void seedGold(int gold) {
        m_folder.write(
            "data/UserDefault.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>\n\t<entry key=\"gold\" value=\"" +
                std::to_string(gold) + "\" />\n</userDefaultRoot>\n");
    }
    static eng::Image* shot(const char* name) {
        return eng::Image::createWithImageFile(std::string(SHOTS_DIR) + "/" + name);
    }
    // How far a pixel is from grey: a gold button is yellow, a bought one grey.
    static int colourfulness(const eng::Image* image, int x, int yFromTop) {
        const eng::Color4B c = image->getPixel(x, yFromTop);
        // The spread between the strongest and the weakest channel: (250, 200, 40) gives 210,
        // while a grey (128, 128, 128) gives 0 whatever its brightness. The test asks for more
        // than 120 for yellow and less than 40 for grey.
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    }

    TempFolder m_folder;
};

TEST_F(StoreScenarioTest, GoldBuysACarriageThatStaysBoughtInTheNextRun) {
    seedGold(300);
    ProgramRun first = play("Store", "purchase.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The gold is not seeded again here, so this run starts from the settings the first one left.
    ProgramRun second = play("Store", "rerun.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;

    // The hot dogs' gold button, left of its price: yellow while for sale, grey once bought.
    eng::Image* forSale = shot("5-hot-dogs.png");
    eng::Image* bought = shot("7-greyed.png");
    eng::Image* again = shot("9-rerun.png");
    ASSERT_TRUE(forSale && bought && again);
    EXPECT_GT(colourfulness(forSale, 270, 545), 120);
    EXPECT_LT(colourfulness(bought, 270, 545), 40);
    EXPECT_LT(colourfulness(again, 470, 545), 40);  // the second card after the fountain
}

TEST_F(StoreScenarioTest, StationMenuFoldsSwitchesMusicAndAsksTheHostAtMostOnceASecond) {
    ProgramRun run = play("P001", "station-menu.txt", {"YUMBLY_LOG=debug"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto count = [&](const std::string& line) {
        int n = 0;
        // The search goes on one character after each hit, and npos ends it. A text that does not
        // occur counts as 0, which the last check below expects.
        for (size_t at = run.output.find(line); at != std::string::npos; at = run.output.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("android on menu button click."), 3);
    EXPECT_EQ(count("host request outside the home scene ignored"), 2);
    EXPECT_EQ(count("cannot find picture"), 0);
}

}  // namespace
