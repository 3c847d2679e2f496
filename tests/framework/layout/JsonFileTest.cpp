/*
 * Checks reading a layout file through the path resolver hook, both when the file can be read and
 * when it can't. The fixture installs a resolver that points into the test data directory, and the
 * buffer read is then passed to the parser, as a caller would do.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "JsonTree.h"
#include "framework/layout/Json.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace zv;

std::string resolveInTestData(const char* path) {
    return std::string(YUMBLY_TEST_DATA_DIR) + "/" + path;
}

class JsonReadFile : public ::testing::Test {
protected:
    void SetUp() override { _setPathResolver(resolveInTestData); }
    // The resolver is global, so it is reset to keep it from reaching other tests.
    void TearDown() override { _setPathResolver(nullptr); }
};

TEST_F(JsonReadFile, ReadsTheResolvedFileNulTerminated) {
    // Binary mode keeps line endings as they are, so the byte counts can be compared.
    std::ifstream file(resolveInTestData("small_layout.json"), std::ios::binary);
    std::stringstream expected;
    expected << file.rdbuf();

    // Starts at a value the file doesn't have, so a length left unwritten shows.
    size_t length = 99;
    char* buffer = _Util_readFile("small_layout.json", &length);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(length, expected.str().size());
    EXPECT_EQ(std::string(buffer, length), expected.str());
    EXPECT_EQ(buffer[length], '\0');

    JsonTree tree = parseJson(buffer);
    // Freed before the tree is read: the nodes must not point into the text.
    _free(buffer);
    ASSERT_NE(tree, nullptr);
    const Json* button = Json_getItemAt(Json_getItem(Json_getItem(tree.get(), "widgetTree"), "children"), 0);
    EXPECT_STREQ(Json_getString(Json_getItem(button, "options"), "name", nullptr), "buttonOK");
}

TEST_F(JsonReadFile, UnreadableFilesGiveNullAndLengthZeroWithALogLine) {
    // The three are a file that doesn't exist, an empty name and a directory.
    for (const char* path : {"missing.json", "", "."}) {
        LogCapture log;
        size_t length = 99;
        EXPECT_EQ(_Util_readFile(path, &length), nullptr) << path;
        EXPECT_EQ(length, 0u) << path;
        EXPECT_EQ(log.getLines().size(), 1u) << path;
        EXPECT_EQ(log.count("Json: cannot read file ("), 1u) << "through the engine's log: " << path;
    }
    size_t length = 99;
    EXPECT_EQ(_Util_readFile(nullptr, &length), nullptr);
    EXPECT_EQ(length, 0u);
}

}  // namespace
