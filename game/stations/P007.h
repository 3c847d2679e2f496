#pragma once

// Station 7, cotton candy. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P007.cpp)
//   2. shape buttons, colour dishes and topping shakers        (P007Settings.cpp)
//   3. the cone stand, filling, serving                         (P007Cone.cpp)
//
// The player taps a shape and a colour to set the machine, switches it on and takes a cone from
// the stand; the cone flies into the machine, is spun full of candy and comes back to wait at the
// cone place while the machine switches itself off and forgets its settings. A shaker dragged
// onto the candy sprinkles its topping once; the cone is dragged to a customer's mouth or the can.
//
// The machine's on/off button would stand past a 4:3 screen's right edge at the described
// (1140, 250); it stands inside the view and the tutorial takes all its windows and hands from
// the nodes ("shape001", "rect_desk004", the machine's "machine_buttonOn" through the machine's
// own layout, "pedestal", "seasoning001", the cone place, seat 0's mouth). Offsets are layout points.
//
// Mended: the machine is built before the tutorial, so the third step finds its button; on/off is
// ignored while a cone is filled; the last hint points at seat 0's mouth; a touch handed from the
// stand to a new cone is forwarded only when the cone took it (the cone covers the stand's touch
// area), else the cone is removed at once; the filled cone's release runs on touch-ended, so the
// cone made immovable during its fill is movable again when that touch ends; "the station is
// disabled" disables its layout only; orders are drawn through TQUtils. The fifth step moves on
// when the filled cone is back at its place rather than after a fixed 2 s.

#include "engine/base/Geometry.h"
#include "game/core/PBase.h"
#include "game/stations/P007Order.h"

namespace eng {
class Scene;
}
class P007Cup;
class P007Machine;
class TQSprite;

class P007 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/CottonCandy.json";
    static constexpr float kFillSeconds = 1.5f;  // the cone spins in the machine this long

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P007* create();
    bool init() override;
    void onEnter() override;
    int getSceneNo() override { return 7; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onExit() override;

    // ---- 2. Machine settings and toppings ---------------------------------------------------------
    void onShapeTouchAble(eng::Node* node, void* touch);
    void onColourTouchAble(eng::Node* node, void* touch);
    bool onRefuseMove(eng::Node* node, void* event);  // false: shapes and colours never move
    void onMachineTurnOnOff();
    void onSeasoningTouchAble(eng::Node* node, void* touch);
    void onSeasoningTouchEnded(eng::Node* node, void* event);

    // ---- 3. Cone stand, filling and serving ------------------------------------------------------------
    void onPedestalTouchAble(eng::Node* node, void* touch);
    bool onPedestalWillMoveTo(eng::Node* node, void* event);  // hands the move to the cone; false
    void onPedestalTouchEnded(eng::Node* node, void* event);
    void onCupTouchAble(eng::Node* node, void* touch);
    void onCupTouchEnded(eng::Node* node, void* event);
    void onFillCotton(eng::Node* cup);
    void onFillReturn(eng::Node* cup);
    void onFillEnded();
    void onEnableStation();
    void onCupEaten(eng::Node* cup);

    // --- State, for tests ---
    P007Machine* getMachine() const { return machine; }
    P007Cup* getFilledCup() const { return filledCup; }
    P007Cup* getTakenCup() const { return takenCup; }
    TQSprite* getSeasoning(int n) const;
    // Where a filled cone waits: the stand's place less its width and 20 points (layout space).
    eng::Vec2 cupPlace() const;
    // The machine's on/off button in layout space.
    eng::Vec2 buttonInLayout() const;

protected:
    P007() = default;

private:
    bool initMachine();
    void initShapesAndColours();
    void initSeasonings();
    void initPedestal();
    void addLearnSteps();
    void learnStep(int step);
    void pourSeasoning(TQSprite* bottle, P007Cup* cup);
    void recoverSeasoning(TQSprite* bottle);
    void restoreCup(P007Cup* cup);
    void releaseTakenCup();

    P007Machine* machine = nullptr;
    TQSprite* pedestal = nullptr;
    TQSprite* seasonings[P007Order::kSeasoningCount] = {};
    P007Cup* takenCup = nullptr;    // retained while the stand's touch holds it
    P007Cup* filledCup = nullptr;   // the one cone with candy, a child of the layout
    P007Cup* servingCup = nullptr;  // the cone let go over a mouth, while the customer judges it
};
