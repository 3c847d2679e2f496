/*
 * Checks the JSON parser from text to linked nodes: kinds, numbers, strings, error positions,
 * nesting depth and memory use. Most tests run a table of short texts through parseJson, whose
 * JsonTree owns the nodes, and compare the result or the pointer from Json_getError. The memory
 * tests call Json_create and Json_dispose directly, so they can count the blocks still held after
 * each step. Their hooks are global and are put back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>

#include "JsonTree.h"
#include "framework/layout/Json.h"

namespace {

using namespace zv;

TEST(JsonParser, BuildsLinkedNodesWithKindsAndKeys) {
    JsonTree tree = parseJson(R"( [false, true, null, 4, "s", [], {"k": {}}] )");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->kind, Json_Array);
    EXPECT_EQ(tree->key, nullptr);
    // In the same order as the elements in the text above, since the loop walks both together.
    const int kinds[] = {Json_False, Json_True, Json_NULL, Json_Number, Json_String, Json_Array, Json_Object};
    const Json* previous = nullptr;
    const Json* item = tree->firstChild;
    for (int kind : kinds) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, kind);
        // Checks the backward links as well; the first element's must be null.
        EXPECT_EQ(item->previous, previous);
        EXPECT_EQ(item->key, nullptr);
        // Only string nodes carry a stringValue.
        EXPECT_EQ(item->stringValue == nullptr, kind != Json_String);
        previous = item;
        item = item->next;
    }
    EXPECT_EQ(item, nullptr);
    const Json* emptyArray = Json_getItemAt(tree.get(), 5);
    EXPECT_EQ(emptyArray->firstChild, nullptr);
    const Json* member = Json_getItemAt(tree.get(), 6)->firstChild;
    EXPECT_STREQ(member->key, "k");
    // The member's name is in key, so stringValue stays null although the text has a string there.
    EXPECT_EQ(member->stringValue, nullptr);
    EXPECT_EQ(member->kind, Json_Object);
}

// Numbers accumulate in single precision, as the layout documents expect.
TEST(JsonParser, ReadsNumbersInSinglePrecision) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* text;
        float floatValue;
        int32_t intValue;
    };
    // Floats have 24 bits of precision: 16777217 falls back to 16777216, and near 123456789 they
    // lie 8 apart, giving 123456792. intValue is the float cut towards zero, so -3.75 gives -3,
    // and values beyond the int32 range stop at its limits.
    const Case cases[] = {
        {"-12.5e1", -125.0f, -125},
        {"16777217", 16777216.0f, 16777216},
        {"123456789", 123456792.0f, 123456792},
        {"0", 0.0f, 0},
        {"-0.5", -0.5f, 0},
        {"3.75", 3.75f, 3},
        {"-3.75", -3.75f, -3},
        {"0.1", 0.1f, 0},
        {"1E2", 100.0f, 100},
        {"1e+2", 100.0f, 100},
        {"25e-2", 0.25f, 0},
        {"1.", 1.0f, 1},  // a point without a digit is not consumed
        {"1.e5", 1.0f, 1},
        {"007", 0.0f, 0},  // one leading zero, then the number ends
        {"1e", 1.0f, 1},
        {"-", 0.0f, 0},
        {"0e99", 0.0f, 0},  // not 0 * infinity
        {"1e99", kInfinity, kIntMax},
        {"-1e99", -kInfinity, kIntMin},
        {"1e-99", 0.0f, 0},
        {"2147483647", 2147483520.0f, 2147483520},  // rounded at every digit
        {"3e9", 3e9f, kIntMax},
        {"-3e9", -3e9f, kIntMin},
        {"1e999999999999", kInfinity, kIntMax},
    };
    for (const Case& c : cases) {
        JsonTree tree = parseJson(c.text);
        ASSERT_NE(tree, nullptr) << c.text;
        EXPECT_EQ(tree->kind, Json_Number) << c.text;
        // Compared exactly, because the way the digits are accumulated is part of what is tested.
        EXPECT_EQ(tree->floatValue, c.floatValue) << c.text;
        EXPECT_EQ(tree->intValue, c.intValue) << c.text;
    }
}

TEST(JsonParser, DecodesEscapesToUtf8) {
    struct Case {
        const char* text;
        std::string bytes;
    };
    // A surrogate pair joins into one code point: d83d and de00 give 0x10000 + 0x3D * 0x400 +
    // 0x200 = 0x1F600, four bytes in UTF-8. An escaped zero is dropped; kept, it would end the C
    // string early.
    const Case cases[] = {
        {R"("\u00e9")", "\xC3\xA9"},
        {R"("\u20AC")", "\xE2\x82\xAC"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("a\udc00b")", "ab"},     // lone low surrogate vanishes
        {R"("a\ud83db")", "ab"},     // high surrogate without partner vanishes
        {R"("\ud83d\u0041")", "A"},  // a second escape that does not pair is kept
        {R"("x\u0000y")", "xy"},
        {R"("\u41z")", "Az"},  // up to four hex digits
        {R"("\u")", ""},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\"\\\/\q")", "\"\\/q"},
        {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},
        {"\"cut off", "cut off"},  // the end of the text ends the string
        {"\"trailing\\", "trailing"},
    };
    for (const Case& c : cases) {
        JsonTree tree = parseJson(c.text);
        ASSERT_NE(tree, nullptr) << c.text;
        ASSERT_EQ(tree->kind, Json_String) << c.text;
        EXPECT_EQ(std::string(tree->stringValue), c.bytes) << c.text;
    }
}

// Long strings outgrow the room a string gets before it is measured, escapes included.
TEST(JsonParser, DecodesLongStringsWhole) {
    for (size_t length : {250, 251, 252, 253, 254, 255, 256, 300, 70000}) {
        std::string plain(length, 'a');
        // The escapes follow the plain run and decode to 2 + 1 + 4 = 7 bytes, so across these
        // lengths multi-byte output falls at different distances from the end of the first room.
        std::string text = "[\"" + plain + R"(\u00e9\n\ud83d\ude00")" + ", \"" + plain + "\"]";
        JsonTree tree = parseJson(text.c_str());
        ASSERT_NE(tree, nullptr) << length;
        EXPECT_EQ(std::string(Json_getItemAt(tree.get(), 0)->stringValue),
                  plain + "\xC3\xA9\n\xF0\x9F\x98\x80");
        // The string after the long one must be intact too, which fails if the first wrote past
        // its space.
        EXPECT_EQ(std::string(Json_getItemAt(tree.get(), 1)->stringValue), plain);
    }
}

TEST(JsonParser, IgnoresBytesAfterTheFirstValue) {
    for (const char* text : {"{} trailing", "[1] ]", "truex", "null,", "\"a\"\"b\"", "12abc"}) {
        EXPECT_NE(parseJson(text), nullptr) << text;
        // Leftover text is no error either, so a caller can't learn from Json_getError that some
        // remained.
        EXPECT_EQ(Json_getError(), nullptr) << text;
    }
}

TEST(JsonParser, SyntaxErrorsReportWhereParsingStopped) {
    struct Case {
        const char* text;
        size_t errorOffset;
    };
    // In "[007]" the number ends after one zero, so the error is at offset 2, where a comma or
    // bracket should be. In "[\"abc" the string runs to the end of the text, and the error is the
    // missing bracket at offset 5.
    const Case cases[] = {
        {"[1 2]", 3},       // missing comma: at the second element
        {R"({"a" 1})", 5},  // missing colon: at the value
        {"", 0},           {"  \n", 3},   {"[1,]", 3},  {R"({"a":1,})", 7}, {"{1:2}", 1},
        {R"({"a":})", 5},  {"[\"abc", 5}, {"[007]", 2}, {"[1.]", 2},        {"nul", 0},
        {".5", 0},         {"\x80", 0},  // bytes of 128 and above are not white space
        {"[[[]]", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseJson(c.text), nullptr) << c.text;
        // The error is a pointer into the caller's text, not a copy, so it means something only
        // while that text lives.
        EXPECT_EQ(Json_getError(), c.text + c.errorOffset) << c.text;
    }
    EXPECT_EQ(parseJson(nullptr), nullptr);
    // With no text there is no position to report.
    EXPECT_EQ(Json_getError(), nullptr);
}

TEST(JsonParser, SuccessClearsTheErrorAndErrorsStayOnTheirThread) {
    const char* bad = "[1 2]";
    ASSERT_EQ(parseJson(bad), nullptr);
    // A successful parse on another thread must not clear this thread's error. The join makes sure
    // it has finished before the check.
    std::thread([] { EXPECT_NE(parseJson("[]"), nullptr); }).join();
    EXPECT_EQ(Json_getError(), bad + 3);
    EXPECT_NE(parseJson("[]"), nullptr);
    EXPECT_EQ(Json_getError(), nullptr);
}

// Hostile nesting fails like a syntax error instead of exhausting the stack.
TEST(JsonParser, CapsNestingDepth) {
    // Repeats open and then close depth times; open may be several characters long.
    auto nested = [](const std::string& open, const std::string& close, int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    EXPECT_NE(parseJson(nested("[", "]", 512).c_str()), nullptr);
    // 511 openings of five characters each put the inserted {} at the innermost place, which makes
    // 512 levels in all.
    EXPECT_NE(parseJson(nested(R"({"a":)", "}", 511).insert(511 * 5, "{}").c_str()), nullptr);

    std::string deepArrays = nested("[", "]", 513);
    EXPECT_EQ(parseJson(deepArrays.c_str()), nullptr);
    // 512 levels pass, so the error points at the 513th bracket, offset 512.
    EXPECT_EQ(Json_getError(), deepArrays.c_str() + 512);

    std::string deepObjects = nested(R"({"a":)", "}", 600);
    EXPECT_EQ(parseJson(deepObjects.c_str()), nullptr);
    // Each level takes five characters here, so the 513th brace is at 512 * 5.
    EXPECT_EQ(Json_getError(), deepObjects.c_str() + 512 * 5);

    // A million levels would need very deep recursion; the cap must stop at the same bracket as
    // before.
    std::string unclosed(1000000, '[');
    EXPECT_EQ(parseJson(unclosed.c_str()), nullptr);
    EXPECT_EQ(Json_getError(), unclosed.c_str() + 512);
}

// Counts the blocks taken through the memory hooks and fails after a budget.
class JsonMemoryHooks : public ::testing::Test {
protected:
    // Static, because the hooks are plain functions without a fixture object to reach.
    static inline int live = 0;
    static inline int budget = 0;

    static void* countedMalloc(size_t size) {
        // The first budget calls succeed and each later one returns null. A refused call isn't
        // counted in live.
        if (budget-- <= 0) return nullptr;
        ++live;
        return std::malloc(size);
    }
    static void countedFree(void* pointer) {
        // live returns to 0 only if there are as many releases as blocks taken.
        --live;
        std::free(pointer);
    }

    void SetUp() override {
        live = 0;
        _setMalloc(countedMalloc);
        _setFree(countedFree);
    }
    void TearDown() override {
        _setMalloc(nullptr);
        _setFree(nullptr);
    }
};

TEST_F(JsonMemoryHooks, DisposeReleasesEveryBlockOfTheTree) {
    std::string big = "[";
    // Each object ends with a comma, so the {} added afterwards closes the list validly and makes
    // 20001 elements.
    for (int i = 0; i < 20000; ++i) big += R"({"name": "item", "x": 1.5},)";
    big += "{}]";
    budget = 1000;
    // Kept as a raw pointer so the test decides when the tree goes and can check live right after.
    Json* root = Json_create(big.c_str());
    ASSERT_NE(root, nullptr);
    // More than one block is needed here, or the test wouldn't show that dispose walks all of
    // them.
    EXPECT_GT(live, 1);
    EXPECT_EQ(Json_getSize(root), 20001);
    Json_dispose(root);
    EXPECT_EQ(live, 0);
}

TEST_F(JsonMemoryHooks, AllocationFailureReturnsNullWithoutErrorOrLeak) {
    // Nodes outweigh this text many times, so the tree spans several blocks.
    std::string big = "[";
    for (int i = 0; i < 20000; ++i) big += "0,";
    big += "0]";
    // Each allowance moves the failure one block later, from the very first to the fourth, so
    // blocks already taken have to be given back.
    for (int allowed : {0, 1, 2, 3}) {
        ASSERT_EQ(parseJson("[1 2]"), nullptr);
        budget = allowed;
        EXPECT_EQ(Json_create(big.c_str()), nullptr) << allowed;
        EXPECT_EQ(Json_getError(), nullptr) << allowed;
        EXPECT_EQ(live, 0) << allowed;
    }
}

TEST_F(JsonMemoryHooks, DisposingAnInnerNodeKeepsTheTree) {
    budget = 10;
    Json* root = Json_create(R"({"a": [1, 2], "b": 3})");
    ASSERT_NE(root, nullptr);
    // Disposing a node that isn't the root must release nothing: "b" is still readable, and
    // disposing the root brings live to 0, not below.
    Json_dispose(Json_getItem(root, "a"));
    EXPECT_EQ(Json_getInt(root, "b", 0), 3);
    Json_dispose(root);
    EXPECT_EQ(live, 0);
}

}  // namespace
