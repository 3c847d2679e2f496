/*
 * Ties names to child nodes by number: a name's position in the list is its child's tag, so a
 * lookup turns the name into a position and then asks the node instance, and after it the menu,
 * for that tag. Adding and replacing keep position, tag and z-order equal. Names are only appended
 * here, since removing one would shift those behind it away from their tags. Rectangles have no
 * nodes and use two parallel lists.
 */
#include "framework/layout/TQNodePList.h"

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "framework/node/TQSprite.h"

namespace {

constexpr const char* kTag = "TQNodePList";

// One static string, so getters that return a reference have something lasting to refer to.
const std::string& none() {
    static const std::string empty;
    return empty;
}

template <typename List>
bool inRange(const List& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// Returns the first exact match. The -1 for a miss can go straight into the getters by index,
// which turn it down through inRange.
int indexOf(const std::vector<std::string>& keys, std::string_view key) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TQNodePList::~TQNodePList() {
    // Gives back the reference convertSpriteToMenuItem took; the parent node holds its own.
    if (m_menu) m_menu->release();
}

void TQNodePList::loadVisibleSpriteTexture(bool async) {
    for (int i = 0; i < getSubNodeCount(); ++i) {
        TQSprite* sprite = getSubSpriteByIndex(i);
        // Sub-nodes that are not a TQSprite, such as those turned into menu items, come back null
        // and are skipped.
        if (sprite && sprite->isVisible()) sprite->loadSpriteTexture(async);
    }
}

// ---- 1. Sub-nodes ------------------------------------------------------------------------------------

eng::Node* TQNodePList::getSubNodeByIndex(int index) {
    // Tags beyond the name list are not looked up, so a child added some other way with such a tag
    // does not pass for a sub-node.
    if (!inRange(m_subNodeKeys, index)) return nullptr;
    if (eng::Node* child = getNodeInstance()->getChildByTag(index)) return child;
    // A converted sprite's item lives in the menu under its old tag: after converting index 3, the
    // node instance has no child 3 and the menu answers.
    return m_menu ? m_menu->getChildByTag(index) : nullptr;
}

TQSprite* TQNodePList::getSubSpriteByIndex(int index) {
    return dynamic_cast<TQSprite*>(getSubNodeByIndex(index));
}

int TQNodePList::getSubNodeIndexByKey(std::string_view key) const {
    return indexOf(m_subNodeKeys, key);
}

eng::Node* TQNodePList::getSubNodeByKey(std::string_view key) {
    return getSubNodeByIndex(getSubNodeIndexByKey(key));
}

TQSprite* TQNodePList::getSubSpriteByKey(std::string_view key) {
    return getSubSpriteByIndex(getSubNodeIndexByKey(key));
}

const std::string& TQNodePList::getSubKeyByIndex(int index) const {
    return inRange(m_subNodeKeys, index) ? m_subNodeKeys[static_cast<size_t>(index)] : none();
}

const std::string& TQNodePList::getSubKeyByNode(const eng::Node* node) const {
    // The tag alone decides: a node from elsewhere with tag 2 also gets the name at position 2.
    return node ? getSubKeyByIndex(node->getTag()) : none();
}

// ---- 2. Rectangles -------------------------------------------------------------------------------------

const eng::Rect* TQNodePList::getRectByIndex(int index) const {
    // Points into the vector, so it must not be kept across a reload of the rectangles.
    return inRange(m_rects, index) ? &m_rects[static_cast<size_t>(index)] : nullptr;
}

int TQNodePList::getRectIndexByKey(std::string_view key) const {
    return indexOf(m_rectKeys, key);
}

const eng::Rect* TQNodePList::getRectByKey(std::string_view key) const {
    return getRectByIndex(getRectIndexByKey(key));
}

const std::string& TQNodePList::getRectKeyByIndex(int index) const {
    return inRange(m_rectKeys, index) ? m_rectKeys[static_cast<size_t>(index)] : none();
}

// ---- 3. Changing sub-nodes ----------------------------------------------------------------------------

void TQNodePList::setSubNode(int index, eng::Node* node) {
    if (!inRange(m_subNodeKeys, index)) {
        ENG_LOGE(kTag, "no sub-node at index %d of %d (%s)", index, getSubNodeCount(), m_fileName.c_str());
        return;
    }
    // Tested before the removal, so a refused node leaves the old child in place.
    if (node && node->getParent()) {
        ENG_LOGE(kTag, "the node for index %d has a parent already (%s)", index, m_fileName.c_str());
        return;
    }
    eng::Node* instance = getNodeInstance();
    instance->removeChildByTag(index, true);
    // With a null node the name stays and its index answers null, which keeps the later indexes
    // matched to their tags.
    if (node) instance->addChild(node, index, index);
}

void TQNodePList::setSubNode(std::string_view key, eng::Node* node) {
    const int index = getSubNodeIndexByKey(key);
    if (index >= 0) {
        setSubNode(index, node);
    } else {
        addSubNode(key, node);
    }
}

void TQNodePList::addSubNode(std::string_view key, eng::Node* node) {
    if (!node || node->getParent()) {
        ENG_LOGE(kTag, "no free node to add as \"%.*s\" (%s)", static_cast<int>(key.size()), key.data(),
                 m_fileName.c_str());
        return;
    }
    // Taken before the name is appended: with 3 names the node gets tag 3 and the count becomes 4.
    // A name already in the list is not refused, but lookups by name keep finding the first one.
    const int index = getSubNodeCount();
    m_subNodeKeys.emplace_back(key);
    getNodeInstance()->addChild(node, index, index);
}

void TQNodePList::setSubSpriteOnClick(std::string_view key, eng::Ref* target, eng::SEL_CallFuncND selector,
                                      int touchPriority, const char* selectedSuffix,
                                      const std::string& selectedFile) {
    TQSprite* sprite = getSubSpriteByKey(key);
    if (!sprite) {
        eng::logContentConsequence(eng::LogLevel::Error, kTag, {m_fileName},
                                   "no sub-sprite \"%.*s\" to click (%s)", static_cast<int>(key.size()),
                                   key.data(), m_fileName.c_str());
        return;
    }
    sprite->setOnClick(target, selector);
    sprite->touchSwallowsTouches = true;
    sprite->touchPriority = touchPriority;
    sprite->setSelectedSpriteSuffix(selectedSuffix, selectedFile, false);
}

void TQNodePList::convertSpriteToMenuItem(std::string_view key, bool withSelected, bool withDisabled,
                                          eng::Ref* target, eng::SEL_MenuHandler selector,
                                          int menuTouchPriority) {
    TQSprite* sprite = getSubSpriteByKey(key);
    if (!sprite) {
        ENG_LOGE(kTag, "no sub-sprite \"%.*s\" to make a menu item of (%s)", static_cast<int>(key.size()),
                 key.data(), m_fileName.c_str());
        return;
    }
    const std::string& file = sprite->getSpriteFileName();
    // "ui/ok.png" asks for "ui/ok_selected.png", and below for "ui/ok_disabled.png"; a look not
    // wanted is passed as an empty name.
    const std::string selected = withSelected ? TQUtils::replace(file.c_str(), ".png", "_selected.png") : "";
    const std::string disabled = withDisabled ? TQUtils::replace(file.c_str(), ".png", "_disabled.png") : "";
    eng::MenuItemImage* item = eng::MenuItemImage::create(file, selected, disabled, target, selector);
    // Nothing has been changed yet, so on failure the sprite stays where it is.
    if (!item) {
        ENG_LOGE(kTag, "cannot make a menu item of \"%s\" (%s)", file.c_str(), m_fileName.c_str());
        return;
    }
    item->setScaleX(sprite->getScaleX());
    item->setScaleY(sprite->getScaleY());
    item->setRotation(sprite->getRotation());
    item->setAnchorPoint(sprite->getAnchorPoint());
    item->setPosition(sprite->getPosition());
    // One menu serves all converted sprites, so menuTouchPriority counts only in the call that
    // creates it.
    if (!m_menu) {
        m_menu = eng::Menu::create();
        m_menu->retain();
        // The menu shares the sprites' parent, so at the origin a position copied from a sprite
        // puts the item in the same spot.
        m_menu->setPosition(0.f, 0.f);
        m_menu->setTouchPriority(menuTouchPriority);
        getNodeInstance()->addChild(m_menu);
    }
    m_menu->addChild(item, sprite->getZOrder(), sprite->getTag());
    // Last, because it may destroy the sprite, whose z-order and tag are read just above. From
    // here the name yields the menu item as a node and null as a sprite.
    sprite->removeFromParentAndCleanup(true);
}
