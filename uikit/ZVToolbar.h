#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Selectors.h"
#include "framework/node/TQLayer.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng
class TQSprite;

// A scene's corner bar: its buttons (engine image items in one menu, or framework sprites), the
// device's back key and the menu key all reach one handler of the owning scene, called with the
// clicked item. The item tagged kMusicTag switches music and effects together and shows the
// matching picture; the back key clicks the item tagged kBackTag.
class ZVToolbar : public TQLayer {
public:
    static constexpr int kMenuTag = 3100;              // the engine menu holding the image items
    static constexpr int kMusicTag = 3102;             // music switch
    static constexpr int kBackTag = 3103;              // home / back item
    static constexpr int64_t kMenuKeyInterval = 1000;  // ms between two accepted menu-key presses
    static constexpr const char* kMenuKeyThrottle = "keyMenuClicked";  // its key in TQUtils::canClick
    static constexpr const char* kDefaultMusicOnFile = "button/music_def_on.png";
    static constexpr const char* kDefaultMusicOffFile = "button/music_def_off.png";

    // --- Creation (autoreleased; the handler is target->selector(item)) ---
    static ZVToolbar* create(eng::Ref* target, eng::SEL_MenuHandler selector);
    static ZVToolbar* toolbar(eng::Ref* target, eng::SEL_MenuHandler selector) {
        return create(target, selector);
    }
    virtual bool init(eng::Ref* target, eng::SEL_MenuHandler selector);

    // --- Items ---
    // An image item with the given handler, scaled, tagged and placed; not added anywhere.
    static eng::MenuItemImage* createMenuItem(const std::string& normalFile, const std::string& selectedFile,
                                              float x, float y, int tag, float scale,
                                              const std::string& disabledFile, eng::Ref* target,
                                              eng::SEL_MenuHandler selector);
    // An image item that clicks through onMenuClick, added to the menu at z-order z.
    eng::MenuItemImage* addMenuItem(const std::string& normalFile, const std::string& selectedFile, float x,
                                    float y, int tag, float scale, const std::string& disabledFile, int z);
    // A framework sprite that swallows touches at touchPriority and clicks through onMenuClick,
    // added to the toolbar itself; its pressed look is the file with selectedSuffix1 (+ suffix2).
    // Null when the picture is missing.
    TQSprite* addSpriteMenuItem(const std::string& file, float x, float y, int tag, float scale,
                                const char* selectedSuffix1, const std::string& selectedSuffix2, int z,
                                int touchPriority);
    // An item of the menu with that tag, else a child of the toolbar, else null.
    eng::Node* getItemByTag(int tag) const;
    eng::Menu* getMenu() const { return m_menu; }

    // --- Music switch ---
    // Empty names fall back to kDefaultMusicOnFile / kDefaultMusicOffFile.
    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);
    // Shows the picture of the current music mute setting on the kMusicTag item, if there is one.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    // The one click route: the music item flips the mute settings, then the owner hears the click.
    virtual void onMenuClick(eng::Ref* item);

    // --- Engine hooks ---
    void onEnter() override;  // refreshes the music picture every time
    void keyBackClicked() override;
    void keyMenuClicked() override;  // host request, at most once per kMenuKeyInterval

protected:
    ZVToolbar() = default;

private:
    void onSpriteItemClick(eng::Node* node, void* data);

    eng::Menu* m_menu = nullptr;
    eng::Ref* m_target = nullptr;  // the owner, which holds the toolbar
    eng::SEL_MenuHandler m_selector = nullptr;
    std::string m_musicOnFile;
    std::string m_musicOffFile;
};
