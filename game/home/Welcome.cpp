/*
 * Builds the home scene and runs a visit from entering to leaving. init loads the layout, in which
 * the other parts look up their nodes, then adds the toolbar, the information dialog and the gold
 * counter. s_firstRun chooses between two courses: a first visit plays the title, the play button
 * and the train's arrival as a chain of scheduled steps, while a later one puts the train back
 * where it was left and brings the UI in directly. Leaving saves the train's position and ends the
 * first run.
 */
#include "game/home/Welcome.h"

#include "app/Common.h"
#include "app/MarketingHooks.h"
#include "app/SceneRegistry.h"
#include "app/ScreenScale.h"
#include "app/bridge/HostActionCodes.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/layout/TQSpritePList.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/core/DailyBonus.h"
#include "game/core/Gold.h"
#include "game/core/ShareSettings.h"
#include "game/home/ParentsCorner.h"
#include "game/home/WelcomeTrainGlide.h"
#include "uikit/ZVForParent.h"
#include "uikit/ZVModalDialog.h"
#include "uikit/ZVToolbar.h"

namespace {

constexpr const char* kTitleSkeleton = "food/homePage/skeleton/UI_Final/skeleton.json";
constexpr const char* kTitleAtlas = "food/homePage/skeleton/UI_Final/skeleton.atlas";
constexpr float kTitleDrop = -360.f;  // the skeleton's letters stand this far above its origin
constexpr float kSceneFade = 0.5f;
constexpr const char* kInfoDialogFile = "infoDialog/dialog.plist";
// Every picture of the information dialog and the looks its buttons are pressed to, for the scene's life.
constexpr const char* kInfoSheetFile = "infoDialog/dialog.sheet.plist";
constexpr const char* kInfoSheetPicture = "infoDialog/dialog.sheet.png";
constexpr int kInfoDialogZOrder = 1000;
constexpr float kInfoDialogScale = 1.3f;
constexpr int64_t kInterstitialInterval = 3000;  // ms

}  // namespace

bool Welcome::s_firstRun = true;
float Welcome::s_lastTrainPosX = -1.f;
float Welcome::s_trainDiffXBg001 = 0.f;
float Welcome::s_trainDiffXBg002 = 0.f;

eng::Scene* Welcome::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    scene->setName(kSceneName);
    if (Welcome* layer = create()) scene->addChild(layer);
    return scene;
}

Welcome* Welcome::create() {
    return eng::initOrDrop(new Welcome(), [](Welcome& w) { return w.init(); });
}

bool Welcome::init() {
    if (!eng::Layer::init()) return false;
    lastLockClickTime = kNoLockClickYet;
    trainSoundId = 0;

    homeJson = TQLayerJson::create(kLayoutFile);
    if (!homeJson) return false;
    // The position must mean the layout's centre, because placeForScreen puts it at the middle of
    // the window; scaling then also works evenly about that point.
    homeJson->setAnchorPoint({0.5f, 0.5f});
    homeJson->ignoreAnchorPointForPosition(false);
    placeForScreen();  // the layout now; the toolbar and the counter once they exist
    addChild(homeJson);

    homeJson->setSubNodeOnClick("play", this, callfuncND_selector(Welcome::onPlayButtonClick), 2, -128, true);
    // Disabled until onPlayUIAnimationEnded enables it, so a tap cannot start the train while the
    // button is still coming in.
    if (TQSprite* play = homeJson->getSubSpriteByKey("play")) play->setEnabled(false, true);

    initScrollTrain();
    initCloudBg();
    initUI();
    initEyes();
    initButterfly();
    initLockedButton();
    refreshLockedButton();
    // Later visits hide the title in onEnter, so they have no use for the skeleton.
    if (s_firstRun) initTitleSkeleton();

    initToolbar();
    initInfoDialog();

    goldView = Gold::create();
    if (goldView) {
        goldView->setOnClick(this, callfuncND_selector(Welcome::onGoldClick));
        addChild(goldView);
    }
    placeForScreen();  // again, with the toolbar and the counter
    return true;
}

