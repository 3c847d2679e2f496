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
    int play(const std::string& name, const std::string& script) {
        const TempFolder& folder = *m_folders.emplace_back(std::make_unique<TempFolder>());
        const std::string file = folder.write(name + ".txt", script);
        ProgramRun run = ProgramRun::run(
            {YUMBLY_BINARY, "--headless", "--scene", "P001", "--script", file, "--set", "learn1=false"},
            {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / (name + ".log"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        m_outbox = folder / "data/outbox";
        return run.exitCode;
    }
    static std::string taps(int count, const std::string& at) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "tap " + at + "\nwait 0.3\n";
        return text;
    }

    std::vector<std::unique_ptr<TempFolder>> m_folders;
    std::string m_outbox;
};

// The number is drawn when the gate opens; the run is the same frame for frame each time, so the
// count read from the first run's dump is the count the next runs ask for.
TEST_F(ForParentScenarioTest, TheShownCountSendsTheDraftAnotherDoesNot) {
    const std::string opening = journeyScriptWithShotsIn(EMAIL_SCRIPT, SHOTS_DIR);
    ASSERT_EQ(play("open", opening), 0);
    EXPECT_EQ(draftsIn(m_outbox), 0u) << "nothing is sent while the gate asks";

    const nlohmann::json dump = nlohmann::json::parse(readFile(std::string(SHOTS_DIR) + "/gate.json"));
    const nlohmann::json* number = findNode(dump, "num");
    const nlohmann::json* bird = findNode(dump, "bird");
    ASSERT_TRUE(number && bird);
    const std::string picture = number->value("picture", "");
    ASSERT_EQ(picture.size(), std::string("forParent/00N.png").size()) << picture;
    const int count = picture[12] - '0';
    ASSERT_TRUE(count >= 2 && count <= 4) << picture;
    const std::string birdAt =
        std::to_string((*bird)["position"][0].get<float>()) + " " + std::to_string((*bird)["position"][1].get<float>());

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

}  // namespace
