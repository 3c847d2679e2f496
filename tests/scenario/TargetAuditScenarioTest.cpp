#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/support/TempFolder.h"

namespace {

// Every station open and past its tutorial, so each screen is audited as it plays.
const char* const kSettings[] = {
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

// Every scene the game registers, at 4:3 and 16:9: any flag the reviewed list does not hold
// fails, so no new screen can slip in with a target a small child cannot find or hit.
TEST(TargetAuditScenarioTest, EveryScreenKeepsItsTargetsBigApartAndInView) {
    TempFolder folder;
    std::vector<std::string> argv = {YUMBLY_BINARY, "--headless", "--audit-targets"};
    for (const char* setting : kSettings) {
        argv.push_back("--set");
        argv.push_back(setting);
    }
    const ProgramRun run =
        ProgramRun::run(argv, {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "audit.log");
    ASSERT_NE(run.output.find("audit P001 4:3"), std::string::npos) << run.output;
    ASSERT_NE(run.output.find("audit Welcome 16:9"), std::string::npos) << run.output;
    const std::set<std::string> known = knownFlags();
    ASSERT_FALSE(known.empty()) << KNOWN_FLAGS;
    std::istringstream lines(run.output);
    int flags = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("flag ", 0) != 0) continue;
        ++flags;
        EXPECT_TRUE(known.count(line.substr(5))) << "new flag: " << line;
    }
    EXPECT_EQ(run.exitCode, flags > 0 ? 1 : 0);
    eng::AutoreleasePool::current().clear();
}

}  // namespace
