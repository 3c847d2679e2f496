/*
 * Collects what a piece of code needs from the resources folder and reports which needs the files
 * do not meet. The chained calls only store checks as lambdas; no file is opened until missing()
 * runs them, and check() turns its list into one test result. The checks append lines to a shared
 * list instead of stopping, so one run can name many gaps. The helpers above the class methods
 * read the JSON layouts and skeletons and the plist node trees.
 */
#include "tests/support/ContentContract.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

using Json = nlohmann::json;

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal reads as many characters from b as a has. The
    // casts are needed because tolower is undefined for negative values, which a plain char can
    // hold.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Layout keys are matched without regard to ASCII case, as the loader does.
const Json* member(const Json& object, const std::string& key) {
    // A value that is not an object gives null just like a missing key, so callers need only one
    // test. The pointer leads into the caller's document and is valid only as long as that lives.
    if (!object.is_object()) return nullptr;
    // The library keeps object keys sorted by default, so with both "Name" and "name" present the
    // capital one comes first and wins.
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
    // Only the key "classname" is matched without regard to case; its value must match exactly, so
    // "button" is not a known class.
    const std::string value = name->get<std::string>();
    return std::any_of(std::begin(kClasses), std::end(kClasses), [&](const char* c) { return value == c; });
}

// Gathers the names of everything below the widget but not the widget's own, so the name of the
// tree's root never counts as found. The set drops duplicates: a name used twice satisfies a need
// once and for all.
void collectNames(const Json& widget, std::set<std::string>& names) {
    const Json* children = member(widget, "children");
    if (!children || !children->is_array()) return;
    for (const Json& child : *children) {
        // Skipping before the recursion drops the whole subtree, so a Label under an unknown class
        // is reported as missing.
        if (!isKnownClass(child)) continue;
        const Json* options = member(child, "options");
        const Json* name = options ? member(*options, "name") : nullptr;
        if (name && name->is_string()) names.insert(name->get<std::string>());
        collectNames(child, names);
    }
}

// A document without an animation section or action list adds nothing, and the caller then reports
// each wanted timeline as missing.
void collectTimelines(const Json& document, std::set<std::string>& names) {
    const Json* section = member(document, "animation");
    const Json* list = section ? member(*section, "actionlist") : nullptr;
    if (!list || !list->is_array()) return;
    for (const Json& animation : *list) {
        const Json* name = member(animation, "name");
        if (name && name->is_string()) names.insert(name->get<std::string>());
    }
}

// A JSON file as a document; nullopt with a line in `unmet` when it is missing or broken.
std::optional<Json> readJson(const std::string& full, const std::string& relative, const char* kind,
                             std::vector<std::string>& unmet) {
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        unmet.push_back(std::string("missing ") + kind + ": " + relative);
        return std::nullopt;
    }
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // becomes a line in the report instead of ending the test.
    Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        unmet.push_back(std::string("unreadable ") + kind + ": " + relative);
        return std::nullopt;
    }
    return document;
}

// The value element following <key>key</key> in a plist <dict>.
pugi::xml_node plistValue(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node item = dict.child("key"); item; item = item.next_sibling("key")) {
        // Keys and values are siblings in a plist dict, so the value is the element right after
        // its key. If the key is absent the empty node returned below tests as false, and looking
        // further inside it is harmless.
        if (std::string(item.child_value()) == key) return item.next_sibling();
    }
    return {};
}

// Sub-sprite name -> index, as the plist node tree reader places them.
std::map<std::string, int> subSpriteIndexes(const pugi::xml_node& sprites) {
    std::map<std::string, int> indexes;
    int position = 0;
    for (pugi::xml_node key = sprites.child("key"); key; key = key.next_sibling("key"), ++position) {
        const pugi::xml_node index = plistValue(key.next_sibling(), "index");
        // An explicit index wins over the position, but the position still counts on: three
        // sprites where only the second has an index, of 5, get 0, 5 and 2.
        indexes[key.child_value()] = index ? std::atoi(index.child_value()) : position;
    }
    return indexes;
}

}  // namespace

ContentContract::ContentContract(std::string resourcesDir) : m_resourcesDir(std::move(resourcesDir)) {}

std::string ContentContract::path(const std::string& relative) const {
    return (std::filesystem::path(m_resourcesDir) / relative).string();
}

ContentContract& ContentContract::file(const std::string& relative) {
    // The lambda holds copies of the full and the relative path, so it does not depend on the
    // caller's strings or on this object staying in place. The relative path is the one shown in
    // messages.
    m_checks.push_back([full = path(relative), relative](std::vector<std::string>& unmet) {
        if (!std::filesystem::is_regular_file(full)) unmet.push_back("missing file: " + relative);
    });
    return *this;
}

