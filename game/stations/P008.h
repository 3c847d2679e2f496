#pragma once

// Station 8, French fries. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P008.cpp)
//   2. bucket, frying, the net and the draining tray         (P008Fryer.cpp)
//   3. bags, dips, the scoop and serving                     (P008Serving.cpp)
//
// A paper bag (one of two kinds) and optionally a dip (one of four) are put on the plate; frozen
// fries are carried from the bucket into the net, fry for 3 s (the net is locked meanwhile), are
// tipped into the draining tray (three portions) and scooped portion by portion into an empty bag;
// the plate is dragged to a customer.
//
// On a 4:3 screen the described places of the fryer (oil at (1050, 333)), the net and the bucket
// lie past the right edge, so the layout keeps them inside it (net at (920, 372), bucket at
// (905, 115), tray at (750, 335)) and the station takes from the nodes: the oil and its bubbles
// (at the described offsets from the net), the draining tray's area (200 x 150 around the tray),
// the scoop's home (15 below the tray's centre), and the windows and hands of tutorial steps 3 to 5.
//
// A carried bag or dip is let go the moment its drop starts: its flight belongs to that sprite
// alone, so a second touch acts on a sprite of its own. A new take from the tray while the scoop
// flies back gives the returning portion back first.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "game/core/PBase.h"

namespace eng {
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace eng
class StationLookup;
class TQSkeletonAnimation;
class TQSprite;

class P008 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/FrenchFries.json";
    static constexpr int kBagKinds = 2;
    static constexpr int kJamCount = 4;
    static constexpr int kBagTag = 200;  // the plate's child that is the bag
    static constexpr int kJamTag = 201;  // and the dip
    static constexpr float kFrySeconds = 3.f;

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P008* create();
    bool init() override;
    // Looks up the tools of the layout, wires their handlers and adds the station's own nodes.
    // False (with a log line per missing node) leaves the station without working tools.
    bool initWithMoveAbleThing();

    int getSceneNo() override { return 8; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onFoodMoveToTrash(eng::Node* node, void* removeFlag) override;
    void onEnter() override;
    void onExit() override;

    // ---- 2. Bucket, frying, the net and the tray ------------------------------------------------
    void bucketOnTouchAble(eng::Node* node, void* touch);
    bool bucketOnWillMoveTo(eng::Node* node, void* event);  // false: the carried fries move instead
    void bucketOnTouchEnded(eng::Node* node, void* event);
    void restoreBucket();
    void addFriesInFryNet();
    void friesChange(eng::Node* fries);
    void fryNetOnTouchAble(eng::Node* node, void* touch);
    void fryNetOnTouchEnded(eng::Node* node, void* event);
    void bringSpriteToFront();
    void tipNetIntoTray();
    void addFriesInRectB();
    void restoreThing(eng::Node* net);
    // Lifted net: oil hidden, bubbles stopped / net back: the oil and, with fries in it, the bubbles.
    void hideFryParticleAndCanvas();
    void showFryParticleAndCanvas();

    // ---- 3. Bags, dips, the scoop and serving -----------------------------------------------------
    void paperBagOnTouchAble(eng::Node* node, void* touch);
    bool paperBagOnWillMoveTo(eng::Node* node, void* event);  // false: the carried bag moves instead
    void paperBagOnTouchEnded(eng::Node* node, void* event);
    // The flying bag's picture goes onto the plate (or changes an empty bag's kind there).
    void newInDishPaperBag(eng::Node* flyingBag);
    void jamOnTouchAble(eng::Node* node, void* touch);
    bool jamOnWillMoveTo(eng::Node* node, void* event);  // false: the carried dip moves instead
    void jamOnTouchEnded(eng::Node* node, void* event);
    void newInDishJam(eng::Node* flyingJam);
    void friesOnTouchAble(eng::Node* node, void* touch);
    bool friesOnWillMoveTo(eng::Node* node, void* event);  // false: the scoop moves instead
    void friesOnTouchEnded(eng::Node* node, void* event);
    // One portion off the tray / back onto it.
    void friesInRectBLower();
    void friesInRectBAdd();
    void dishOnTouchAble(eng::Node* node, void* touch);
    void dishOnTouchEnded(eng::Node* node, void* event);
    // The plate flies into the mouth at mouthPos (layout space), comes back and is cleared.
    void eatAni(const eng::Vec2& mouthPos);
    void removeDishChildren();

    // --- State, for tests ---
    int getTrayCount() const { return trayCount; }
    bool isBagOnDish() const { return bagOnDish; }
    bool isJamOnDish() const { return jamOnDish; }
    bool isFrySoundPlaying() const { return frySoundId != -1; }
    TQSprite* getCarriedBag() const { return carriedBag; }
    TQSprite* getCarriedJam() const { return carriedJam; }
    TQSprite* getCarriedFries() const { return carriedFries; }
    TQSprite* getNet() const { return net; }
    TQSprite* getDish() const { return dish; }
    TQSprite* getTrayPile() const { return trayPile; }
    TQSprite* getScoop() const { return scoop; }
    eng::Sprite* getOil() const { return oil; }
    // The plate's bag or dip picture, "" without one.
    std::string getDishBagPicture() const;
    std::string getDishJamPicture() const;

protected:
    P008() = default;

private:
    bool lookUpTools(StationLookup& lookup);
    void wireTools();
    void addFryerNodes();
    void addTrayNodes();
    void setLearnStepsFromLayout();
    // A bag or dip with `picture`, following the finger from the touch point (its home).
    TQSprite* createCarried(const std::string& picture, const char* name, eng::Touch* touch);
    // A carried bag or dip dropped: over the plate it lands at `landing`, puts itself there with
    // `onDish` and flies back; elsewhere it flies back. Either way it is removed after.
    void dropCarried(TQSprite* carried, const eng::Vec2& landing, eng::SEL_CallFuncN onDish);
    // What a touch source's will-move-to does: `carried` (if any) goes to the finger, the source stays.
    bool followFinger(eng::Node* carried, void* event);
    bool isOverPlate(const eng::Vec2& inLayout) const;
    void showTrayPile(int portions);
    bool netHoldsFries() const;
    // The draining tray's centre, and the area the lifted net is emptied over (layout space).
    eng::Vec2 trayCentre() const;
    eng::Rect trayArea() const;
    void startFrySound();
    void stopFrySound();

    // Layout nodes.
    TQSprite* bucket = nullptr;
    eng::Node* bucketArea = nullptr;  // "rect_bucket"
    TQSprite* net = nullptr;          // "fryerNet001"
    eng::Node* tray = nullptr;        // "rect_fryer001"
    TQSprite* dish = nullptr;
    TQSprite* bags[kBagKinds] = {};
    TQSprite* jams[kJamCount] = {};
    // Nodes of the station.
    TQSprite* carriedFries = nullptr;
    eng::ParticleSystem* fryBubbles = nullptr;
    eng::Sprite* oil = nullptr;
    TQSkeletonAnimation* boilingOil = nullptr;
    TQSprite* trayPile = nullptr;
    TQSprite* scoop = nullptr;
    TQSprite* carriedBag = nullptr;  // following the finger; let go when its drop starts
    TQSprite* carriedJam = nullptr;

    bool bagOnDish = false;
    bool jamOnDish = false;
    int trayCount = 0;            // portions in the draining tray, 0 ... 3
    bool scoopReturning = false;  // the scoop flies back with a portion for the tray
    int frySoundId = -1;          // the looping "fried" effect, -1 when silent
};
