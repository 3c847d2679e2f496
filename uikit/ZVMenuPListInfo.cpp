/*
 * Reads a menu plist once in the constructor and answers questions about its items, with
 * getMenuItemInfo as the one place that checks an index, so the other item queries only have to
 * handle its null.
 */
#include "uikit/ZVMenuPListInfo.h"

#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistReader.h"

ZVMenuPListInfo::ZVMenuPListInfo(const std::string& path)
    : m_dict(eng::PlistReader::readFile(path)), m_folder(TQUtils::getFilePath(path)) {
    if (!m_dict.isDictionary()) ENG_LOGE("ZVMenuPListInfo", "not a menu description (%s)", path.c_str());
}

int ZVMenuPListInfo::getMenuCount() const {
    return static_cast<int>(m_dict["menuItems"].size());
}

const eng::PlistValue* ZVMenuPListInfo::getMenuItemInfo(int index) const {
    if (index < 0 || index >= getMenuCount()) return nullptr;
    // The result points into m_dict, so it is good only as long as this object lives.
    const eng::PlistValue& item = m_dict["menuItems"][static_cast<size_t>(index)];
    return item.isDictionary() ? &item : nullptr;
}

std::string ZVMenuPListInfo::getMenuItemName(int index) const {
    const eng::PlistValue* item = getMenuItemInfo(index);
    return item ? item->getString("name") : std::string();
}

std::string ZVMenuPListInfo::getMenuItemPath(int index) const {
    const std::string name = getMenuItemName(index);
    // With the folder "menus/" and the name "pets" this gives "menus/pets/"; a nameless item gives
    // "", not the bare folder.
    return name.empty() ? std::string() : m_folder + name + "/";
}

int ZVMenuPListInfo::getMenuItemCount(int index) const {
    const eng::PlistValue* item = getMenuItemInfo(index);
    // 0 means the item has no "count", -1 that there is no such item.
    return item ? item->getInt("count", 0) : -1;
}

int ZVMenuPListInfo::getMenuItemIndexByName(const std::string& name) const {
    for (int i = 0; i < getMenuCount(); ++i) {
        // The null test keeps a search for "" from matching an entry that is not a dictionary. Of
        // two equal names the first wins.
        if (getMenuItemInfo(i) && getMenuItemName(i) == name) return i;
    }
    return -1;
}

bool ZVMenuPListInfo::haveSubMenuItems(int index) const {
    const eng::PlistValue* item = getMenuItemInfo(index);
    return item && item->hasKey("subItems");
}

bool ZVMenuPListInfo::haveBackButton(int index) const {
    const eng::PlistValue* item = getMenuItemInfo(index);
    const eng::PlistValue* back = item ? item->find("back") : nullptr;
    if (!back || (back->isString() && back->asString().empty())) return false;
    return back->asBool(false);
}
