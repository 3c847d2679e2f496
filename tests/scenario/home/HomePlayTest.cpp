#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

// The script for a screen whose layouts are drawn at `scale` around the design centre. The step
// after the comment line "# drawn at its own size" is kept (the daily bonus dialog keeps its size);
// the one after "# in the top-left corner" is scaled around the screen's top-left corner, where
// the station menu hangs.
std::string scriptForScale(const std::string& script, float scale) {
    std::istringstream in(script);
    std::string out, previous;
    for (std::string line; std::getline(in, line); previous = line) {
        std::string step = line;
        if (previous == "# in the top-left corner") {
            // Around the top-left corner: the design centre moves by the screen's cut-off top.
            const float top = 384.f + 384.f * scale;
            std::istringstream words(line);
            std::string verb;
            float x = 0.f, y = 0.f;
            words >> verb >> x >> y;
            std::ostringstream moved;
            moved << verb << " " << x * scale << " " << top - (768.f - y) * scale;
            step = moved.str();
        } else if (previous != "# drawn at its own size") {
            step = journeyScriptForLayoutScale(line, scale);
            if (!step.empty() && step.back() == '\n') step.pop_back();
        }
        out += step + "\n";
    }
    return out;
}

struct Screen {
    const char* name;
    const char* size;
    float layoutScale;  // the home layout is drawn at this scale around the design centre
};

class HomePlayTest : public ::testing::TestWithParam<Screen> {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    std::string shots() const { return std::string(SHOTS_DIR) + "/" + GetParam().name; }

    // One run of yumbly on the shared save, playing a script of this folder at the screen's size.
    ProgramRun play(const std::string& script, const char* startTime) {
        std::filesystem::create_directories(shots());
        const std::string text = scriptForScale(
            journeyScriptWithShotsIn(std::string(SCRIPTS_DIR) + "/" + script, shots()), GetParam().layoutScale);
        const std::string path = m_folder.write(script, text);
        return ProgramRun::run({YUMBLY_BINARY, "--headless", "--strict", "--size", GetParam().size, "--start-time", startTime,
                                "--script", path},
                               {"YUMBLY_DATA_DIR=" + (m_folder / "data")}, m_folder / (script + ".log"));
    }

    // The x of the first node of that name in a scene dump.
    float xOf(const std::string& dump, const std::string& name) const {
        std::ifstream in(shots() + "/" + dump);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        const size_t at = all.find("\"name\": \"" + name + "\"");
        const size_t position = all.find("\"position\": [", at);
        EXPECT_NE(at, std::string::npos) << name << " in " << dump;
        if (at == std::string::npos || position == std::string::npos) return 0.f;
        return std::stof(all.substr(position + 13));
    }

    TempFolder m_folder;
};

TEST_P(HomePlayTest, FromAFreshSaveThroughTheStationTheStoreARestartAndTheNextDay) {
    // 1000 gold in the settings store, to buy with.
    std::filesystem::create_directories(m_folder / "data");
    m_folder.write("data/UserDefault.xml",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>\n"
                   "  <entry key=\"gold\" value=\"1000\" />\n</userDefaultRoot>\n");
    ProgramRun first = play("play.txt", "2026-05-01T10:00:00");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    // The landscape follows the train: the hills at half its way, the flowers in front at 1.2.
    const float rest = xOf("05-train-at-rest.json", "train");
    for (const char* dump : {"06-dragged.json", "07-flicked.json"}) {
        const float moved = xOf(dump, "train") - rest;
        EXPECT_LT(moved, -100.f) << dump;
        EXPECT_NEAR(xOf(dump, "bg001") - xOf("05-train-at-rest.json", "bg001"), moved * 0.5f, 0.5f) << dump;
        EXPECT_NEAR(xOf(dump, "bg002") - xOf("05-train-at-rest.json", "bg002"), moved * 1.2f, 0.5f) << dump;
    }
    // The flick's finger went 100 layout points: the train went on further (dumps are in screen points).
    EXPECT_LT(xOf("07-flicked.json", "train"), xOf("06-dragged.json", "train") - 150.f * GetParam().layoutScale)
        << "the flick threw it on";
    // Back from the station, the train stands where it was left.
    EXPECT_FLOAT_EQ(xOf("10-back-home.json", "train"), xOf("08-left-here.json", "train"));

    ProgramRun restart = play("restart.txt", "2026-05-01T12:00:00");
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    ProgramRun nextDay = play("newday.txt", "2026-05-02T10:00:00");
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.output;

}

INSTANTIATE_TEST_SUITE_P(Screens, HomePlayTest,
                         ::testing::Values(Screen{"4x3", "1024x768", 1.f}, Screen{"16x9", "1920x1080", 0.75f}),
                         [](const auto& info) { return std::string("Screen") + info.param.name; });

}  // namespace
