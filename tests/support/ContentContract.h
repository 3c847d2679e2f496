#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// What a class needs from the content, declared by its test and checked in one go:
//
//   ContentContract contract(YUMBLY_RESOURCES_DIR);
//   contract.file("button/menu.png").nodes("food/HomePage.json", {"btnStore", "trainHead"})
//       .timelines("food/HomePage.json", {"aniTrain"})
//       .subSprites("infoDialog/dialog.plist", {{"btnClose", 0}, {"btnLikeUs", 1}})
//       .skeletonAnimations("food/model/skeleton.json", {"happy"});
//   EXPECT_TRUE(contract.check());
//
// A failed check names every missing file, node, timeline, sub-sprite and animation, one per line.
class ContentContract {
public:
    // A sub-sprite looked up by name; `index` is the tag its clicks are told apart by (-1: any).
    struct SubSprite {
        std::string name;
        int index = -1;
    };

    // resourcesDir: the folder that paths are relative to (normally YUMBLY_RESOURCES_DIR).
    explicit ContentContract(std::string resourcesDir);

    // A file the class reads by path.
    ContentContract& file(const std::string& path);
    ContentContract& files(const std::vector<std::string>& paths);
    // Names the class looks up in a layout: each must be the "name" of a widget that
    // the layout loader registers (any widget below the root of a known class).
    ContentContract& nodes(const std::string& layout, const std::vector<std::string>& names);
    // Timelines the class plays: each must name an entry of the layout's "animation" -> "actionlist".
    ContentContract& timelines(const std::string& layout, const std::vector<std::string>& names);
    // Sub-sprites of a plist node tree ("subSprite"), by name and index (the "index" entry, or the
    // place in the dictionary without one).
    ContentContract& subSprites(const std::string& plist, const std::vector<SubSprite>& needs);
    // Animations the class starts on a skeleton: keys of the skeleton file's "animations".
    ContentContract& skeletonAnimations(const std::string& skeleton, const std::vector<std::string>& names);

    // One line per unmet need, in declaration order; empty when all are met.
    std::vector<std::string> missing() const;
    ::testing::AssertionResult check() const;

private:
    using Check = std::function<void(std::vector<std::string>& unmet)>;

    std::string path(const std::string& relative) const;

    std::string m_resourcesDir;
    std::vector<Check> m_checks;
};
