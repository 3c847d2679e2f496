/*
 * Checks how parsed JSON trees are read through the Json functions. Each test parses a short text
 * into an owning JsonTree and queries it with borrowed pointers, which must not be used once the
 * tree goes out of scope. The tests move from finding members and elements to the typed getters,
 * then to lookups on null or scalar nodes, whose "absent" answers let callers chain lookups
 * without checking each step.
 */
#include "framework/layout/Json.h"

#include <gtest/gtest.h>

#include "JsonTree.h"

namespace {

using namespace zv;

TEST(JsonLookup, EmptyObjectHasNoMembers) {
    JsonTree tree = parseJson("{}");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->kind, Json_Object);
    EXPECT_EQ(tree->firstChild, nullptr);
    EXPECT_EQ(Json_getSize(tree.get()), 0);
    // Neither an empty nor a null key finds anything here, as there is no member to compare with.
    EXPECT_EQ(Json_getItem(tree.get(), ""), nullptr);
    EXPECT_EQ(Json_getItem(tree.get(), "name"), nullptr);
    EXPECT_EQ(Json_getItem(tree.get(), nullptr), nullptr);
}

TEST(JsonLookup, KeysFoldAsciiCaseAndTheFirstMatchWins) {
    JsonTree tree = parseJson(R"({"Name": 1, "name": 2, "\u00c9t\u00c9": 3})");
    ASSERT_NE(tree, nullptr);
    for (const char* key : {"name", "NAME", "nAmE"}) {
        const Json* member = Json_getItem(tree.get(), key);
        ASSERT_NE(member, nullptr) << key;
        EXPECT_EQ(member->intValue, 1) << key;
        EXPECT_STREQ(member->key, "Name") << key;
    }
    // The whole key has to match: neither a prefix such as "nam" nor the longer "names" finds the
    // member.
    EXPECT_EQ(Json_getItem(tree.get(), "nam"), nullptr);
    EXPECT_EQ(Json_getItem(tree.get(), "names"), nullptr);
    // Only ASCII letters fold: the bytes of É are compared as they are.
    EXPECT_NE(Json_getItem(tree.get(), "\xC3\x89t\xC3\x89"), nullptr);
    EXPECT_EQ(Json_getItem(tree.get(), "\xC3\xA9t\xC3\xA9"), nullptr);
}

// Array elements carry no key, so a null key finds the first of them, 10. An empty key is still a
// key and matches none.
TEST(JsonLookup, NullKeyMatchesOnlyMembersWithoutKey) {
    JsonTree tree = parseJson("[10, 20]");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(Json_getItem(tree.get(), nullptr), nullptr);
    EXPECT_EQ(Json_getItem(tree.get(), nullptr)->intValue, 10);
    EXPECT_EQ(Json_getItem(tree.get(), ""), nullptr);
}

TEST(JsonLookup, ItemAtClampsLowIndicesAndEndsPastTheLast) {
    JsonTree tree = parseJson("[1,2,3]");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Json_getSize(tree.get()), 3);
    struct Case {
        int index;
        int expected;  // 0: no element
    };
    // Index -5 is clamped to 0 and gives 1, while index 3, one past the end, gives null and is not
    // clamped back.
    for (Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 0}, Case{100, 0}}) {
        const Json* item = Json_getItemAt(tree.get(), c.index);
        if (c.expected == 0) {
            EXPECT_EQ(item, nullptr) << c.index;
        } else {
            ASSERT_NE(item, nullptr) << c.index;
            EXPECT_EQ(item->intValue, c.expected) << c.index;
        }
    }
}

// The typed getters read a present member by its kind and use the default only for an absent one.
TEST(JsonLookup, TypedGettersFollowTheMemberKind) {
    JsonTree tree = parseJson(
        R"({"t": true, "f": false, "one": 1, "n": null, "s": "true", "x": 2.75, "neg": -3.9, "o": {}})");
    ASSERT_NE(tree, nullptr);
    struct Case {
        const char* key;
        bool boolValue;           // read with default true
        int intValue;             // read with default 7
        float floatValue;         // read with default -1
        const char* stringValue;  // read with default "default"
    };
    // A present member of another kind gives false, 0 or a null string, not the default. Numbers
    // are cut toward zero: 2.75 reads as 2 and -3.9 as -3. The number 1 and the string "true" both
    // read as false.
    const Case cases[] = {
        {"t", true, 0, 0.0f, nullptr},         {"f", false, 0, 0.0f, nullptr},
        {"one", false, 1, 1.0f, nullptr},      {"n", false, 0, 0.0f, nullptr},
        {"s", false, 0, 0.0f, "true"},         {"x", false, 2, 2.75f, nullptr},
        {"neg", false, -3, -3.9f, nullptr},    {"o", false, 0, 0.0f, nullptr},
        {"absent", true, 7, -1.0f, "default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Json_getBool(tree.get(), c.key, true), c.boolValue) << c.key;
        EXPECT_EQ(Json_getInt(tree.get(), c.key, 7), c.intValue) << c.key;
        EXPECT_EQ(Json_getFloat(tree.get(), c.key, -1.0f), c.floatValue) << c.key;
        EXPECT_STREQ(Json_getString(tree.get(), c.key, "default"), c.stringValue) << c.key;
    }
    // The table reads "absent" with default true; the opposite default shows that the caller's
    // value is what comes back.
    EXPECT_FALSE(Json_getBool(tree.get(), "absent", false));
    // A true node keeps intValue 1, but the int getter truncates the number value.
    EXPECT_EQ(Json_getItem(tree.get(), "t")->intValue, 1);
}

TEST(JsonLookup, NullContainerReadsAsAbsent) {
    EXPECT_EQ(Json_getItem(static_cast<Json*>(nullptr), "a"), nullptr);
    EXPECT_EQ(Json_getItemAt(static_cast<Json*>(nullptr), 0), nullptr);
    EXPECT_EQ(Json_getSize(nullptr), 0);
    EXPECT_STREQ(Json_getString(nullptr, "a", "d"), "d");
    EXPECT_EQ(Json_getFloat(nullptr, "a", 1.5f), 1.5f);
    EXPECT_EQ(Json_getInt(nullptr, "a", 3), 3);
    EXPECT_TRUE(Json_getBool(nullptr, "a", true));

    // A scalar root has no children, so it has size 0 and each named lookup falls back to the
    // default.
    JsonTree scalar = parseJson("12");
    ASSERT_NE(scalar, nullptr);
    EXPECT_EQ(Json_getSize(scalar.get()), 0);
    EXPECT_EQ(Json_getInt(scalar.get(), "a", 4), 4);
}

// The layout loader chains lookups through optional sub-objects.
TEST(JsonLookup, ChainedLookupsThroughAMissingSubObject) {
    JsonTree tree = parseJson(R"({"options": {"fileNameData": {"path": "a.png"}}})");
    ASSERT_NE(tree, nullptr);
    Json* options = Json_getItem(tree.get(), "options");
    EXPECT_STREQ(Json_getString(Json_getItem(options, "fileNameData"), "path", nullptr), "a.png");
    // The missing "normalData" gives null, which the outer getter takes as an absent container and
    // answers with its default, here null as well.
    EXPECT_STREQ(Json_getString(Json_getItem(options, "normalData"), "path", nullptr), nullptr);
    EXPECT_EQ(Json_getSize(Json_getItem(tree.get(), "children")), 0);
}

}  // namespace
