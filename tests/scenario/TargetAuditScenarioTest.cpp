#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/support/TempFolder.h"

namespace {

// Every station open and past its tutorial, and today's daily bonus taken (the runner's clock
// starts on 1 May 2026), so each screen is audited as it plays.
const char* const kSettings[] = {
    "lastDay=20260501",
    "unlockCottonCandy=true", "unlockFrenchFries=true", "unlockFrenchJuice=true", "unlockHamburg=true",
    "unlockHotdog=true",      "unlockIceCream=true",    "unlockPopper=true",      "learn1=false",
    "learn2=false",           "learn3=false",           "learn4=false",           "learn5=false",
    "learn6=false",           "learn7=false",           "learn8=false",           "learn9=false",
};

std::set<std::string> knownFlags() {
    std::set<std::string> known;
    std::ifstream file(KNOWN_FLAGS);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') known.insert(line);
    }
    return known;
}

ProgramRun audit(const TempFolder& folder, const std::vector<std::string>& extra,
                 const char* binary = YUMBLY_BINARY) {
    std::vector<std::string> argv = {binary, "--headless", "--strict", "--audit-targets"};
    for (const char* setting : kSettings) {
        argv.push_back("--set");
        argv.push_back(setting);
    }
    argv.insert(argv.end(), extra.begin(), extra.end());
    return ProgramRun::run(argv, {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "audit.log");
}

std::vector<std::string> flagLines(const std::string& output) {
    std::vector<std::string> flags;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("flag ", 0) == 0) flags.push_back(line.substr(5));
    }
    return flags;
}

// Every scene the game registers, at 4:3 and 16:9: any flag the reviewed list does not hold
// fails, so no new screen can slip in with a target a small child cannot find or hit.
TEST(TargetAuditScenarioTest, EveryScreenKeepsItsTargetsBigApartAndInView) {
    TempFolder folder;
    const ProgramRun run = audit(folder, {});
    ASSERT_NE(run.output.find("audit P001 4:3"), std::string::npos) << run.output;
    ASSERT_NE(run.output.find("audit Welcome 16:9"), std::string::npos) << run.output;
    const std::set<std::string> known = knownFlags();
    const std::vector<std::string> flags = flagLines(run.output);
    for (const std::string& flag : flags) EXPECT_TRUE(known.count(flag)) << "new flag: " << flag;
    EXPECT_EQ(run.exitCode, flags.empty() ? 0 : 1);
    eng::AutoreleasePool::current().clear();
}

// The option itself: --scene audits that scene alone, one line per target in a fixed layout, a
// total, and the exit code tells a clean screen from a flagged one; an unknown scene is refused.
TEST(TargetAuditScenarioTest, TheOptionAuditsOneSceneAndAnswersByItsExitCode) {
    TempFolder folder;
    const ProgramRun clean = audit(folder, {"--scene", "P005"});
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_NE(clean.output.find("audit P005 4:3\n"), std::string::npos);
    EXPECT_NE(clean.output.find("audit P005 16:9\n"), std::string::npos);
    EXPECT_EQ(clean.output.find("audit P001"), std::string::npos) << "only the scene asked for";
    EXPECT_TRUE(std::regex_search(clean.output, std::regex(R"(\n  dish +\d+ x \d+ +at \( *\d+, +\d+\)  nearest \S+ +gap +\d+\.\d)")))
        << clean.output;
    EXPECT_NE(clean.output.find("audit: 0 flagged targets"), std::string::npos);

    const ProgramRun flagged = audit(folder, {"--scene", "CrowdedTestScene"}, YUMBLY_TESTSTATION_BINARY);
    EXPECT_EQ(flagged.exitCode, 1) << flagged.output;
    const std::vector<std::string> flags = flagLines(flagged.output);
    EXPECT_EQ(flags, (std::vector<std::string>{"CrowdedTestScene 4:3 TQSprite small crowded",
                                               "CrowdedTestScene 4:3 TQSprite small crowded",
                                               "CrowdedTestScene 16:9 TQSprite small crowded",
                                               "CrowdedTestScene 16:9 TQSprite small crowded"}))
        << flagged.output;
    EXPECT_NE(flagged.output.find("audit: 4 flagged targets"), std::string::npos);

    const ProgramRun unknown = audit(folder, {"--scene", "NoSuchScene"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.output.find("audit NoSuchScene"), std::string::npos);
    eng::AutoreleasePool::current().clear();
}


// The text the audit printed for one scene on one screen, up to the next scene's heading.
std::string section(const std::string& output, const std::string& scene, const std::string& screen) {
    const std::string heading = "audit " + scene + " " + screen + "\n";
    const size_t start = output.find(heading);
    if (start == std::string::npos) return "";
    const size_t end = output.find("\naudit ", start + heading.size());
    return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A fresh save as a child first meets it: tutorials running and carriages locked. The tutorial's
// mask must let the target it shows through its window, and a locked carriage shows its store
// over everything, so only the store's targets count.
TEST(TargetAuditScenarioTest, AFreshSaveLeavesEachTutorialStepHittableAndLockedCarriagesInTheStore) {
    TempFolder folder;
    const ProgramRun run = ProgramRun::run({YUMBLY_BINARY, "--headless", "--strict", "--audit-targets"},
                                           {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "audit.log");
    const std::set<std::string> known = knownFlags();
    for (const std::string& flag : flagLines(run.output)) {
        EXPECT_TRUE(known.count(flag)) << "new flag: " << flag;
        EXPECT_EQ(flag.find(" blocked"), std::string::npos) << flag;
    }
    const struct {
        const char* scene;
        const char* shown;   // a target the child can hit now
        const char* hidden;  // one the tutorial mask or the store keeps out of reach
    } cases[] = {
        {"P001", "basket", "sauce001"},     {"P003", "food005", "food001"}, {"P002", "yellowButton011", "fruit001"},
        {"P004", "yellowButton014", "cone001"}, {"P009", "yellowButton010", "basket"},
    };
    for (const auto& c : cases) {
        for (const char* screen : {"4:3", "16:9"}) {
            const std::string text = section(run.output, c.scene, screen);
            ASSERT_FALSE(text.empty()) << c.scene << " " << screen << "\n" << run.output;
            EXPECT_NE(text.find(std::string("  ") + c.shown + " "), std::string::npos) << text;
            EXPECT_EQ(text.find(std::string("  ") + c.hidden + " "), std::string::npos) << text;
        }
    }
    eng::AutoreleasePool::current().clear();
}

}  // namespace
