#pragma once

// Station 4, ice cream. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P004.cpp)
//   2. cone holders, placing cones on the counter            (P004Cones.cpp)
//   3. spoons, toppings and serving                           (P004Serving.cpp)
//
// A cone pulled from one of three holders and dropped in the counter area glides to the spot of
// its size; a spoon from one of six tubs dropped over a cone adds a scoop; a shaker over a full
// cone puts its topping on every scoop; the cone is dragged to a customer's mouth or the can.
//
// The tutorial takes its windows and hands from the nodes "cone001", "center_stage_rect",
// "rect_dish003", "placed_rect_001", "seasoning001" and seat 0's mouth.
//
// Mended: a cone shows one topping for each of its scoops, as its card does; the last hint points
// at seat 0's mouth; a touch handed from a holder or tub to a new cone or spoon is forwarded only
// when the new node took it (it covers the holder's touch area), else the node is removed at
// once; "the station is disabled" disables its layout only; orders are drawn through TQUtils; the
// order's scoops are compared sorted without reordering the card's own list.

#include "engine/base/Geometry.h"
#include "game/core/PBase.h"
#include "game/stations/P004Order.h"

namespace eng {
class Scene;
}
class P004EggRoll;
class TQSprite;

class P004 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/IceCream.json";

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P004* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getSceneNo() override { return 4; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;

    // ---- 2. Cones ------------------------------------------------------------------------------------
    void onHolderTouchAble(eng::Node* node, void* touch);
    bool onHolderWillMoveTo(eng::Node* node, void* event);  // hands the move on; false
    void onHolderTouchEnded(eng::Node* node, void* event);
    void onEggRollTouchAble(eng::Node* node, void* touch);
    void onEggRollTouchEnded(eng::Node* node, void* event);
    void onEggRollPlaced(eng::Node* cone);
    void onEggRollHome(eng::Node* cone);
    // The first placed cone (spots 1, 2, 3) whose reach box holds the world point, or null.
    P004EggRoll* queryPointInWitchEggRoll(const eng::Vec2& world);

    // ---- 3. Spoons, toppings and serving --------------------------------------------------------------
    void onDishTouchAble(eng::Node* node, void* touch);
    void onSpoonTouchAble(eng::Node* node, void* touch);
    void onIceCreamSpoonTounchEnded(eng::Node* node, void* event);
    void onSeasoningTouchAble(eng::Node* node, void* touch);
    void onSeasoningTounchEnded(eng::Node* node, void* event);
    void onBottleHome(eng::Node* bottle);
    void onEnableStation();
    void onConeEaten(eng::Node* cone);

    // --- State, for tests ---
    P004EggRoll* getPlaced(int size) const;
    P004EggRoll* getPulledCone() const { return pulledCone; }
    TQSprite* getSeasoning(int n) const;

protected:
    P004() = default;

private:
    void initHolders();
    void initDishes();
    void initSeasonings();
    void addLearnSteps();
    void learnStep(int step);
    // Hands the touch to a node just made under the finger and keeps it while the touch lasts.
    void holdTaken(TQBase* holder, TQSprite* taken, eng::Touch* touch);
    void releaseTaken();
    void placeEggRoll(P004EggRoll* cone);
    void recoverEggRoll(P004EggRoll* cone);
    void freeSpotOf(P004EggRoll* cone);
    void pourSpoon(TQSprite* spoon, P004EggRoll* cone);
    void recoverSpoon(TQSprite* spoon);
    void pourSeasoning(TQSprite* bottle, P004EggRoll* cone);
    void recoverSeasoning(TQSprite* bottle);

    TQSprite* templates[P004Order::kSizeCount] = {};
    eng::Node* stage = nullptr;
    TQSprite* seasonings[P004Order::kSeasoningCount] = {};
    P004EggRoll* spots[P004Order::kSizeCount] =
        {};                              // the cone placed on each size's spot, children of the layout
    P004EggRoll* pulledCone = nullptr;   // the new cone a holder's touch pulls
    TQSprite* taken = nullptr;           // retained while the holder's or tub's touch holds it
    P004EggRoll* servingCone = nullptr;  // the cone let go over a mouth, while the customer judges it
};
