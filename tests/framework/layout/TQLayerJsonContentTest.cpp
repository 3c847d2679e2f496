// The game's own layout documents build cleanly: every picture, font and skeleton they name is
// found and every widget is of a class the loader knows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/base/Log.h"

namespace yumbly::test {
namespace {

// Resource names of the documents under Resources/food that hold a widget tree.
std::vector<std::string> gameLayouts() {
    std::vector<std::string> names;
    const std::filesystem::path root(YUMBLY_RESOURCES_DIR);
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "food", error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        if (text.str().find("\"widgetTree\"") != std::string::npos)
            names.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    return names;
}

std::vector<std::string>& problems() {
    static std::vector<std::string> lines;
    return lines;
}

void collectProblems(eng::LogLevel level, const char* tag, const char* message) {
    if (level >= eng::LogLevel::Warning) problems().push_back(std::string(tag) + ": " + message);
}

class TQLayerJsonContentTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({YUMBLY_RESOURCES_DIR});
        problems().clear();
        eng::setLogSink(&collectProblems);
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        LayoutFixture::TearDown();
    }
};

TEST_F(TQLayerJsonContentTest, EveryGameLayoutBuildsWithoutWarnings) {
    const std::vector<std::string> layouts = gameLayouts();
    if (layouts.empty()) GTEST_SKIP() << "no layout documents under Resources/food yet";
    for (const std::string& name : layouts) {
        SCOPED_TRACE(name);
        problems().clear();
        TQLayerJson* layer = load(name);
        ASSERT_NE(layer, nullptr);
        EXPECT_GT(layer->getSubNodeCount(), 0);
        for (const std::string& line : problems()) ADD_FAILURE() << line;
    }
}

}  // namespace
}  // namespace yumbly::test