// Needs homeJson to exist; the toolbar and the counter may still be null, as they are on the first
// call from init.
void Welcome::placeForScreen() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size window = director->getWinSize();
    homeJson->setScale(TO_SCALE_HEIGHT);
    homeJson->setPosition(window.width / 2.f, window.height / 2.f);
    if (toolbar) toolbar->setScale(TO_SCALE_HEIGHT);
    if (goldView) {
        goldView->setScale(TO_SCALE_HEIGHT);
        // The visible origin's y is the height hidden below the visible area, and the same is
        // taken off the top. In a 1024 x 768 window with an origin at y 20, the counter stands at
        // 874, 718.
        goldView->setPosition(window.width - 150.f, window.height - director->getVisibleOrigin().y - 30.f);
    }
}

void Welcome::onScreenFitChanged(eng::Ref*) {
    placeForScreen();
}

void Welcome::initTitleSkeleton() {
    eng::Node* title = homeJson->getSubNodeByKey("title");
    TQSkeletonData* data = TQSkeletonDataCache::getInstance()->addSkeletonData(kTitleSkeleton, kTitleAtlas);
    TQSkeletonAnimation* skeleton = data ? TQSkeletonAnimation::createWithData(data) : nullptr;
    if (!title || !skeleton) {
        eng::logContentConsequence(eng::LogLevel::Warning, "Welcome",
                                   {kLayoutFile, kTitleSkeleton, kTitleAtlas},
                                   "no animated title, the still one stays (%s)", kTitleSkeleton);
        return;
    }
    skeleton->setPosition(title->getPosition() + eng::Vec2{0.f, kTitleDrop});
    skeleton->setName("title");  // scripts and scene dumps know it by the name it replaces
    // The skeleton takes over the key as well, so later lookups of "title" return it. Where the
    // still title stayed, the cast in onPlayUIAnimation gives null and the animation is skipped.
    homeJson->replaceSubNode("title", skeleton, false);
}

// --- Lifecycle ----------------------------------------------------------------------------------

void Welcome::onEnter() {
    eng::Layer::onEnter();
    // Registered before the early returns below, so the scene follows the screen fit with or
    // without a train, and the removal in onExit has its match.
    eng::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(Welcome::onScreenFitChanged),
                                                        kScreenFitChangedNotification);
    if (!train) return;
    if (s_firstRun) {
        // The train waits off screen; the landscape already stands where it will be seen.
        const float atRest = WelcomeTrainGlide::kRestMaxX;
        if (bg001) bg001->setPositionX(WelcomeTrainGlide::parallaxX(atRest, s_trainDiffXBg001, 0.5f));
        if (bg002) bg002->setPositionX(WelcomeTrainGlide::parallaxX(atRest, s_trainDiffXBg002, 1.2f));
        return;
    }
    for (const char* name : {"play", "title"}) {
        if (eng::Node* node = homeJson->getSubNodeByKey(name)) node->setVisible(false);
    }
    train->setEnabled(true, true);
    // A position saved while a drag pulled the train past an end comes back within the ends.
    setTrainX(WelcomeTrainGlide::clampRest(s_lastTrainPosX));
    // The null arguments are the ones update passes: they place the background layers for the
    // restored position without a touch.
    onTrainMoving(nullptr, nullptr);
}

void Welcome::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    Common::playBgMusic(0);
    scheduleOnce(schedule_selector(Welcome::onPlayUIAnimation), 0.3f);
    eng::TextureCache::getInstance()->removeUnusedTextures();
    MarketingHooks::setMoreGamesButtonVisible(true);
}

void Welcome::onExit() {
    if (train) s_lastTrainPosX = train->getPositionX();
    // Cleared on leaving and not when play is pressed, because each step of the intro still reads
    // it; clearing it earlier would send onPlayUIAnimationEnded down the branch for later visits.
    s_firstRun = false;
    MarketingHooks::setMoreGamesButtonVisible(false);
    eng::NotificationCenter::getInstance()->removeObserver(this, kScreenFitChangedNotification);
    eng::Layer::onExit();
}

void Welcome::update(float) {
    if (followTrain) onTrainMoving(nullptr, nullptr);
}

void Welcome::checkDailyBonus() {
    DailyBonus::showItIfNeed(this, kDailyBonusZOrder);
}

