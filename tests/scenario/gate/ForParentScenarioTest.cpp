#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "tests/scenario/JourneyScript.h"
#include "tests/scenario/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first node of a scene dump with that layout name; null when there is none.
const nlohmann::json* findNode(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    for (const nlohmann::json& child : node["children"])
        if (const nlohmann::json* found = findNode(child, name)) return found;
    return nullptr;
}

size_t draftsIn(const std::string& folder) {
    std::error_code error;
    size_t count = 0;
    for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::end(it);
         ++it)
        ++count;
    return count;
}

class ForParentScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(SHOTS_DIR); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Plays the script from a fresh save in its own data folder; answers the exit code.
    int play(const std::string& name, const std::string& script, const std::string& scene = "P001") {
        const TempFolder& folder = *m_folders.emplace_back(std::make_unique<TempFolder>());
        const std::string file = folder.write(name + ".txt", script);
        ProgramRun run = ProgramRun::run({YUMBLY_BINARY, "--headless", "--strict", "--scene", scene, "--script", file, "--set",
                                          "learn1=false", "--set", "lastDay=20260501"},
                                         {"YUMBLY_DATA_DIR=" + (folder / "data"), "YUMBLY_LOG=debug"},
                                         folder / (name + ".log"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        m_outbox = folder / "data/outbox";
        m_output = run.output;
        return run.exitCode;
    }
    // How many customers' hearts ran out in the last run.
    int heartsRanOut() const {
        int n = 0;
        for (size_t at = m_output.find("hearts ran out"); at != std::string::npos;
             at = m_output.find("hearts ran out", at + 1))
            ++n;
        return n;
    }
    // The gate's count and where its bird is ("x y"), from a dump of the open gate.
    static std::pair<int, std::string> readGate(const std::string& dumpFile) {
        const nlohmann::json dump = nlohmann::json::parse(readFile(std::string(SHOTS_DIR) + "/" + dumpFile));
        const nlohmann::json* number = findNode(dump, "num");
        const nlohmann::json* bird = findNode(dump, "bird");
        if (!number || !bird) return {0, ""};
        const std::string picture = number->value("picture", "");  // "forParent/00N.png"
        const int count = picture.size() == 17 ? picture[12] - '0' : 0;
        return {count, std::to_string((*bird)["position"][0].get<float>()) + " " +
                           std::to_string((*bird)["position"][1].get<float>())};
    }
    static std::string taps(int count, const std::string& at) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "tap " + at + "\nwait 0.3\n";
        return text;
    }

    std::vector<std::unique_ptr<TempFolder>> m_folders;
    std::string m_outbox;
    std::string m_output;
};

// The number is drawn when the gate opens; the run is the same frame for frame each time, so the
// count read from the first run's dump is the count the next runs ask for.
TEST_F(ForParentScenarioTest, TheShownCountSendsTheDraftAnotherDoesNot) {
    const std::string opening = journeyScriptWithShotsIn(EMAIL_SCRIPT, SHOTS_DIR);
    ASSERT_EQ(play("open", opening), 0);
    EXPECT_EQ(draftsIn(m_outbox), 0u) << "nothing is sent while the gate asks";

    const auto [count, birdAt] = readGate("gate.json");
    ASSERT_TRUE(count >= 2 && count <= 4) << count;

    const std::string shots = std::string(SHOTS_DIR) + "/";
    ASSERT_EQ(play("pass", opening + taps(count, birdAt) + "shot " + shots + "gate-2-tapped.png\nwait 2\n" +
                               "expect visible snapshotLayer\nshot " + shots + "gate-3-sent.png\n"),
              0);
    ASSERT_EQ(draftsIn(m_outbox), 1u) << "the shown count sends the draft";
    const std::string draft = readFile(std::filesystem::directory_iterator(m_outbox)->path());
    EXPECT_NE(draft.find("Subject: Yumbly!"), std::string::npos);
    EXPECT_NE(draft.find("filename=\"screenshot.jpg\""), std::string::npos);

    for (int wrong : {count - 1, count + 1}) {
        ASSERT_EQ(play("wrong" + std::to_string(wrong), opening + taps(wrong, birdAt) + "wait 3.5\n"
                                                                             "expect visible snapshotLayer\n"),
                  0);
        EXPECT_EQ(draftsIn(m_outbox), 0u) << wrong << " taps for " << count;
    }
}

// The parents' corner through the gate: relaxed customers wait 60 s with full hearts; gentle ones
// wait twice as long as the described 24 s before their hearts run out.
TEST_F(ForParentScenarioTest, TheParentsCornerSetsHowLongCustomersWait) {
    const std::string opening = journeyScriptWithShotsIn(CORNER_SCRIPT, SHOTS_DIR);
    ASSERT_EQ(play("corner-open", opening, "Welcome"), 0);
    const auto [count, birdAt] = readGate("corner-gate.json");
    ASSERT_TRUE(count >= 2 && count <= 4) << count;
    const std::string shots = std::string(SHOTS_DIR) + "/";
    // Passes the gate, picks a patience button at (x, y), closes the corner, opens station 1 and
    // stays `seconds` after its first customers came.
    auto corner = [&](const std::string& button, int stored, const std::string& shot, float seconds) {
        return opening + taps(count, birdAt) + "wait 2\nexpect visible parentsCorner\ntap " + button +
               "\nframes 2\nexpect setting customerPatience " + std::to_string(stored) + "\nshot " + shots + shot +
               ".png\ntap 792 574\nwait 1.2\ntap 706 267\nwait 1.5\nexpect scene P001\nwait " +
               std::to_string(seconds) + "\nshot " + shots + shot + "-station.png\n";
    };
    ASSERT_EQ(play("relaxed", corner("692 434", 2, "corner-relaxed", 62.f), "Welcome"), 0);
    EXPECT_EQ(heartsRanOut(), 0) << "relaxed: a minute and no heart has run out";

    ASSERT_EQ(play("normal", opening + taps(count, birdAt) + "wait 2\ntap 792 574\nwait 1.2\ntap 706 267\n"
                                                             "wait 1.5\nexpect scene P001\nwait 40\n",
                   "Welcome"),
              0);
    EXPECT_GE(heartsRanOut(), 1) << "normal: the first hearts run out after 24 s";
    ASSERT_EQ(play("gentle", corner("512 434", 1, "corner-gentle", 40.f), "Welcome"), 0);
    EXPECT_EQ(heartsRanOut(), 0) << "gentle: 40 s and no heart has run out yet";
    ASSERT_EQ(play("gentle-later", corner("512 434", 1, "corner-gentle", 56.f), "Welcome"), 0);
    EXPECT_GE(heartsRanOut(), 1) << "gentle: after 48 s they do";
}

}  // namespace
