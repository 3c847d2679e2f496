#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kConcurrentRuns = 4;

// Every scene the program can be started in, as it names them itself, so scenes registered later
// join these runs without a change here.
std::vector<std::string> registeredScenes(const TempFolder& folder) {
    ProgramRun run = ProgramRun::run({YUMBLY_BINARY, "--headless", "--scene", "?", "--frames", "0"},
                                     {"YUMBLY_DATA_DIR=" + (folder / "list-data")}, folder / "list.log");
    const std::string marker = "(known: ";
    size_t from = run.output.find(marker);
    size_t to = run.output.find(')', from);
    std::vector<std::string> scenes;
    if (from == std::string::npos || to == std::string::npos) return scenes;
    std::istringstream names(run.output.substr(from + marker.size(), to - from - marker.size()));
    for (std::string name; names >> name;) scenes.push_back(name);
    return scenes;
}

size_t occurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

class EverySceneScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenes = registeredScenes(folder);
        ASSERT_GE(scenes.size(), 3u) << "the program named no scenes";
    }
    ProgramRun play(const std::string& scene, const std::string& run, std::vector<std::string> options,
                    std::vector<std::string> environment = {}) {
        std::vector<std::string> argv = {YUMBLY_BINARY, "--headless", "--scene", scene};
        argv.insert(argv.end(), options.begin(), options.end());
        environment.push_back("YUMBLY_DATA_DIR=" + (folder / (scene + "-" + run + "-data")));
        return ProgramRun::run(argv, environment, folder / (scene + "-" + run + ".log"));
    }

    TempFolder folder;
    std::vector<std::string> scenes;
};

// The monkey kept in each scene: nothing it does may log an error (the run fails then), and no
// scene may be entered twice over (its nodes would register their touches again). Frames are not
// drawn, so thousands of events stay cheap; drawing faults are the scripted journeys' to find.
// A few scenes run at once, so the slowest one (the painting canvas) sets the time.
TEST_F(EverySceneScenarioTest, TheMonkeyInEverySceneLogsNoError) {
    std::vector<ProgramRun> runs(scenes.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < kConcurrentRuns; ++worker) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < scenes.size(); i = next++) {
                runs[i] = play(scenes[i], "monkey",
                               {"--monkey", "2000", "--monkey-stay", "--seed", "19", "--draw-every", "0", "--strict"});
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    for (size_t i = 0; i < scenes.size(); ++i) {
        SCOPED_TRACE(scenes[i]);
        EXPECT_EQ(runs[i].exitCode, 0) << runs[i].output;
        EXPECT_EQ(runs[i].output.find("already registered"), std::string::npos) << runs[i].output;
    }
}

// A fontconfig setup that finds no font at all.
std::string noFontConfig(const TempFolder& folder) {
    return folder.write("fonts.conf",
                        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        "<fontconfig></fontconfig>\n");
}

// A system without any font: every scene runs and draws without text and says so once.
TEST_F(EverySceneScenarioTest, EverySceneRunsWithoutAnyFont) {
    std::string config = noFontConfig(folder);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        ProgramRun run = play(scene, "nofont", {"--frames", "240", "--draw-every", "10"},
                              {"FONTCONFIG_FILE=" + config});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_LE(occurrences(run.output, "no font on this system"), 1u) << run.output;
        EXPECT_EQ(run.output.find("cannot find font"), std::string::npos) << run.output;
    }
}

// Without a font the labels show no text, but what they count goes on: the fried drumstick journey
// plays to its end and each customer pays. A label that cannot be drawn must not take the gold
// counter with it, nor the coins that fly to the counter.
TEST_F(EverySceneScenarioTest, TheFriedDrumstickJourneyPaysWithoutAnyFont) {
    std::ifstream in(P001_JOURNEY);
    std::string script;
    for (std::string line; std::getline(in, line);) {
        // What it saves for looking at is left out.
        if (line.rfind("shot ", 0) != 0 && line.rfind("dump ", 0) != 0) script += line + "\n";
    }
    ASSERT_NE(script.find("expect setting gold 1"), std::string::npos);
    ProgramRun run = play("P001", "nofont-journey", {"--script", folder.write("journey.txt", script)},
                          {"FONTCONFIG_FILE=" + noFontConfig(folder)});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
