#pragma once

// The base of the nine food-station scenes. Sections of this header:
//   1. construction and lifecycle                 (PBase.cpp; a new screen fit: PBaseScreenFit.cpp)
//   2. the window landscape                       (PBaseLandscape.cpp)
//   3. tools, trash and geometry helpers          (PBaseTools.cpp)
//   4. customers, orders and the eat test         (PBaseCustomers.cpp)
//   5. gold and the journey end                   (PBaseJourneyEnd.cpp)
//   6. the tutorial hand and mask window          (PBaseTutorial.cpp)
//   7. the corner menu, pause and return home     (PBaseMenu.cpp)
//   8. the camera and its preview                 (PBaseSnapshot.cpp)
//   9. the carriage lock                          (PBaseLock.cpp)
//  10. pictures loaded on entering                (PBasePreload.cpp)
//
// Z-orders of a station's children: landscape -1, layout 0, gold counter 90 (the flying coin
// and its sparkle 91), tutorial mask 101 and hand 102, lock 105, daily bonus 200, pause layer 998,
// menu 999, modal dialogs 1000, watermark 5000, snapshot preview 10000, parental gate 20000.
// Customers sit in the layout above its "bg" node, seat 0 in front. Touch priorities: preview and
// dialog buttons -128, menu and lock picture -127, pause and lock layers -126.

#include <cstdint>
#include <string>
#include <vector>

#include "app/IDailyBonus.h"
#include "engine/base/Geometry.h"
#include "engine/render/FrozenFrame.h"
#include "framework/node/TQLayer.h"
#include "game/core/LearnStep.h"

namespace eng {
class Action;
class Touch;
}
class Gold;
class LearnTouchAreaLayer;
class Model;
class TQBase;
class TQLayerJson;
class TQSprite;
class ZVModalDialog;
class ZVPopupMenu;
class ZVSnapshotLayer;

class PBase : public TQLayer, public IDailyBonus {
public:
    static constexpr int kGoldViewZOrder = 90;
    static constexpr int kDailyBonusZOrder = 200;
    static constexpr int kDialogZOrder = 1000;
    static constexpr int kPowderZOrder = 200;    // in the layout
    static constexpr int kCarriedZOrder = 100;   // in the layout
    static constexpr int kRiseActionTag = 7101;  // the rise of a node made under the finger
    static constexpr int kSeatCount = 2;
    static constexpr const char* kEndDialogFile = "food/popup001.json";
    static constexpr const char* kStationSheetFile = "food/ui/station.sheet.plist";

    // ---- 1. Construction (a station's init calls initSceneWithFile after TQLayer::init) ---------
    // Layout, landscape, menu, gold counter, customers, trash can, lock, control positions, and
    // the pictures the journey will show (section 10).
    void initSceneWithFile(const char* layoutFile);
    void initSceneWithJson(const char* layoutFile);
    void initWindowBg();
    // Pause layer, corner menu and snapshot preview.
    void initPopMenu();
    // The lock overlay when the carriage is still locked.
    void initTrainLocked();
    // Menu and gold counter back where they belong.
    void resetControlPosition();
    void initGoldView();
    void initModel();
    void initTrash();

