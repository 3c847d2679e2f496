#include "tests/support/ContentContract.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using Json = nlohmann::json;

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Layout keys are matched without regard to ASCII case, as the loader does.
const Json* member(const Json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (sameIgnoringCase(it.key(), key)) return &it.value();
    }
    return nullptr;
}

// Widgets of other classes are skipped by the loader together with their subtree.
bool isKnownClass(const Json& widget) {
    static const char* const kClasses[] = {"Panel",       "ImageView",  "Button",   "Label",   "ZVSpineView",
                                           "LabelBMFont", "ScrollView", "ListView", "PageView"};
    const Json* name = member(widget, "classname");
    if (!name || !name->is_string()) return false;
    const std::string value = name->get<std::string>();
    return std::any_of(std::begin(kClasses), std::end(kClasses), [&](const char* c) { return value == c; });
}

void collectNames(const Json& widget, std::set<std::string>& names) {
    const Json* children = member(widget, "children");
    if (!children || !children->is_array()) return;
    for (const Json& child : *children) {
        if (!isKnownClass(child)) continue;
        const Json* options = member(child, "options");
        const Json* name = options ? member(*options, "name") : nullptr;
        if (name && name->is_string()) names.insert(name->get<std::string>());
        collectNames(child, names);
    }
}

}  // namespace

ContentContract::ContentContract(std::string resourcesDir) : m_resourcesDir(std::move(resourcesDir)) {}

ContentContract& ContentContract::file(const std::string& path) {
    m_files.push_back(path);
    return *this;
}

ContentContract& ContentContract::files(const std::vector<std::string>& paths) {
    m_files.insert(m_files.end(), paths.begin(), paths.end());
    return *this;
}

ContentContract& ContentContract::nodes(const std::string& layout, const std::vector<std::string>& names) {
    m_layouts.push_back({layout, names});
    return *this;
}

std::string ContentContract::path(const std::string& relative) const {
    return (std::filesystem::path(m_resourcesDir) / relative).string();
}

std::vector<std::string> ContentContract::missing() const {
    std::vector<std::string> out;
    for (const std::string& file : m_files) {
        if (!std::filesystem::is_regular_file(path(file))) out.push_back("missing file: " + file);
    }
    for (const LayoutNeed& need : m_layouts) {
        std::ifstream in(path(need.layout), std::ios::binary);
        if (!in) {
            out.push_back("missing layout: " + need.layout);
            continue;
        }
        const Json document = Json::parse(in, nullptr, false);
        const Json* root = document.is_discarded() ? nullptr : member(document, "widgetTree");
        if (!root) {
            out.push_back("unreadable layout (no widgetTree): " + need.layout);
            continue;
        }
        std::set<std::string> names;
        collectNames(*root, names);
        for (const std::string& name : need.names) {
            if (!names.count(name)) out.push_back("missing node \"" + name + "\" in " + need.layout);
        }
    }
    return out;
}

::testing::AssertionResult ContentContract::check() const {
    const std::vector<std::string> unmet = missing();
    if (unmet.empty()) return ::testing::AssertionSuccess();
    std::ostringstream message;
    message << unmet.size() << " content need(s) unmet under " << m_resourcesDir << ":";
    for (const std::string& line : unmet) message << "\n  " << line;
    return ::testing::AssertionFailure() << message.str();
}
