#pragma once

#include <string>

#include "engine/platform/PlistValue.h"

// A menu description read from a plist: "menuItems" is an array of items, each a dictionary with
// "name", "count", "subItems" and "back". Indexes outside the list answer null, "", -1 or false.
class ZVMenuPListInfo {
public:
    // An unreadable plist (logged) describes no items.
    explicit ZVMenuPListInfo(const std::string& path);

    int getMenuCount() const;
    const eng::PlistValue* getMenuItemInfo(int index) const;
    std::string getMenuItemName(int index) const;
    // The plist's folder + the item's name + "/".
    std::string getMenuItemPath(int index) const;
    int getMenuItemCount(int index) const;
    int getMenuItemIndexByName(const std::string& name) const;  // -1 if none
    bool haveSubMenuItems(int index) const;                     // "subItems" present
    bool haveBackButton(int index) const;                       // "back" present, non-empty and true
    // The plist's folder, up to and including its last "/".
    const std::string& getMenuPath() const { return m_folder; }

private:
    eng::PlistValue m_dict;
    std::string m_folder;
};