ContentContract& ContentContract::files(const std::vector<std::string>& paths) {
    for (const std::string& relative : paths) file(relative);
    return *this;
}

ContentContract& ContentContract::nodes(const std::string& layout, const std::vector<std::string>& names) {
    m_checks.push_back([full = path(layout), layout, names](std::vector<std::string>& unmet) {
        const std::optional<Json> document = readJson(full, layout, "layout", unmet);
        if (!document) return;
        // The root is looked up apart from the names, so a layout without a tree gives one line
        // instead of one for each name.
        const Json* root = member(*document, "widgetTree");
        if (!root) {
            unmet.push_back("unreadable layout (no widgetTree): " + layout);
            return;
        }
        std::set<std::string> found;
        collectNames(*root, found);
        for (const std::string& name : names) {
            if (!found.count(name)) unmet.push_back("missing node \"" + name + "\" in " + layout);
        }
    });
    return *this;
}

ContentContract& ContentContract::timelines(const std::string& layout,
                                            const std::vector<std::string>& names) {
    m_checks.push_back([full = path(layout), layout, names](std::vector<std::string>& unmet) {
        const std::optional<Json> document = readJson(full, layout, "layout", unmet);
        if (!document) return;
        std::set<std::string> found;
        collectTimelines(*document, found);
        for (const std::string& name : names) {
            if (!found.count(name)) unmet.push_back("missing timeline \"" + name + "\" in " + layout);
        }
    });
    return *this;
}

ContentContract& ContentContract::subSprites(const std::string& plist, const std::vector<SubSprite>& needs) {
    m_checks.push_back([full = path(plist), plist, needs](std::vector<std::string>& unmet) {
        pugi::xml_document document;
        // Tested before loading so that an absent file and a broken one get different messages.
        if (!std::filesystem::is_regular_file(full)) {
            unmet.push_back("missing plist: " + plist);
            return;
        }
        // A failed load, a different root element and a missing dict all end as an empty node,
        // which the next test reports as unreadable.
        const pugi::xml_node top =
            document.load_file(full.c_str()) ? document.child("plist").child("dict") : pugi::xml_node();
        if (!top) {
            unmet.push_back("unreadable plist node tree: " + plist);
            return;
        }
        // Without a "subSprite" entry the map is empty, and each need below is reported as
        // missing.
        const std::map<std::string, int> indexes = subSpriteIndexes(plistValue(top, "subSprite"));
        for (const SubSprite& need : needs) {
            auto found = indexes.find(need.name);
            if (found == indexes.end()) {
                // A negative index in a need means that any index will do. With 2 wanted and 3
                // found the report says "has index 3, not 2".
                unmet.push_back("missing sub-sprite \"" + need.name + "\" in " + plist);
            } else if (need.index >= 0 && found->second != need.index) {
                unmet.push_back("sub-sprite \"" + need.name + "\" in " + plist + " has index " +
                                std::to_string(found->second) + ", not " + std::to_string(need.index));
            }
        }
    });
    return *this;
}

ContentContract& ContentContract::skeletonAnimations(const std::string& skeleton,
                                                     const std::vector<std::string>& names) {
    m_checks.push_back([full = path(skeleton), skeleton, names](std::vector<std::string>& unmet) {
        const std::optional<Json> document = readJson(full, skeleton, "skeleton", unmet);
        if (!document) return;
        // Unlike the layout keys, "animations" and the names in it must match in case. On a
        // document that is not an object, find gives end(), so the loop reports each name instead
        // of failing.
        const auto animations = document->find("animations");
        for (const std::string& name : names) {
            if (animations == document->end() || !animations->is_object() || !animations->contains(name))
                unmet.push_back("missing skeleton animation \"" + name + "\" in " + skeleton);
        }
    });
    return *this;
}

std::vector<std::string> ContentContract::missing() const {
    std::vector<std::string> unmet;
    // Runs the checks in the order they were added. They read the files anew on each call, so a
    // second call sees changes made on disk in between.
    for (const Check& check : m_checks) check(unmet);
    return unmet;
}

::testing::AssertionResult ContentContract::check() const {
    const std::vector<std::string> unmet = missing();
    if (unmet.empty()) return ::testing::AssertionSuccess();
    std::ostringstream message;
    message << unmet.size() << " content need(s) unmet under " << m_resourcesDir << ":";
    for (const std::string& line : unmet) message << "\n  " << line;
    return ::testing::AssertionFailure() << message.str();
}