    // --- What a station supplies ---
    // The station's number, 1 ... 9: it picks every per-station setting and table row.
    virtual int getSceneNo() = 0;
    // A new order bubble, or null for none.
    virtual TQLayerJson* onPopupNewFood() = 0;
    // Whether the dragged food matches `order`; also starts the food's flight to mouthPos
    // (layout space).
    virtual bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) = 0;
    // A tool is back home: its saved z-order returns.
    virtual void onToolRestored(eng::Node* node);
    // Whether the node (its position plus offset) is over the upper 70 % of the named layer.
    virtual bool onTrashCollisionTest(eng::Node* node, const std::string& layerName, const eng::Vec2& offset);
    // A thrown-away node has disappeared in the can; data holds 1 to remove it, 0 to give it
    // back hidden to its former parent.
    virtual void onFoodMoveToTrash(eng::Node* node, void* removeFlag);
    // Waits while the snapshot preview is shown, so no dialog opens unseen beneath it.
    void checkDailyBonus() override;

    // --- Learn mode: the setting "learn" + station number, true until the first customer is served ---
    bool isLearnMode();
    void setLearnMode(bool learn);
    // --- Tutorial hand and mask window (PBaseTutorial.cpp); points in layout space ---
    static constexpr int kLearnTouchAreaZOrder = 101;
    static constexpr int kLearnHandZOrder = 102;
    // The hand glides from `from` to `to` over and over; the same point twice off screen parks it.
    void showLearnHand(const eng::Vec2& from, const eng::Vec2& to);
    void hideLearnHand();
    // The mask's window fades in at `centre`, or glides there when the mask is up already.
    void showLearnTouchAreaTo(const eng::Vec2& centre, float scaleX, float scaleY);
    void hideLearnTouchArea();
    // --- Tutorial steps: the station's table, shown one at a time ---
    // Steps 1 ... n; a station that sequences its hints itself leaves the table empty.
    void setLearnSteps(std::vector<LearnStep> steps);
    // Shows step n of the table in learn mode; a step outside the table is ignored.
    void learnModeStep(int step);
    int getLearnModeStep() const { return m_learnStep; }  // 0 before the first
    // The learner was offered wrong food: the tutorial starts again at its first step, so it never
    // waits on a window the play has already left.
    virtual void onLearnFoodRefused();
    TQSprite* getLearnHand() const { return learnHand; }
    LearnTouchAreaLayer* getLearnTouchArea() const { return learnTouchArea; }

    // A locked carriage enters held still (see initTrainLocked).
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The screen fit changed under the running station (a desktop window was resized): the
    // layout, the landscape and the gold counter are placed again for the new visible area and
    // TO_SCALE_HEIGHT, and a tutorial step on show is shown again where its nodes now are.
    void onScreenFitChanged(eng::Ref* sender);
    // Tools still falling into the can let go of their former parents.
    void cleanup() override;

    // ---- 2. Landscape: two copies take turns scrolling left at 30 points per second --------------
    void onWindowBgScrollEnded();

    // ---- 3. Tools, trash and geometry ------------------------------------------------------------
    // Sends an interactive tool home over `seconds`, shows it and calls onToolRestored after.
    // Nodes without interactive behaviour are left alone.
    void restoreToolStatus(eng::Node* node, float seconds, bool stopActions);
    // A layout tool made movable, with its position, rotation, scale and z-order saved as its home.
    void initMoveAbleTool(TQBase* tool);
    // A sprite the station carries for the player (a drumstick from the basket, a bun): hidden, touchable
    // while hidden, without the click effect, its position saved, named for scripts, in the layout at
    // z-order 100. Null (logged) without a layout.
    TQSprite* createCarriedSprite(const std::string& picture, const char* name);
    // "The station is disabled" while a tool animation runs: the layout and everything in it, never
    // the tutorial mask, the gold counter, the menu or the dialogs.
    void setStationEnabled(bool enabled);
    // A looping effect kept in `id` (-1 while none plays): started once, stopped once.
    void startLoopEffect(int& id, const char* name);
    void stopLoopEffect(int& id);
    // Hands the touch that hit `holder` to `taker`, a node just made under the finger and already in
    // the layout: the taker's hit area grows to cover the holder's, and the taker takes the touch as
    // its own begin. When it still refuses (no node, not touchable) it is removed at once and false
    // answered, so nothing is forwarded to it.
    bool handTouchOver(TQBase* holder, TQBase* taker, eng::Touch* touch);
    // A node just made under the finger fades in over `seconds` while it rises `height` points; the
    // rise gives way to the finger's first move, so the drag loses none of its way.
    void appearUnderFinger(eng::Node* node, float seconds, float height);
    // A move of the holder's touch, handed on to the node it made.
    void forwardTouchMove(TQBase* taker, eng::Touch* touch);
    // Throws the node into the can named layerName when it is over it (never in learn mode).
    bool checkTrashCollision(eng::Node* node, bool removeFlag, const eng::Vec2& offset,
                             const std::string& layerName);
    // The node's box in world space.
    eng::Rect calculateBbInWorld(eng::Node* node);
    // Whether the world boxes intersect, or with `fully` whether a's lies within b's.
    bool isNodeInNode(eng::Node* a, eng::Node* b, bool fully);
    // Whether a layout point lies in the node's own content rectangle, or in the part `within` of
    // it (fractions of its width and height; a height over 1 reaches above it).
    bool isLayoutPointInNode(eng::Node* node, const eng::Vec2& inLayout,
                             const eng::Rect& within = {0.f, 0.f, 1.f, 1.f}) const;
    // A layout point in world coordinates, and a touch in layout space (the zero point for none).
    eng::Vec2 layoutToWorld(const eng::Vec2& inLayout) const;
    eng::Vec2 touchInLayout(eng::Touch* touch) const;
    // The touch of a will-move-to or touch-ended handler's data (a TQTouchEvent*), or null.
    static eng::Touch* touchOfEvent(void* event);
    // The centre of a layout node's box in layout space; the zero point for an unknown name.
    eng::Vec2 getSceneNodePosInScene(const char* name);
    // Grains fileBase + 001 ... + ".png" in turn, one every 0.2 s while t < duration, falling
    // `fall` points from `at` (layout space) at 150 points per second while fading and turning.
    void playPowderAnimation(const char* fileBase, int fileCount, const eng::Vec2& at, float fall,
                             float duration, float scale);

    // ---- 4. Customers ------------------------------------------------------------------------------
    void createNewModelDelay(float seconds);
    void onCreateNewModel();
    // Releases seats whose customer has gone; the free seat's slot (seat 0 first) or null.
    Model** getNewModelVar(int* seat);
    void onModelWantNewFood(eng::Node* customer);
    void onModelHided(eng::Node* customer);
    // The station lets go of a finished food: offered to seat 0, then seat 1. True when one
    // took it (right or wrong); lastFoodAccepted says which.
    bool checkEatCollision(eng::Touch* touch, const eng::Vec2& offset);
    bool checkModelEatCollision(Model* customer, eng::Touch* touch, const eng::Vec2& offset);
    eng::Vec2 getModelMouthPosInScene(Model* customer);
    static eng::Vec2 getSeatPosition(int seat);  // layout space

    // ---- 5. Gold and the journey end ---------------------------------------------------------------
    // `gold` coins fly one after another from `from` (world space) to the counter, each paying 1
    // with the coin sound as it lands.
    void playNewGoldAni(const eng::Vec2& from, int gold);
    void onAddNewGold(eng::Node* node, void* gold);
    void showGameEndDialog();
    void onEndDialogShow();
    void onEndDialogStarShowEnded(eng::Node* node, void* stars);
    void onEndDialogAddGold(eng::Node* node, void* stars);
    void showGameEndDialogOKButton();
    void onGameEndDialogButtonClick(eng::Node* node, void* data);

    // ---- 7. Corner menu, pause and return home --------------------------------------------------
    static constexpr int kPauseLayerZOrder = 998;
    static constexpr int kPauseLayerTag = 1000;
    static constexpr int kPopupMenuZOrder = 999;
    static constexpr int kMenuTag = 3101;
    static constexpr int kMusicTag = 3102;
    static constexpr int kHomeTag = 3103;
    static constexpr int kSnapshotCloseTag = 3104;
    static constexpr int kCameraTag = 109;
    static constexpr int kEmailTag = 102;
    static constexpr int kSocialTag = 104;
    static constexpr int kPhotosTag = 110;
    static constexpr int kMoreGamesTag = 125;
    static constexpr int64_t kCameraInterval = 3000;  // ms between two photos, and two album saves

    // Every click of the menu and of the preview: the item's tag says what it was. Yumbly's own:
    // e-mail, the social post and more games open the parental gate and act once it is passed.
    void onButtonClick(eng::Ref* item);
    void onForParentPassed(int tag, const char* text);
    static constexpr int kForParentZOrder = 20000;  // above the preview
    // The pause layer covers the station; the scene layer, the customers' hearts, the landscape
    // and every node of the layout (and its user object) stop.
    void pauseGame();
    void resumeGame();
    void pauseLayerShow();
    void pauseLayerHide();
    // Paused with the pause layer up, everything under it holds still: it is drawn once and then
    // shown from that copy, so the menu, the preview and dialogs over it add their own draws only.
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;
    void moveMoreGameButton();
    void moreGameButtonOpen();
    void showReturnConfirmDialog();
    void onYesNoDialogButtonClick(eng::Node* node, void* data);

    // ---- 8. Camera -------------------------------------------------------------------------------
    static constexpr int kWatermarkZOrder = 5000;
    static constexpr int kSnapshotZOrder = 10000;
    static constexpr const char* kAlbumName = "Yumbly";
    // Photographs the station with the watermark and shows the preview; the menu waits hidden
    // until the preview closes (at once when there is no picture). framePicture is unused.
    void screenShot(const char* framePicture);

    // ---- 9. Carriage lock ------------------------------------------------------------------------
    static constexpr int kTrainLockedZOrder = 105;
    // Whether the station's carriage still waits to be bought ("blueButton" + its lock number).
    bool isTrainLocked();
    // Removes the overlay once the carriage is unlocked.
    void refreshTrainLocked();
    // Opens the store at the carriage's item.
    void onLockedButtonClick(eng::Node* node, void* data);
    // The store has closed (node null, result 0).
    void onStoreCallback(eng::Node* node, int result);

    // --- State, for stations and tests ---
    TQLayerJson* getSceneJson() const { return sceneJson; }
    Model* getSiteModel(int seat) const {
        return seat >= 0 && seat < kSeatCount ? siteModels[seat] : nullptr;
    }
    Gold* getGoldView() const { return goldView; }
    TQLayer* getWindowBg() const { return windowBg; }
    TQLayer* getWindowBgNext() const { return windowBgNext; }
    ZVModalDialog* getEndDialog() const { return endDialog; }
    ZVPopupMenu* getPopupMenu() const { return popupMenu; }
    ZVSnapshotLayer* getSnapshotLayer() const { return snapshotLayer; }
    ZVModalDialog* getReturnDialog() const { return returnDialog; }
    TQLayerJson* getReturnDialogJson() const { return returnDialogJson; }
    TQLayer* getTrainLockedLayer() const { return trainLockedLayer; }
    TQLayer* getPauseLayer() const;
    TQLayerJson* getEndDialogJson() const { return endDialogJson; }
    int getGuestCount() const { return guestCount; }
    int getFedCount() const { return fedCount; }
    int getJourneyGold() const { return journeyGold; }
    int getLevelIndex() const { return levelIndex; }
    bool isLastFoodAccepted() const { return lastFoodAccepted; }

    // ---- 10. Pictures loaded on entering ------------------------------------------------------------
    // Customers (skeleton, clothes, heart frames, their layout) and the journey-end dialog are
    // decoded while the station is built and held as long as it lives, so no frame of play
    // decodes them when a customer arrives or the dialog opens.
    void preloadPictures();
    ~PBase() override;

