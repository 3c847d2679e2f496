#pragma once

// The naming half of a plist node tree. Sections of this header:
//   1. sub-nodes by index and name              (TQNodePList.cpp)
//   2. named rectangles                         (TQNodePList.cpp)
//   3. changing sub-nodes, clicks and menu items (TQNodePList.cpp)
//   4. loading from the plist dictionaries      (TQNodePListLoad.cpp)

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"

namespace eng {
class Menu;
class Node;
class PlistValue;
}  // namespace eng

class TQSprite;

// A sprite or layer described by a property list: one level of named sub-sprites and a set of
// named rectangles. A sub-sprite's index is its place in the name list, its child tag and its
// z-order, so game code dispatches clicks on the tag. Not a node itself: TQSpritePList and
// TQLayerPList inherit a node and this, and answer getNodeInstance().
//
// Indexes outside 0 ... count - 1 answer null, "" or -1 and change nothing.
class TQNodePList {
public:
    TQNodePList() = default;
    virtual ~TQNodePList();
    TQNodePList(const TQNodePList&) = delete;
    TQNodePList& operator=(const TQNodePList&) = delete;

    // The node that carries the sub-sprites.
    virtual eng::Node* getNodeInstance() = 0;
    // Loads the picture of every visible sub-sprite (after a lazy load).
    virtual void loadVisibleSpriteTexture(bool async);

    // ---- 1. Sub-nodes ----------------------------------------------------------------------------
    int getSubNodeCount() const { return static_cast<int>(m_subNodeKeys.size()); }
    // The child with that tag, else the menu item with it; null when neither exists.
    eng::Node* getSubNodeByIndex(int index);
    TQSprite* getSubSpriteByIndex(int index);              // null when not a TQSprite
    int getSubNodeIndexByKey(std::string_view key) const;  // first exact match, -1 if none
    eng::Node* getSubNodeByKey(std::string_view key);
    TQSprite* getSubSpriteByKey(std::string_view key);
    const std::string& getSubKeyByIndex(int index) const;
    const std::string& getSubKeyByTag(int tag) const { return getSubKeyByIndex(tag); }
    // The name at the node's tag ("" for a null node or a tag out of range).
    const std::string& getSubKeyByNode(const eng::Node* node) const;

    // ---- 2. Rectangles -----------------------------------------------------------------------------
    int getRectsCount() const { return static_cast<int>(m_rectKeys.size()); }
    const eng::Rect* getRectByIndex(int index) const;
    int getRectIndexByKey(std::string_view key) const;
    const eng::Rect* getRectByKey(std::string_view key) const;
    const std::string& getRectKeyByIndex(int index) const;

    // ---- 3. Changing sub-nodes -------------------------------------------------------------------
    // Takes the child at `index` out (with cleanup) and puts `node` (if given) in its place, with
    // tag and z-order = index. Nothing for an index out of range or a node that has a parent.
    void setSubNode(int index, eng::Node* node);
    // The same by name; a name not in the list is appended (addSubNode).
    void setSubNode(std::string_view key, eng::Node* node);
    // Appends the name and adds `node` with tag and z-order = the previous count.
    void addSubNode(std::string_view key, eng::Node* node);
    // Click handler (node, eng::Touch*) on the named sub-sprite; it swallows its touches at
    // `touchPriority` and swaps to its pressed look by `selectedSuffix` (none when null).
    void setSubSpriteOnClick(std::string_view key, eng::Ref* target, eng::SEL_CallFuncND selector,
                             int touchPriority, const char* selectedSuffix, const std::string& selectedFile);
    // Replaces the named sub-sprite by a menu item showing its picture (and its "_selected" and
    // "_disabled" pictures when asked for), placed, turned and scaled like it, with its tag and
    // z-order, in the node's menu (made on first use at the origin with `menuTouchPriority`).
    void convertSpriteToMenuItem(std::string_view key, bool withSelected, bool withDisabled, eng::Ref* target,
                                 eng::SEL_MenuHandler selector, int menuTouchPriority);
    eng::Menu* getMenu() const { return m_menu; }

protected:
    // ---- 4. Loading ------------------------------------------------------------------------------
    // Forgets names, rectangles and the menu; the owner clears its children.
    void clearPList(const std::string& path);
    // The picture of `sprite` from a dictionary's "filename" (the placeholder without one, or only
    // remembered when lazy), then its attributes.
    void loadSpriteFromDict(TQSprite* sprite, const eng::PlistValue& dict, bool lazy) const;
    // Position, scale, anchor points, rotation, visibility, content size and (sprites) opacity, each
    // when present and non-empty; then the node's rest state is saved.
    void applyAttributes(eng::Node* node, const eng::PlistValue& dict) const;
    void loadSpritesFromDict(const eng::PlistValue& dict, bool lazy);
    void loadRectsFromDict(const eng::PlistValue& dict);
    const std::string& getPListFileName() const { return m_fileName; }

private:
    // The entry's "index", or its place in the enumeration; -1 (with a log line) when the index is
    // not a number, out of range or taken already.
    int claimIndex(const eng::PlistValue& entry, const std::string& name, int position,
                   std::vector<bool>& taken, const char* what) const;

    std::vector<std::string> m_subNodeKeys;  // position = child tag
    std::vector<std::string> m_rectKeys;
    std::vector<eng::Rect> m_rects;  // parallel to m_rectKeys
    eng::Menu* m_menu = nullptr;     // retained; a child of the node instance
    std::string m_fileName;          // for log lines
};
