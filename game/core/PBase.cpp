/*
 * Builds a station scene in one fixed sequence and follows it through entering, the end of the
 * transition and leaving. initSceneWithFile creates the layout first and stores it in sceneJson;
 * the gold counter and the lock overlay are separate members that may stay null. The lock overlay
 * links construction to the lifecycle: its presence makes onEnter pause the station and later
 * makes the store open. The two place methods set scale and position apart from creation, so they
 * can run again on nodes that already exist.
 */
#include "game/core/PBase.h"

#include "app/Common.h"
#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/layout/TQLayerJson.h"
#include "game/core/Gold.h"
#include "game/core/StationProgress.h"
#include "game/core/TouchPadding.h"

namespace {

constexpr int kMusicTracks = 3;
constexpr float kStoreDelaySeconds = 0.5f;

}  // namespace

// --- Construction ---------------------------------------------------------------------------------

void PBase::initSceneWithFile(const char* layoutFile) {
    // Before anything is made of them: the toolbar, coin, tutorial and pause pictures share it.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kStationSheetFile);
    initSceneWithJson(layoutFile);
    initWindowBg();
    initPopMenu();
    initGoldView();
    initModel();
    initTrash();
    initTrainLocked();
    // Runs after the menu and the gold counter have been created, as those are what it moves.
    resetControlPosition();
    preloadPictures();
}

void PBase::initSceneWithJson(const char* layoutFile) {
    sceneJson = TQLayerJson::create(layoutFile ? layoutFile : "");
    // An unreadable layout is replaced by an empty one, because the next lines use sceneJson
    // unchecked.
    if (!sceneJson) sceneJson = TQLayerJson::create();
    sceneJson->setAnchorPoint({0.5f, 0.5f});
    sceneJson->ignoreAnchorPointForPosition(false);
    placeSceneJson();
    addChild(sceneJson);
}

// The dialog comes back without a parent, so the caller has to add it to the scene.
TQLayerJson* PBase::createCentredDialogJson(const char* file) {
    TQLayerJson* dialog = TQLayerJson::create(file);
    if (!dialog) return nullptr;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    dialog->setAnchorPoint({0.5f, 0.5f});
    dialog->ignoreAnchorPointForPosition(false);
    dialog->setPosition(window.width / 2, window.height / 2);
    dialog->setScale(TO_SCALE_HEIGHT);
    return dialog;
}

void PBase::placeSceneJson() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    sceneJson->setScale(TO_SCALE_HEIGHT);
    sceneJson->setPosition(window.width / 2, window.height / 2);
}

void PBase::initGoldView() {
    goldView = Gold::create();
    if (!goldView) return;
    placeGoldView();
    addChild(goldView, kGoldViewZOrder);
}

// Needs a goldView: initGoldView returns before this call when creation failed.
void PBase::placeGoldView() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size window = director->getWinSize();
    goldView->setScale(TO_SCALE_HEIGHT);
    // The visible origin's y is taken off the top as well: with a window 640 high and an origin at
    // 40, the counter sits at 640 - 40 - 30 = 570.
    goldView->setPosition(window.width - 150, window.height - director->getVisibleOrigin().y - 30);
    // Must follow setPosition, or the counter would remember its earlier place.
    goldView->saveCurrentPosition();
}

// --- Learn mode ---------------------------------------------------------------------------------------

bool PBase::isLearnMode() {
    // The flag is kept per station number outside this object, so it outlives the scene.
    return StationProgress::isLearnMode(getSceneNo());
}

void PBase::setLearnMode(bool learn) {
    StationProgress::setLearnMode(getSceneNo(), learn);
}

// --- Lifecycle ------------------------------------------------------------------------------------------

void PBase::onEnter() {
    TQLayer::onEnter();
    eng::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(PBase::onScreenFitChanged),
                                                        kScreenFitChangedNotification);
    // Nobody arrives at a carriage still locked; its customers wait until it is bought.
    if (trainLockedLayer) setStationPaused(true);
    // The station has wired its tools by now, each where it rests.
    TouchPadding::padTools(sceneJson);
}

void PBase::onEnterTransitionDidFinish() {
    TQLayer::onEnterTransitionDidFinish();
    MarketingHooks::onSceneEntered("station");
    TQUtils::stopAllEffect();
    Common::playBgMusic(1 + TQUtils::randomInt(kMusicTracks));
    // Textures still referenced elsewhere survive this, including those held through m_preloaded.
    eng::TextureCache::getInstance()->removeUnusedTextures();
    // A locked carriage cannot be played: the store opens at once. The lock runs the delay, as
    // the station itself is held still.
    if (trainLockedLayer) {
        trainLockedLayer->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kStoreDelaySeconds),
             eng::CallFunc::create([this] { onLockedButtonClick(nullptr, nullptr); })}));
    }
}

void PBase::onExit() {
    // Pairs with the addObserver in onEnter, so a station that has left gets no screen fit
    // changes.
    eng::NotificationCenter::getInstance()->removeObserver(this, kScreenFitChangedNotification);
    TQLayer::onExit();
    MarketingHooks::reportEvent("stationExit", std::to_string(getSceneNo()).c_str());
}
