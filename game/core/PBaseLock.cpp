#include "app/Common.h"
#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "framework/node/TQSprite.h"
#include "game/core/PBase.h"
#include "uikit/ZVPopupMenu.h"

namespace {

constexpr const char* kLockFile = "food/homePage/suo.png";
constexpr int kLockLayerTouchPriority = -126;
constexpr int kLockTouchPriority = -127;
constexpr uint8_t kVeilAlpha = 150;

}  // namespace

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
    trainLockedLayer = nullptr;
}

void PBase::openStoreAfterEntering(float) {
    if (trainLockedLayer) onLockedButtonClick(nullptr, nullptr);
}

void PBase::onLockedButtonClick(eng::Node*, void*) {
    MarketingHooks::hideBanner();
    ENG_LOGW("PBase", "the store is not available yet (%s)", Common::getTrainLockKey(getSceneNo()).c_str());
}

void PBase::onStoreCallback(eng::Node*, int) {
    MarketingHooks::reportEvent("storeClosed", std::to_string(getSceneNo()).c_str());
    if (popupMenu) popupMenu->setEnabled(true, true);
    resetControlPosition();
    refreshTrainLocked();
}
