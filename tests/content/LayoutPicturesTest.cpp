/*
 * Walks the resource folder, picks out the JSON documents that are layouts and checks that the
 * pictures their widgets name are there as files.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

void collectPictures(const Json& widget, std::vector<std::string>& out) {
    if (!widget.is_object()) return;
    // The default stands in for missing options, so a bare widget adds nothing but its children
    // are still visited.
    const Json options = widget.value("options", Json::object());
    for (const char* key : {"fileNameData", "normalData", "pressedData", "disabledData"}) {
        if (options.contains(key) && options[key].contains("path")) out.push_back(options[key]["path"]);
    }
    for (const Json& child : widget.value("children", Json::array())) collectPictures(child, out);
}

}  // namespace

// A picture a layout names but the content lacks would show as a placeholder.
TEST(LayoutPictures, EveryPictureThatALayoutNamesExists) {
    const std::filesystem::path resources(YUMBLY_RESOURCES_DIR);
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const Json document = Json::parse(in, nullptr, false);
        // A file that fails to parse isn't an object either, so it is passed over here together
        // with JSON of other kinds.
        if (!document.is_object() || !document.contains("widgetTree")) continue;
        ++layouts;
        std::vector<std::string> pictures;
        collectPictures(document["widgetTree"], pictures);
        for (const std::string& picture : pictures)
            EXPECT_TRUE(std::filesystem::is_regular_file(resources / picture))
                << entry.path() << " names " << picture;
    }
    // Without this, a folder with no layouts would pass having checked nothing.
    EXPECT_GT(layouts, 0);
}
