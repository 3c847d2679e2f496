#pragma once

// The home scene: the steam train of nine food carriages on its landscape. Sections of this header:
//   1. the scene, construction and lifecycle, the intro         (Welcome.cpp)
//   2. the train: drag, glide, parallax, carriage taps           (WelcomeTrain.cpp)
//   3. clouds, eyes and butterflies                               (WelcomeScenery.cpp)
//   4. UI buttons, lock buttons and the store                     (WelcomeLocks.cpp)
//
// The train is one layer dragged sideways; its pieces sit at negative x inside it, so at its rest
// x 3382 the locomotive fills the screen and at -177 the last carriage does. Two background layers
// follow it at 0.5 and 1.2 of its movement. On the first visit in a process a title and a play
// button come first, and pressing play rolls the train in.

#include <cstdint>
#include <limits>
#include <string>

#include "app/IDailyBonus.h"
#include "engine/scene/Layer.h"

namespace eng {
class Node;
class Scene;
class Touch;
}  // namespace eng
class Gold;
class TQLayer;
class TQLayerJson;
class ZVModalDialog;
class ZVToolbar;
struct TQTouchEvent;

class Welcome : public eng::Layer, public IDailyBonus {
public:
    static constexpr const char* kLayoutFile = "food/HomePage.json";
    static constexpr const char* kSceneName = "Welcome";
    static constexpr int kStationCount = 9;
    static constexpr int kDailyBonusZOrder = 200;

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static Welcome* create();
    void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The screen fit changed under the home scene (a desktop window was resized): the layout,
    // the toolbar and the gold counter follow the new visible area and TO_SCALE_HEIGHT.
    void onScreenFitChanged(eng::Ref* sender);
    void checkDailyBonus() override;
    // Opens station 1 ... 9 when the game has it; false (with a log line) otherwise, and the train
    // stays as it was.
    bool gotoScene(int station);

    // The intro of the first visit, and the UI coming in on every visit.
    void onPlayUIAnimation(float dt);
    void onPlayUIAnimationEnded(float dt);
    void onPlayButtonClick(eng::Node* node, void* touch);
    void onBeginPlayAniTrain(float dt);
    void onEndedPlayAniTrain(float dt);
    // Toolbar items and the device's back key: the back item asks the host; a tag above
    // kStationItemTag opens station tag - kStationItemTag.
    void onButtonClick(eng::Ref* item);
    static constexpr int kStationItemTag = 10000;

    // ---- 2. Train ------------------------------------------------------------------------------
    void initScrollTrain();
    void onTrainTouchAble(eng::Node* node, void* touch);
    // Also the per-frame parallax while the train glides (node and event null).
    void onTrainMoving(eng::Node* node, void* event);
    void onTrainMoveEnded(eng::Node* node, void* event);
    void onStopUpdateTrainBgPos();
    void onTrainClick(eng::Node* node, void* touch);

    // ---- 3. Clouds, eyes, butterflies --------------------------------------------------------------
    void initCloudBg();
    void onCloudBgScrollEnded();
    void initEyes();
    // One round of an eye's loop: a random wait, a blink, a second's rest, again.
    void onPlayEyesAni(eng::Node* eye);
    // A blink; data non-null when the loop asked for it (only those may blink twice).
    void doPlayEyesAni(eng::Node* eye, void* fromLoop);
    void initButterfly();

    // ---- 4. UI and locks -------------------------------------------------------------------------
    void initUI();
    void onUIClick(eng::Node* node, void* touch);
    // The info dialog's buttons, by tag: 0 close, 1 the social page, 2 a feedback e-mail, 3 rating.
    // Yumbly's own: every one but close opens the parental gate, and acts once it is passed.
    static constexpr int kInfoCloseTag = 0;
    static constexpr int kInfoLikeTag = 1;
    static constexpr int kInfoContactTag = 2;
    static constexpr int kInfoRateTag = 3;
    static constexpr int kInfoParentsTag = 4;  // Yumbly's own: the parents' corner
    static constexpr int kInfoLastTag = kInfoParentsTag;
    // Above the info dialog and the store; the gate above the corner.
    static constexpr int kParentsCornerZOrder = 29000;
    static constexpr int kForParentZOrder = 30000;
    void onInfoDialogClick(eng::Node* node, void* touch);
    void onForParentPassed(int tag, const char* text);
    // The sound switch shows the music setting again (the parents' corner may have changed it).
    void onParentsCornerClosed();
    void initLockedButton();
    void initLockedButton(const std::string& name);
    void refreshLockedButton();
    void setLockedButtonEnabled();
    void onLockedButtonClick(eng::Node* node, void* touch);
    void onStoreCallback(eng::Node* node, int result);
    void onGoldClick(eng::Node*, void*) {}
    // The lock key of a lock button's layout name: the name up to its first "_".
    static std::string getLockKey(const std::string& buttonName);

    // --- Class-wide state, kept across visits ---
    static bool s_firstRun;
    static float s_lastTrainPosX;
    static float s_trainDiffXBg001;
    static float s_trainDiffXBg002;

    // --- State, for tests ---
    TQLayerJson* getHomeJson() const { return homeJson; }
    TQLayer* getTrain() const { return train; }
    Gold* getGoldView() const { return goldView; }
    ZVToolbar* getToolbar() const { return toolbar; }
    ZVModalDialog* getInfoDialog() const { return infoDialog; }
    bool isFollowingTrain() const { return followTrain; }
    TQLayer* getCloudNow() const { return cloudNow; }
    TQLayer* getCloudNext() const { return cloudNext; }
    int64_t getLastLockClickTime() const { return lastLockClickTime; }

protected:
    Welcome() = default;
    ~Welcome() override;

private:
    void initTitleSkeleton();
    void initToolbar();
    void initInfoDialog();
    // Scale and place what follows the screen fit (at creation and on every change of it).
    void placeForScreen();
    void setTrainX(float x);
    // Whether a touch lies on the ground strip in front of the train (world space).
    bool isOnGround(eng::Touch* touch);
    void blinkOnce(eng::Node* eye);
    void refreshSoundButton();

    ZVToolbar* toolbar = nullptr;
    ZVModalDialog* infoDialog = nullptr;
    bool infoSheetRead = false;  // this scene read the dialog's sheet
    TQLayerJson* homeJson = nullptr;
    // ms, TQUtils::millisecond(); before any lock click none can block a carriage (a clock that
    // starts at 0 would otherwise hold the carriages shut for the first 3 s).
    static constexpr int64_t kNoLockClickYet = std::numeric_limits<int64_t>::min();
    int64_t lastLockClickTime = kNoLockClickYet;
    unsigned trainSoundId = 0;
    Gold* goldView = nullptr;
    TQLayer* cloudNow = nullptr;   // the strip crossing the screen
    TQLayer* cloudNext = nullptr;  // the strip waiting behind it
    bool followTrain = false;      // the background layers follow the gliding train every frame

    TQLayer* train = nullptr;
    TQLayer* bg001 = nullptr;
    TQLayer* bg002 = nullptr;
};
