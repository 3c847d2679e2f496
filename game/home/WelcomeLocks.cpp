/*
 * Drives the buttons of the home scene: info, sound, the hidden store entry and the locks lying
 * over items not yet unlocked. A lock button's name yields its key, and that key decides both
 * whether the button shows and which item the store opens at. initLockedButton() leaves the yellow
 * locks disabled, so it must run before setLockedButtonEnabled(), not after. A tap on a lock
 * records its time for the train's click handler and opens the store, whose callback then
 * refreshes the locks.
 */
#include <string>
#include <vector>

#include "app/Common.h"
#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/Gold.h"
#include "game/home/Store.h"
#include "game/home/Welcome.h"
#include "uikit/ZVModalDialog.h"

namespace {

constexpr int kStreetLamps = 5;
constexpr int kFirstDecoration = 2;
constexpr int kLastDecoration = 8;
constexpr int kCarriageLocks = 7;
constexpr int kKeepClickEffect = 2;
constexpr int kDefaultClickEffect = 1;

// The twelve yellow lock buttons of the decorations: the five street lamps share one key.
const std::vector<std::string>& yellowButtons() {
    // Built on the first call and kept for the life of the program, so callers may hold references
    // or pointers to the list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int i = 1; i <= kStreetLamps; ++i) list.push_back("yellowButton001_" + std::to_string(i));
        for (int i = kFirstDecoration; i <= kLastDecoration; ++i)
            list.push_back(TQUtils::createFileName("yellowButton", i, 3, ""));
        return list;
    }();
    return names;
}

// Unlike the yellow ones, these buttons get no click handler from initLockedButton(); just their
// visibility is managed.
const std::vector<std::string>& blueButtons() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int i = 1; i <= kCarriageLocks; ++i) list.push_back(TQUtils::createFileName("blueButton", i, 3, ""));
        return list;
    }();
    return names;
}

}  // namespace

std::string Welcome::getLockKey(const std::string& buttonName) {
    // "yellowButton001_3" gives "yellowButton001". Without an underscore find() returns npos, and
    // substr() then keeps the whole name.
    return buttonName.substr(0, buttonName.find('_'));
}

// --- UI buttons -----------------------------------------------------------------------------------

void Welcome::initUI() {
    for (const char* name : {"info", "sound", "store"})
        homeJson->setSubNodeOnClick(name, this, callfuncND_selector(Welcome::onUIClick), kDefaultClickEffect, -128, true);
    // The store opens from the lock buttons only.
    if (TQSprite* store = homeJson->getSubSpriteByKey("store")) {
        store->setVisible(false);
        store->setOpacity(0);
        store->setEnabled(false, true);
    }
    // The button is taken to start with its sound-on picture, so only the muted state needs a
    // refresh.
    if (TQUtils::getIsBGMusicMute()) refreshSoundButton();
    // A scale of 0.75 moves the owner right by 0.25 x 440 = 110 points; a scale of 1 leaves it in
    // place.
    if (eng::Node* owner = homeJson->getSubNodeByKey("uiOwner"); owner && TQUtils::isIPhone5())
        owner->setPositionX(owner->getPositionX() + (1.f - TO_SCALE_HEIGHT) * 440.f);
}

void Welcome::onUIClick(eng::Node* node, void*) {
    if (!node || !TQUtils::canClick(1000)) return;
    TQUtils::playEffect("button");
    const char* name = homeJson->getSubKeyByNode(node);
    const std::string key = name ? name : "";
    if (key == "info") {
        if (infoDialog) infoDialog->show(ZVModalDialogAnimationTypeBounce);
    } else if (key == "sound") {
        // The music flag decides the new state for both: if the two ever differ, one press brings
        // them together.
        const bool mute = !TQUtils::getIsBGMusicMute();
        TQUtils::setIsBGMusicMute(mute);
        TQUtils::setIsEffectMute(mute);
        refreshSoundButton();
    } else if (key == "store") {
        MarketingHooks::setMoreGamesButtonVisible(false);
        Store::show(this, store_selector(Welcome::onStoreCallback), "", nullptr);
    }
}

void Welcome::refreshSoundButton() {
    TQSprite* sound = homeJson->getSubSpriteByKey("sound");
    if (!sound) return;
    if (TQUtils::getIsBGMusicMute()) {
        sound->loadSpriteTextureAddSuffix("_", "off", false);
    } else {
        sound->loadSpriteTextureRemoveSuffix("_", false);
    }
}

// --- Lock buttons ---------------------------------------------------------------------------------

void Welcome::initLockedButton() {
    for (const std::string& name : yellowButtons()) initLockedButton(name);
}

void Welcome::initLockedButton(const std::string& name) {
    homeJson->setSubNodeOnClick(name, this, callfuncND_selector(Welcome::onLockedButtonClick), kKeepClickEffect, -128,
                                false);
    if (TQSprite* button = homeJson->getSubSpriteByKey(name)) button->setEnabled(false, true);
}

void Welcome::refreshLockedButton() {
    // Pointers spare copying the two lists. The five lamps share one key, so they vanish together.
    for (const auto* names : {&yellowButtons(), &blueButtons()}) {
        for (const std::string& name : *names) {
            if (eng::Node* button = homeJson->getSubNodeByKey(name)) button->setVisible(!Common::isUnlocked(getLockKey(name)));
        }
    }
}

void Welcome::setLockedButtonEnabled() {
    for (const std::string& name : yellowButtons()) {
        // Hidden buttons are enabled too; being unlocked is expressed by visibility alone.
        if (TQSprite* button = homeJson->getSubSpriteByKey(name)) button->setEnabled(true, true);
    }
}

void Welcome::onLockedButtonClick(eng::Node* node, void*) {
    if (!node || !TQUtils::canClick(1000)) return;
    TQUtils::playEffect("button");
    // Taken before the store opens, because onTrainClick() compares later taps against this time.
    lastLockClickTime = TQUtils::millisecond();
    MarketingHooks::setMoreGamesButtonVisible(false);
    const char* name = homeJson->getSubKeyByNode(node);
    // The store scrolls to the tapped item.
    Store::show(this, store_selector(Welcome::onStoreCallback), name ? getLockKey(name) : "", nullptr);
}

// Both ways into the store end here, so the marketing button that each of them hid comes back in
// one place.
void Welcome::onStoreCallback(eng::Node*, int) {
    refreshLockedButton();
    MarketingHooks::setMoreGamesButtonVisible(true, 0.5f);
    if (goldView) goldView->setEnabled(true, true);
}
