/*
 * Covers a carriage that is not unlocked with a dark layer and a lock that opens the store. The
 * layer exists just while the carriage is locked, and resumeGame reads its pointer to keep the
 * station still. When the store reports back, refreshTrainLocked looks up the lock state again
 * and, if it has changed, removes the layer and lets play begin.
 */
#include "app/Common.h"
#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "framework/node/TQSprite.h"
#include "game/core/PBase.h"
#include "game/home/Store.h"
#include "uikit/ZVPopupMenu.h"

namespace {

constexpr const char* kLockFile = "food/homePage/suo.png";
constexpr int kLockLayerTouchPriority = -126;
// The lock must receive a tap before the layer beneath it, which swallows touches across the whole
// window.
constexpr int kLockTouchPriority = -127;
constexpr uint8_t kVeilAlpha = 150;

}  // namespace

// A scene with an empty key has no lock at all and counts as open.
bool PBase::isTrainLocked() {
    const std::string key = Common::getTrainLockKey(getSceneNo());
    return !key.empty() && !Common::isUnlocked(key);
}

void PBase::initTrainLocked() {
    trainLockedLayer = nullptr;
    if (!isTrainLocked()) return;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    trainLockedLayer = TQLayer::create();
    trainLockedLayer->setName("trainLocked");  // for scripts
    trainLockedLayer->clickAble = true;
    trainLockedLayer->touchSwallowsTouches = true;
    trainLockedLayer->touchPriority = kLockLayerTouchPriority;
    trainLockedLayer->setCustomizeTouchRect(eng::Rect(0, 0, window.width, window.height), false);
    trainLockedLayer->noClickMoveEffect();
    trainLockedLayer->addChild(eng::LayerColor::create({0, 0, 0, kVeilAlpha}));
    if (TQSprite* lock = TQSprite::create(kLockFile)) {
        lock->setPosition(window.width / 2, window.height / 2);
        lock->setScale(TO_SCALE_HEIGHT);
        lock->clickAble = true;
        lock->touchPriority = kLockTouchPriority;
        lock->touchSwallowsTouches = true;
        lock->setOnClick(this, callfuncND_selector(PBase::onLockedButtonClick));
        trainLockedLayer->addChild(lock);
    }
    addChild(trainLockedLayer, kTrainLockedZOrder);
}

void PBase::refreshTrainLocked() {
    if (!trainLockedLayer || isTrainLocked()) return;
    trainLockedLayer->removeFromParent();
    // Cleared along with the removal, as a pointer left behind would make resumeGame keep the
    // station paused for good.
    trainLockedLayer = nullptr;
    // Play starts now, unless the menu holds the station paused.
    TQLayer* pause = getPauseLayer();
    if (!pause || !pause->isVisible()) setStationPaused(false);
}

// The store scrolls to this carriage; one store at a time, so a tap while it is open does nothing.
void PBase::onLockedButtonClick(eng::Node*, void*) {
    if (Store::getOpenStore()) return;
    MarketingHooks::hideBanner();
    Store::show(this, store_selector(PBase::onStoreCallback), Common::getTrainLockKey(getSceneNo()), nullptr);
}

// The result number is ignored: whatever happened in the store, isTrainLocked decides whether the
// layer goes.
void PBase::onStoreCallback(eng::Node*, int) {
    MarketingHooks::reportEvent("storeClosed", std::to_string(getSceneNo()).c_str());
    if (popupMenu) popupMenu->setEnabled(true, true);
    resetControlPosition();
    refreshTrainLocked();
}
