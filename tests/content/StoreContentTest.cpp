/*
 * Checks the store's data: the lock table in store/lock.plist and the item buttons in
 * food/Store.json. The first test reads the table into a map and compares each lock number and
 * flag with those expected for 15 yellow and 7 blue buttons. The second requires the layout's
 * nodes, then walks the JSON itself for what a list of names cannot show: that each button lies
 * inside the goods strip and has a usable price.
 */
#include <gtest/gtest.h>

#include "tests/support/ContentContract.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A field that is absent or of the wrong plist type stays empty, which the tests then report.
struct LockEntry {
    std::string lock;  // the text of the integer, so a malformed one shows as it stands
    std::string flag;
};

// Gives yellowButton008 for ("yellowButton", 8). The buffer holds 31 characters, and snprintf cuts
// off anything longer.
std::string threeDigits(const char* prefix, int n) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%03d", prefix, n);
    return key;
}

// A plist dict lists each key and its value as neighbours, so the value is the key's next sibling,
// while next_sibling("key") steps over it to the next entry. A file that fails to load is reported
// and gives an empty table, since pugixml's null nodes end the loop at once.
std::map<std::string, LockEntry> readLockTable() {
    std::map<std::string, LockEntry> table;
    pugi::xml_document doc;
    const std::string path = std::string(YUMBLY_RESOURCES_DIR) + "/store/lock.plist";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    for (pugi::xml_node key = doc.child("plist").child("dict").child("key"); key;
         key = key.next_sibling("key")) {
        LockEntry entry;
        pugi::xml_node dict = key.next_sibling();
        for (pugi::xml_node field = dict.child("key"); field; field = field.next_sibling("key")) {
            const std::string name = field.text().get();
            const pugi::xml_node value = field.next_sibling();
            if (name == "lock" && std::string(value.name()) == "integer") entry.lock = value.text().get();
            if (name == "flag" && std::string(value.name()) == "string") entry.flag = value.text().get();
        }
        // emplace keeps the first entry of a repeated key, so the repeat is reported here instead
        // of vanishing in the map.
        EXPECT_TRUE(table.emplace(key.text().get(), entry).second) << "twice: " << key.text().get();
    }
    return table;
}

// Nine digits at most keeps the number within a 32-bit int. "15" passes; "", "0", "007", "-5" and
// "1.5" do not.
bool isPositiveWholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9 || text[0] == '0') return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The settings keys the game keeps besides the unlock flags, and the numbered families.
bool isSettingsKey(const std::string& flag) {
    static const std::set<std::string> fixed = {
        "isBGMusicMute", "isEffectMute", "isFirstRunAfterInstall", "isFirstPlay",     "gold",
        "days",          "lastDay",      "playerSurveyGender",     "playerSurveyAge", "unknow"};
    if (fixed.count(flag)) return true;
    // The prefix must be followed by digits alone: learn3 matches, while learn and learnX do not.
    // trainCCIdx needs its own entry because trainCCIdx2 leaves "Idx2" after trainCC.
    for (const char* family : {"learn", "trainCC", "trainCCIdx"}) {
        const std::string prefix = family;
        if (flag.rfind(prefix, 0) == 0 && flag.size() > prefix.size() &&
            flag.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            return true;
    }
    return false;
}

// Searches depth first, the widget itself before its children, and returns the first match or
// null. The pointer is valid only while the document lives unchanged.
const nlohmann::json* findWidget(const nlohmann::json& widget, const std::string& name) {
    if (widget.value("options", nlohmann::json::object()).value("name", "") == name) return &widget;
    const auto children = widget.find("children");  // by reference: the answer points into the document
    if (children == widget.end()) return nullptr;
    for (const nlohmann::json& child : *children)
        if (const nlohmann::json* found = findWidget(child, name)) return found;
    return nullptr;
}

}  // namespace

// Seven carriage locks share their flag with the store item that opens them (goods 8 + n);
// every other flag is its item's own.
TEST(StoreContent, LockTableHasEveryKeyWithItsOwnOrSharedFlag) {
    const std::map<std::string, LockEntry> table = readLockTable();
    // 15 yellow and 7 blue keys make 22, so with each of them looked up below, an extra key shows
    // here.
    EXPECT_EQ(table.size(), 22u);
    std::map<std::string, std::string> ownerOfFlag;
    for (int goods = 1; goods <= 15; ++goods) {
        const std::string key = threeDigits("yellowButton", goods);
        auto entry = table.find(key);
        ASSERT_NE(entry, table.end()) << "no entry for " << key;
        EXPECT_EQ(entry->second.lock, std::to_string(goods)) << key;
        EXPECT_FALSE(entry->second.flag.empty()) << key;
        EXPECT_FALSE(isSettingsKey(entry->second.flag)) << key << " uses " << entry->second.flag;
        // When the flag is already taken, emplace returns the earlier entry, so the message can
        // name both buttons.
        auto [owner, fresh] = ownerOfFlag.emplace(entry->second.flag, key);
        EXPECT_TRUE(fresh) << key << " and " << owner->second << " share " << entry->second.flag;
    }
    for (int lockNo = 1; lockNo <= 7; ++lockNo) {
        const std::string key = threeDigits("blueButton", lockNo);
        auto entry = table.find(key);
        ASSERT_NE(entry, table.end()) << "no entry for " << key;
        // Lock 1 pairs with item 9 and lock 7 with item 15. at() cannot throw here, as the loop
        // above has asserted that all 15 items exist.
        const std::string opener = threeDigits("yellowButton", 8 + lockNo);
        EXPECT_EQ(entry->second.flag, table.at(opener).flag) << key << " must share its flag with " << opener;
        EXPECT_EQ(entry->second.lock, table.at(opener).lock) << key;
    }
    for (const auto& [key, entry] : table) EXPECT_TRUE(isPositiveWholeNumber(entry.lock)) << key;
}

// The store reads its gold total, close button and strip by name, and each item's price from the
// title of its gold button inside the strip.
TEST(StoreContent, LayoutHasEveryNodeAndAWholePriceOnEachGoldButton) {
    std::vector<std::string> buttons;
    for (int goods = 1; goods <= 15; ++goods) buttons.push_back(threeDigits("yellowButton", goods));
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract.nodes("food/Store.json", {"lblGold", "buttonClose", "frame_goods"})
        .nodes("food/Store.json", buttons);
    EXPECT_TRUE(contract.check());

    std::ifstream in(std::string(YUMBLY_RESOURCES_DIR) + "/food/Store.json", std::ios::binary);
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(document.is_object());
    const nlohmann::json* frame = findWidget(document["widgetTree"], "frame_goods");
    ASSERT_NE(frame, nullptr);
    for (const std::string& name : buttons) {
        // The search starts at the strip, so a button of the right name elsewhere in the layout
        // does not count.
        const nlohmann::json* button = findWidget(*frame, name);
        ASSERT_NE(button, nullptr) << name << " is not inside frame_goods";
        EXPECT_EQ((*button)["classname"], "Button") << name;
        const nlohmann::json& options = (*button)["options"];
        EXPECT_TRUE(isPositiveWholeNumber(options.value("text", "")))
            << name << ": " << options.value("text", "");
        EXPECT_TRUE(options.contains("disabledData")) << name << " has no greyed look";
    }
}
