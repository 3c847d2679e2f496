#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a class needs from the content, declared by its test and checked in one go:
//
//   ContentContract contract(YUMBLY_RESOURCES_DIR);
//   contract.file("button/menu.png").nodes("food/HomePage.json", {"btnStore", "trainHead"});
//   EXPECT_TRUE(contract.check());
//
// A failed check names every missing file and node, one per line.
class ContentContract {
public:
    // resourcesDir: the folder that paths are relative to (normally YUMBLY_RESOURCES_DIR).
    explicit ContentContract(std::string resourcesDir);

    // A file the class reads by path.
    ContentContract& file(const std::string& path);
    ContentContract& files(const std::vector<std::string>& paths);
    // Names the class looks up in a layout: each must be the "name" of a widget that
    // the layout loader registers (any widget below the root of a known class).
    ContentContract& nodes(const std::string& layout, const std::vector<std::string>& names);

    // One line per unmet need, in declaration order; empty when all are met.
    std::vector<std::string> missing() const;
    ::testing::AssertionResult check() const;

private:
    struct LayoutNeed {
        std::string layout;
        std::vector<std::string> names;
    };

    std::string path(const std::string& relative) const;

    std::string m_resourcesDir;
    std::vector<std::string> m_files;
    std::vector<LayoutNeed> m_layouts;
};