void Welcome::initToolbar() {
    toolbar = ZVToolbar::toolbar(this, menu_selector(Welcome::onButtonClick));
    if (!toolbar) return;
    addChild(toolbar);
    // The item only gives the back key its meaning: hidden, so a tap in the corner is no back key.
    if (TQSprite* back =
            toolbar->addSpriteMenuItem("base/none.png", 0.f, 0.f, ZVToolbar::kBackTag, 1.f, "", "", 0, -128))
        back->setVisible(false);
}

Welcome::~Welcome() {
    if (infoSheetRead) eng::SpriteFrameCache::getInstance()->dropSheet(kInfoSheetFile, kInfoSheetPicture);
}

void Welcome::initInfoDialog() {
    // Without the sheet, the pictures' own files (the cache has named the sheet).
    infoSheetRead = eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kInfoSheetFile);
    TQSpritePList* board = TQSpritePList::create(kInfoDialogFile, false);
    // Without the board or the dialog infoDialog stays null, the scene still opens, and
    // onInfoDialogClick tests for it.
    if (!board) return;
    for (const char* name : {"btnClose", "btnLikeUs", "btnContactUs", "btnRateForUs", "btnParents"}) {
        board->setSubSpriteOnClick(name, this, callfuncND_selector(Welcome::onInfoDialogClick), -128, "_selected", "");
        if (eng::Node* button = board->getSubNodeByKey(name)) button->setName(name);  // for scripts
    }
    // 1.3 on a 4:3 screen, and as much smaller as every dialog on a wider one, so it fits its height.
    board->setScale(kInfoDialogScale * TO_SCALE_HEIGHT);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    board->setPosition(window.width / 2.f, window.height / 2.f);
    infoDialog = ZVModalDialog::create(board);
    if (!infoDialog) return;
    infoDialog->setName("infoDialog");
    addChild(infoDialog, kInfoDialogZOrder);
}

void Welcome::onInfoDialogClick(eng::Node* node, void*) {
    if (!node || !infoDialog) return;
    // The tag chooses the course: 0 closes at once, 1 to 4 go to the gate, and any other does
    // nothing, not even a sound.
    const int tag = node->getTag();
    if (tag == kInfoCloseTag) {
        TQUtils::playEffect("close");
        infoDialog->close(false);
    } else if (tag > kInfoCloseTag && tag <= kInfoLastTag) {
        // Every button but close leaves the game: a grown-up passes the gate first.
        TQUtils::playEffect("button");
        // The tag travels through the gate and comes back to onForParentPassed, so the pending
        // choice needs no field here.
        ZVForParent::show(this, kForParentZOrder, this, forparent_selector(Welcome::onForParentPassed), tag, "", 0);
    }
}

void Welcome::onForParentPassed(int tag, const char*) {
    switch (tag) {
        case kInfoLikeTag:
            TQUtils::openURL(ShareSettings::kSocialPage);
            break;
        case kInfoContactTag: {
            // One string carries the whole mail to the host: the address, a "|", then the subject
            // with the version text joined on without a separator.
            const std::string text = std::string(ShareSettings::kSupportAddress) + "|" +
                                     ShareSettings::kFeedbackSubject +
                                     TQUtils::callaction_retstr(HostAction::VersionText, "");
            TQUtils::callaction_void(HostAction::SendEMail, text.c_str());
            break;
        }
        case kInfoRateTag:
            MarketingHooks::showRatingPrompt();
            break;
        case kInfoParentsTag:
            // The dialog closes before the corner opens; the corner's own closing call then brings
            // the sound switch up to date.
            infoDialog->close(false);
            ParentsCorner::show(this, kParentsCornerZOrder, this, callfunc_selector(Welcome::onParentsCornerClosed));
            break;
        default:
            break;
    }
}

void Welcome::onParentsCornerClosed() {
    refreshSoundButton();
}

void Welcome::onButtonClick(eng::Ref* item) {
    auto* node = dynamic_cast<eng::Node*>(item);
    if (!node) return;
    TQUtils::playEffect("button");
    // The back tag is tested first. Otherwise 10003 opens station 3, while 10000 and anything
    // below it only play the sound.
    if (node->getTag() == ZVToolbar::kBackTag)
        TQUtils::callaction_void(HostAction::HostRequest, "");
    else if (node->getTag() > kStationItemTag)
        gotoScene(node->getTag() - kStationItemTag);
}

// --- The intro ------------------------------------------------------------------------------------

