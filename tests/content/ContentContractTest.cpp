/*
 * Tests the checker that the content tests rely on, using small data files with known gaps.
 * Requirements are chained onto one ContentContract, missing() returns a text for each unmet one,
 * and check() turns the outcome into a gtest result. The expected lists are compared whole, so
 * wording and order matter too.
 */
#include "tests/support/ContentContract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kLayout = "layout_small.json";

}  // namespace

TEST(ContentContract, MetWhenFilesAndRegisteredNodesExist) {
    ContentContract contract(YUMBLY_TEST_DATA_DIR);
    // "Name" and "CLASSNAME" spell keys in other cases, which the loader accepts.
    contract.file(kLayout).nodes(kLayout, {"buttonOK", "iconOK", "lblGolds"});
    EXPECT_TRUE(contract.check());
}

TEST(ContentContract, NamesEachMissingFileAndNode) {
    ContentContract contract(YUMBLY_TEST_DATA_DIR);
    // kLayout and buttonOK do exist, so they show that met requirements leave no line among the
    // failures.
    contract.files({"button/none.png", kLayout})
        .nodes(kLayout, {"buttonOK", "buttonCancel", "rootPanel", "unsupported", "insideUnsupported"})
        .nodes("absent.json", {"x"})
        .nodes("broken_layout.json", {"y"});
    // Problems appear in the order the requirements were added. A layout that is absent or
    // unreadable gives one line for itself, not a line for the node asked of it.
    const std::vector<std::string> expected = {
        "missing file: button/none.png",
        "missing node \"buttonCancel\" in layout_small.json",
        // The root widget is the layer itself and is never registered.
        "missing node \"rootPanel\" in layout_small.json",
        // Widgets of unknown classes are skipped with their subtree.
        "missing node \"unsupported\" in layout_small.json",
        "missing node \"insideUnsupported\" in layout_small.json",
        "missing layout: absent.json",
        "unreadable layout: broken_layout.json",
    };
    EXPECT_EQ(contract.missing(), expected);

    const ::testing::AssertionResult result = contract.check();
    EXPECT_FALSE(result);
    // The message has to name the gap, since it is what a failing content test prints.
    EXPECT_NE(std::string(result.message()).find("missing node \"buttonCancel\" in layout_small.json"),
              std::string::npos);
}

TEST(ContentContract, TimelinesSubSpritesAndSkeletonAnimations) {
    ContentContract contract(YUMBLY_TEST_DATA_DIR);
    // A sub-sprite may be asked for with an index or by name alone. "bird" is asked for twice:
    // index 0 is met, index 2 is reported. kLayout is readable but lacks the animation "blink", so
    // the animation is reported and not the file.
    contract.timelines(kLayout, {"aniIn", "aniOut"})
        .subSprites("tree_small.plist", {{"btnClose", 1}, {"bird", 0}, {"num", 2}, {"bird", 2}, {"nest"}})
        .subSprites("absent.plist", {{"x"}})
        .subSprites("broken_layout.json", {{"y"}})
        .skeletonAnimations("skeleton_small.json", {"happy", "rage"})
        .skeletonAnimations(kLayout, {"blink"})
        .timelines("absent.json", {"x"});
    const std::vector<std::string> expected = {
        "missing timeline \"aniOut\" in layout_small.json",
        // Without an "index" a sub-sprite takes its place in the dictionary.
        "sub-sprite \"bird\" in tree_small.plist has index 0, not 2",
        "missing sub-sprite \"nest\" in tree_small.plist",
        "missing plist: absent.plist",
        "unreadable plist node tree: broken_layout.json",
        "missing skeleton animation \"rage\" in skeleton_small.json",
        "missing skeleton animation \"blink\" in layout_small.json",
        "missing layout: absent.json",
    };
    EXPECT_EQ(contract.missing(), expected);
}
