/*
 * Gathers clicks from two kinds of button, image items inside an engine menu and sprites added
 * directly to the toolbar, into one virtual onMenuClick that forwards them to the owner. The
 * device's back key takes the same route, while the menu key sends a request to the host instead.
 * The item tagged kMusicTag also switches the sound before the owner hears of it, and its picture
 * is chosen from the global mute state. init has to succeed first, because adding and finding
 * items use m_menu unchecked.
 */
#include "uikit/ZVToolbar.h"

#include "app/bridge/HostActionCodes.h"
#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQSprite.h"

ZVToolbar* ZVToolbar::create(eng::Ref* target, eng::SEL_MenuHandler selector) {
    return eng::initOrDrop(new ZVToolbar(), [&](ZVToolbar& t) { return t.init(target, selector); });
}

bool ZVToolbar::init(eng::Ref* target, eng::SEL_MenuHandler selector) {
    if (!TQLayer::init()) return false;
    // Needed for keyBackClicked and keyMenuClicked to be called.
    setKeypadEnabled(true);
    m_target = target;
    m_selector = selector;
    m_menu = eng::Menu::create();
    if (!m_menu) return false;
    m_menu->setTag(kMenuTag);
    // With the menu at the origin, its items use the same coordinates as sprites added to the
    // toolbar itself.
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1);
    return true;
}

// --- Items -------------------------------------------------------------------------------------------

eng::MenuItemImage* ZVToolbar::createMenuItem(const std::string& normalFile, const std::string& selectedFile,
                                              float x, float y, int tag, float scale,
                                              const std::string& disabledFile, eng::Ref* target,
                                              eng::SEL_MenuHandler selector) {
    // The item is only built here; adding it to a menu is left to the caller, which also chooses
    // the click handler.
    eng::MenuItemImage* item =
        eng::MenuItemImage::create(normalFile, selectedFile, disabledFile, target, selector);
    if (!item) {
        ENG_LOGW("ZVToolbar", "cannot make a menu item (%s)", normalFile.c_str());
        return nullptr;
    }
    item->setScale(scale);
    item->setTag(tag);
    item->setPosition(x, y);
    return item;
}

eng::MenuItemImage* ZVToolbar::addMenuItem(const std::string& normalFile, const std::string& selectedFile,
                                           float x, float y, int tag, float scale,
                                           const std::string& disabledFile, int z) {
    // onMenuClick is virtual, so a subclass's override receives these clicks even though the base
    // method is named.
    eng::MenuItemImage* item = createMenuItem(normalFile, selectedFile, x, y, tag, scale, disabledFile, this,
                                              menu_selector(ZVToolbar::onMenuClick));
    if (item) m_menu->addChild(item, z);
    return item;
}

TQSprite* ZVToolbar::addSpriteMenuItem(const std::string& file, float x, float y, int tag, float scale,
                                       const char* selectedSuffix1, const std::string& selectedSuffix2, int z,
                                       int touchPriority) {
    TQSprite* sprite = TQSprite::create(file);
    if (!sprite) {
        eng::logContentConsequence(eng::LogLevel::Warning, "ZVToolbar", {file},
                                   "no picture for a sprite item (%s)", file.c_str());
        return nullptr;
    }
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    sprite->setTag(tag);
    sprite->setSelectedSpriteSuffix(selectedSuffix1, selectedSuffix2, false);
    sprite->touchSwallowsTouches = true;
    sprite->touchPriority = touchPriority;
    // Sprites report clicks with a node and a data pointer, so onSpriteItemClick adapts the call
    // to onMenuClick.
    sprite->setOnClick(this, callfuncND_selector(ZVToolbar::onSpriteItemClick));
    addChild(sprite, z);
    return sprite;
}

eng::Node* ZVToolbar::getItemByTag(int tag) const {
    // Menu items are searched first, so they win when a sprite has the same tag. kMenuTag belongs
    // to the menu node, so an item should not use it.
    if (eng::Node* item = m_menu->getChildByTag(tag)) return item;
    return getChildByTag(tag);
}

void ZVToolbar::onSpriteItemClick(eng::Node* node, void*) {
    onMenuClick(node);
}

// --- Music switch ------------------------------------------------------------------------------------

void ZVToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    // The button keeps its picture until musicButtonStatus next runs, on entering or on a music
    // click. An empty name selects the default picture.
    m_musicOnFile = onFile;
    m_musicOffFile = offFile;
}

void ZVToolbar::musicButtonStatus() {
    eng::Node* item = getItemByTag(kMusicTag);
    if (!item) return;
    const bool muted = TQUtils::getIsBGMusicMute();
    const std::string& chosen = muted ? m_musicOffFile : m_musicOnFile;
    // Each state falls back separately: muted with only an "on" file set shows
    // kDefaultMusicOffFile.
    const std::string file = !chosen.empty() ? chosen : muted ? kDefaultMusicOffFile : kDefaultMusicOnFile;
    if (auto* sprite = dynamic_cast<TQSprite*>(item)) {
        sprite->loadSpriteTexture(file, false);
    } else if (auto* image = dynamic_cast<eng::MenuItemImage*>(item)) {
        image->setNormalImageFile(file);
    }
}

// --- The click route and the device keys -------------------------------------------------------------

void ZVToolbar::onMenuClick(eng::Ref* item) {
    auto* node = dynamic_cast<eng::Node*>(item);
    if (node && node->getTag() == kMusicTag) {
        TQUtils::setIsBGMusicMute(!TQUtils::getIsBGMusicMute());
        // Effects copy the music's new state instead of being flipped themselves, so the two end
        // up equal even if they differed before.
        TQUtils::setIsEffectMute(TQUtils::getIsBGMusicMute());
        musicButtonStatus();
    }
    if (m_target && m_selector) (m_target->*m_selector)(item);
}

void ZVToolbar::onEnter() {
    TQLayer::onEnter();
    // The mute state may have changed while the toolbar was off the scene, so the picture is
    // brought up to date here.
    musicButtonStatus();
}

void ZVToolbar::keyBackClicked() {
    // The key acts as a click on the back item, overrides included; a toolbar without that item
    // ignores it.
    if (eng::Node* item = getItemByTag(kBackTag)) onMenuClick(item);
}

// Goes straight to the host without passing through onMenuClick, so the owner is not told. Passing
// one less than kMenuKeyInterval lets a press exactly that interval after the last one through.
void ZVToolbar::keyMenuClicked() {
    ENG_LOGD("TQUtils", "%s: %s", "keyMenuClicked", "android on menu button click.");
    // The shared throttle accepts after more than its interval, and whenever the clock went back.
    if (!TQUtils::canClick(kMenuKeyThrottle, kMenuKeyInterval - 1)) return;
    TQUtils::callaction_void(HostAction::HostRequest, "");
}