void Welcome::onPlayUIAnimation(float) {
    // A later visit has no train arrival to wait for, so the UI and the daily bonus come at once.
    // On a first visit the bonus waits for onEndedPlayAniTrain, or it would cover the intro.
    if (!s_firstRun) {
        onPlayUIAnimationEnded(0.f);
        checkDailyBonus();
        return;
    }
    homeJson->playAnimation("aniPlayIn", true);
    if (auto* title = dynamic_cast<TQSkeletonAnimation*>(homeJson->getSubNodeByKey("title")))
        title->playAnimation("animation", false);
    scheduleOnce(schedule_selector(Welcome::onPlayUIAnimationEnded), 0.6f);
}

void Welcome::onPlayUIAnimationEnded(float) {
    homeJson->playAnimation("aniUIIn", true);
    // The locks become usable here only on a later visit; on a first one it is the play button's
    // turn, and the locks follow once the train is in.
    if (!s_firstRun) {
        setLockedButtonEnabled();
        return;
    }
    homeJson->playAnimation("aniPlayIdle", true);
    if (TQSprite* play = homeJson->getSubSpriteByKey("play")) play->setEnabled(true, true);
}

void Welcome::onPlayButtonClick(eng::Node*, void*) {
    // Stopped before the id is overwritten, since afterwards the earlier sound could no longer be
    // reached.
    TQUtils::stopEffect(trainSoundId);
    trainSoundId = TQUtils::playEffect("train");
    homeJson->playAnimation("aniPlayOut", true);
    if (TQSprite* play = homeJson->getSubSpriteByKey("play")) {
        play->setEnabled(false, true);
        // Gone for good once it has played its way out.
        play->runAction(eng::Sequence::create(
            {eng::DelayTime::create(homeJson->getAnimationDuration("aniPlayOut")), eng::Hide::create()}));
    }
    if (eng::Node* title = homeJson->getSubNodeByKey("title")) {
        title->runAction(eng::Sequence::create(
            {eng::EaseSineOut::create(eng::MoveBy::create(0.3f, {0.f, 400.f})), eng::Hide::create()}));
    }
    // Ends only the actions of this layer itself; those just started on the play button and the
    // title belong to their own nodes and run on.
    stopAllActions();
    // The title needs 0.3 s to leave, so it is gone before the train starts at 0.5 s.
    scheduleOnce(schedule_selector(Welcome::onBeginPlayAniTrain), 0.5f);
}

void Welcome::onBeginPlayAniTrain(float) {
    homeJson->playAnimation("aniTrain", false);
    // Timed from the animation's own length with 0.1 s to spare: after one of 3 s the next step
    // runs at 3.1 s, when the train no longer moves by itself and can be handed to the player.
    scheduleOnce(schedule_selector(Welcome::onEndedPlayAniTrain),
                 homeJson->getAnimationDuration("aniTrain") + 0.1f);
}

void Welcome::onEndedPlayAniTrain(float) {
    if (train) train->setEnabled(true, true);
    checkDailyBonus();
    setLockedButtonEnabled();
}

// --- Stations -----------------------------------------------------------------------------------

bool Welcome::gotoScene(int station) {
    if (station < 1 || station > kStationCount) return false;
    const std::string name = TQUtils::createFileName("P", station, 3, "");
    if (!SceneRegistry::hasScene(name)) {
        ENG_LOGI("Welcome", "station %d is not in this build yet (%s)", station, name.c_str());
        return false;
    }
    // Built before anything here changes, so a scene that fails to build leaves the settings and
    // the train untouched.
    eng::Scene* next = SceneRegistry::create(name);
    if (!next) return false;
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The first station opened with these settings shows no interstitial, and the flag is flushed
    // at once so that a later launch does not count as first again. After that canClick decides,
    // with an interval of 3000 ms; a refusal skips the interstitial but still opens the station.
    if (settings->getBoolForKey("isFirstPlay", true)) {
        settings->setBoolForKey("isFirstPlay", false);
        settings->flush();
    } else if (TQUtils::canClick("playClick", kInterstitialInterval)) {
        MarketingHooks::showInterstitial();
    }
    // No second carriage opens during the fade.
    if (train) train->setEnabled(false, true);
    TQUtils::showScene(next, kSceneFade);
    return true;
}