protected:
    PBase() = default;

    // Plain references: the scene owns every node through its child lists.
    TQLayerJson* sceneJson = nullptr;
    int guestCount = 0;  // customers created this journey, learn-mode ones not counted
    int fedCount = 0;    // customers who took the right food with hearts left
    int journeyGold = 0;
    int levelIndex = 0;  // row of the journey table
    Gold* goldView = nullptr;
    TQLayer* windowBg = nullptr;
    TQLayer* windowBgNext = nullptr;
    struct LandscapePasses {
        TQLayer* copy = nullptr;
        eng::Action* cross = nullptr;  // the whole width, then the other copy's turn (retained)
        eng::Action* leave = nullptr;  // the window's width, then hidden (retained)
    };
    LandscapePasses landscapePasses[2];
    Model* siteModels[kSeatCount] = {};
    TQLayerJson* endDialogJson = nullptr;
    ZVModalDialog* endDialog = nullptr;
    ZVPopupMenu* popupMenu = nullptr;
    ZVSnapshotLayer* snapshotLayer = nullptr;
    TQLayerJson* returnDialogJson = nullptr;
    ZVModalDialog* returnDialog = nullptr;
    TQLayer* trainLockedLayer = nullptr;
    bool lastFoodAccepted = false;
    LearnTouchAreaLayer* learnTouchArea = nullptr;  // created on first use
    TQSprite* learnHand = nullptr;                  // created on first use

