#pragma once

// Station 3, barbecue. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P003.cpp)
//   2. skewers: shelf, grill slots, cooking and serving      (P003Grill.cpp)
//   3. the seasoning bottles                                 (P003Seasoning.cpp)
//
// A raw skewer (ten kinds) is dragged from the shelf onto the grill, where it takes the lowest free
// of three slots, smokes and is cooked 3.35 s later (its smoke turns into sparkles). A tap flips it;
// a seasoning bottle let go over it seasons it once; a cooked skewer is dragged to a customer, into
// the can, or anywhere else to fly back to its slot.
//
// The shelf stands in the cupboard row and the tutorial's window on it (0.5 x 1.3) lies inside the
// 4:3 view, so the first step takes its hand and window from the node "food005" (the learner's
// skewer) and "bar_001" rather than from fixed numbers.
//
// Mended: everything a slot holds is kept per slot: its skewer, its smoke, its sizzle and its
// seasoning (0 none, 1 or 2 the bottle), set when seasoned and cleared when the slot is freed. The
// smoke is never the skewer's user object, so the can (which keeps the skewer's former parent
// there) never makes the station remove its own layout; the seasoning layer over a slot is only the
// look, so a dragged skewer keeps its seasoning and a new skewer on a freed slot starts unseasoned.
// A skewer just eaten is not tried against the can.

#include <string>

#include "engine/base/Geometry.h"
#include "game/core/PBase.h"
#include "game/stations/P003Order.h"

namespace eng {
class ParticleSystem;
class Scene;
}  // namespace eng
class TQSprite;

class P003 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/Barbecue.json";
    static constexpr int kSlotCount = 3;
    static constexpr float kCookSeconds = 3.35f;  // from landing on the grill
    // User tags of a skewer.
    static constexpr int kCarriedTag = 300;
    static constexpr int kCookingTag = 301;
    static constexpr int kCookedTag = 302;
    static constexpr int kEatenTag = 303;

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P003* create();
    bool init() override;
    // Looks up the layout's tools and wires their handlers; false (a log line per missing node)
    // leaves the station without working tools.
    bool initFoodEvent();

    int getSceneNo() override { return 3; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onToolRestored(eng::Node* node) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- 2. Skewers ------------------------------------------------------------------------------
    void onFoodTouchAble(eng::Node* node, void* touch);
    bool onFoodWillMoveTo(eng::Node* node, void* event);  // moves the carried skewer; false
    void onFoodTouchEnded(eng::Node* node, void* event);
    void onFoodSmoke(eng::Node* skewer);
    void onMakeUpFoodOnShelf(eng::Node* skewer);
    void onCookedFoodTouchAble(eng::Node* node, void* touch);
    void onClickFoodOnShelf(eng::Node* node, void* touch);  // flips it
    bool onCookedFoodWillMoveTo(eng::Node* node, void* event);
    void onCookedFoodMoveEnded(eng::Node* node, void* event);
    // The lowest free slot, or -1 when all are taken.
    int getIndexOnBarShelf() const;
    void setCookingFoodEnable(bool enable);
    // The seasoning look of the skewer's slot fades in (only when the slot is seasoned) or out.
    void setSpriteTipVisible(TQSprite* skewer, bool visible);
    // The skewer leaves the grill: its slot, smoke, sizzle and seasoning are let go.
    void restoreCookFoodAndOther(TQSprite* skewer);

    // ---- 3. Seasoning ----------------------------------------------------------------------------
    void onBottleTouchAble(eng::Node* node, void* touch);
    void onBottleTouchEnded(eng::Node* node, void* event);
    void onBottleMoveCurrent(eng::Node* bottle);
    void onPlayBottleAniEnded(eng::Node* bottle);

    // --- State, for tests ---
    TQSprite* getShelfFood(int kind) const;
    TQSprite* getBottle(int n) const;
    TQSprite* getSlotFood(int slot) const { return slotOk(slot) ? slots[slot].skewer : nullptr; }
    int getSlotSeasoning(int slot) const { return slotOk(slot) ? slots[slot].seasoning : 0; }
    eng::ParticleSystem* getSlotSmoke(int slot) const { return slotOk(slot) ? slots[slot].smoke : nullptr; }
    TQSprite* getSlotTip(int slot) const { return slotOk(slot) ? tips[slot] : nullptr; }
    eng::Node* getSlotNode(int slot) const { return slotOk(slot) ? bars[slot] : nullptr; }
    // The slot of a skewer on the grill, or -1.
    int slotOf(const eng::Node* skewer) const;
    bool isRoastSoundPlaying() const { return roastSoundId != -1; }

protected:
    P003() = default;

private:
    struct Slot {
        TQSprite* skewer = nullptr;
        eng::ParticleSystem* smoke = nullptr;
        int sizzleId = -1;
        int seasoning = 0;
    };
    static bool slotOk(int slot) { return slot >= 0 && slot < kSlotCount; }
    void addLearnSteps();
    eng::Vec2 inLayout(eng::Node* node, const eng::Vec2& point) const;
    void startSizzle(int slot);
    void stopSizzle(int slot);
    void removeSmoke(int slot);
    // Bottle n (1 or 2) of its layout name, or 0.
    int bottleNumber(const eng::Node* bottle) const;

    // Layout nodes.
    TQSprite* shelf[P003Order::kSkewerKinds] = {};
    TQSprite* bottles[P003Order::kBottleCount] = {};
    eng::Node* grill = nullptr;
    eng::Node* bars[kSlotCount] = {};
    TQSprite* tips[kSlotCount] = {};

    Slot slots[kSlotCount];
    TQSprite* carriedFood = nullptr;  // the skewer on the finger from the shelf, until let go
    TQSprite* servedFood = nullptr;   // the cooked skewer being offered, only while it is
    bool tipHidden = false;
    int roastSoundId = -1;
};
