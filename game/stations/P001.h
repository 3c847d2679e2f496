#pragma once

// Station 1, fried drumsticks. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P001.cpp)
//   2. basket, frying and the net                            (P001Fryer.cpp)
//   3. sauce and serving                                     (P001Serving.cpp)
//
// Raw drumsticks are carried one by one from the basket into the net in the oil (at most five);
// each fries for 3 s, during which the net cannot be lifted. The lifted net is tipped onto the
// empty plate (or over the can), one of four sauces is squeezed onto the plate, and the plate
// is dragged to a customer's mouth.
//
// The fryer stands wholly inside the 4:3 view, so the landing points in the net, the oil and
// its bubbles, the spot where the lifted net tips over the plate, the squeeze over the plate
// and the tutorial's hands and windows are taken from the nodes "net001", "fryer", "dish",
// "basket" and the bottles, at the offsets of the first layout, rather than from fixed numbers.

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "game/core/PBase.h"

namespace eng {
class LabelTTF;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace eng
class TQSkeletonAnimation;
class TQSprite;

class P001 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/FriedDrumstick.json";
    static constexpr int kMaxNetCount = 5;
    static constexpr int kSauceCount = 4;
    static constexpr float kFrySeconds = 3.f;

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P001* create();
    bool init() override;
    // Looks up the tools of the layout, wires their handlers and adds the station's own nodes.
    // False (with a log line per missing node) leaves the station without working tools.
    bool initWithMoveAbleThing();

    int getSceneNo() override { return 1; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onFoodMoveToTrash(eng::Node* node, void* removeFlag) override;
    void onEnter() override;
    void onExit() override;

    // ---- 2. Basket, frying and the net -----------------------------------------------------------
    void basketOnTouchAble(eng::Node* node, void* touch);
    bool basketOnWillMoveTo(eng::Node* node, void* event);  // always false: the basket stays
    void basketOnTouchEnded(eng::Node* node, void* event);
    void basketRerestore();
    void addDrumstickInToNet();
    void drumstickFry(eng::Node* drumstick);
    void netOnTouchAble(eng::Node* node, void* touch);
    bool netOnWillMoveTo(eng::Node* node, void* event);  // always true
    void netOnTouchEnded(eng::Node* node, void* event);
    void dumpNet();
    void dishDrumstick();
    void netTrash();
    void netRestore();
    void openTrash();
    void closeTrash();
    // Lifted net: drawn above the oil, bubbles stopped / net back: oil in front again.
    void hideFryParticleAndCanvas();
    void showFryParticleAndCanvas();

    // ---- 3. Sauce and serving -------------------------------------------------------------------
    void sauceOnTouchAble(eng::Node* node, void* touch);
    bool sauceOnWillMoveTo(eng::Node* node, void* event);  // always true
    void sauceOnTouchEnded(eng::Node* node, void* event);
    void sauceInToDish(eng::Node* bottle);
    void sauceRestore(eng::Node* bottle);
    void dishOnTouchAble(eng::Node* node, void* touch);
    bool dishOnWillMoveTo(eng::Node* node, void* event);  // always true
    void dishOnTouchEnded(eng::Node* node, void* event);
    // The plate flies into the mouth at mouthPos (layout space), comes back and is cleared.
    void eatAni(const eng::Vec2& mouthPos);
    void removeDishChildren();

    // --- State, for tests ---
    int getNetCount() const { return netCount; }
    int getRawCount() const { return rawCount; }
    int getDishCount() const { return dishCount; }
    int getDishSauce() const { return dishSauce; }
    bool isFrySoundPlaying() const { return frySoundId != -1; }
    TQSprite* getCarriedDrumstick() const { return carried; }
    eng::LabelTTF* getCountLabel() const { return countLabel; }
    TQSprite* getNet() const { return net; }
    TQSprite* getDish() const { return dish; }

protected:
    P001() = default;

private:
    // The oil, its bubbles and the boiling skeleton over the fryer's well (nothing without the fryer).
    void addFryerNodes(eng::Node* fryer);
    // The tutorial's hands and windows, taken from the tools' nodes.
    void addLearnSteps();
    // Where the k-th drumstick (1 ... 5) lands: its place inside the net hanging at home.
    eng::Vec2 landingPoint(int k) const;
    // Takes every drumstick out of the net and shows the count 0; the rim stays.
    void emptyNet();
    // The net is taken from the player, moves to `at`, tips and then calls `then`.
    void tipNetOver(const eng::Vec2& at, eng::SEL_CallFunc then);
    bool netHoldsDrumsticks() const;
    void showNetCount();
    void setTrashOpen(bool open);
    void startFrySound();
    void stopFrySound();

    // Layout nodes.
    TQSprite* net = nullptr;
    eng::Node* netRim = nullptr;   // "net001_1", a child of the net
    eng::Node* netArea = nullptr;  // "net"
    TQSprite* dish = nullptr;
    TQSprite* sauces[kSauceCount] = {};
    TQSprite* basket = nullptr;
    // Nodes of the station.
    TQSprite* carried = nullptr;  // the drumstick between basket and net
    eng::LabelTTF* countLabel = nullptr;
    eng::ParticleSystem* fryBubbles = nullptr;
    eng::Sprite* oilFront = nullptr;
    eng::Sprite* oilBack = nullptr;
    TQSkeletonAnimation* boilingOil = nullptr;

    int netCount = 0;   // drumsticks in the net, 0 ... 5
    int rawCount = 0;   // of those, still frying
    int dishCount = 0;  // put on the plate by the last emptying of the net
    int dishSauce = 0;  // 0 none, 1 ... 4
    eng::Vec2 carryStart;
    int frySoundId = -1;  // the looping "fried" effect, -1 when silent
};