private:
    // Scale and place what follows the screen fit (at creation and on every change of it).
    void placeSceneJson();
    void placeGoldView();
    // Both copies at the top left of the visible area, the first pass scrolling from the start.
    void startLandscape();
    // Width of the landscape as drawn.
    float landscapeWidth() const;
    // A pass scrolling left by `distance`, then handing over to the other copy or hiding.
    eng::Action* landscapePass(float distance, bool thenNext);
    // Each copy's two passes, made when the landscape starts so the end of a scroll makes no
    // actions; a copy runs one at a time and only once the other has ended or been stopped.
    void holdLandscapePasses(float window, float width);
    void releaseLandscapePasses();
    void runLandscapePass(TQLayer* copy, bool thenNext);
    void throwIntoTrash(eng::Node* node, bool removeFlag, eng::Node* can);
    void setTrashOpen(bool open);
    bool hasVisibleCustomer() const;
    void payCustomer(Model* customer);
    // A short sparkle at `at` in `parent`, gone after 3 s.
    void sparkle(eng::Node* parent, const eng::Vec2& at, int zOrder);
    void goHome();
    // A dialog layout at the window centre, scaled for the screen; null when it cannot be read.
    static TQLayerJson* createCentredDialogJson(const char* file);
    void initPauseLayer();
    // The folded menu in the visible area's top-left corner, scaled for the screen.
    void addPopupMenu();
    void initSnapshotLayer();
    // Pauses or resumes everything pauseGame names.
    void setStationPaused(bool paused);
    void onSnapshotClosed();
    void shareByEmail();
    void shareToSocialPage();
    // Whether the lock overlay is up.
    bool hasTrainLockedLayer() const { return trainLockedLayer != nullptr; }
    void showDelayedLearnHand(float dt);

    // Nodes on their way into the can, one reference each. Their user object is the former parent,
    // often the layout that holds the can: cleanup breaks that loop if the station goes first.
    std::vector<eng::Node*> m_thrownNodes;
    bool m_journeyEnded = false;       // the end dialog is on its way: one per journey
    bool m_leaving = false;            // OK was pressed: one scene change
    bool m_dailyBonusWaiting = false;  // asked while the preview was shown
    std::vector<LearnStep> m_learnSteps;
    int m_learnStep = 0;                 // the step shown, 1 ... n
    std::vector<eng::Ref*> m_preloaded;  // one reference each, kept until the station goes
    // Kept here: the action manager knows a paused target only while it has actions.
    bool m_stationPaused = false;
    eng::FrozenFrame m_stillStation;  // what lies under the pause layer, while the station is paused
    size_t m_stillChildCount = 0;     // children under the pause layer when it was copied
};
