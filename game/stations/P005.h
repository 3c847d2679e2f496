#pragma once

// Station 5, hot dogs. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P005.cpp)
//   2. bun, sausage and the gridiron                         (P005Grill.cpp)
//   3. sauces and serving                                    (P005Serving.cpp)
//
// A bun is carried from the basket onto the plate; a sausage from the tray onto the gridiron,
// where it grills for 3 s; the grilled sausage is dragged into the bun; ketchup, mustard, both or
// neither are squeezed on; the plate is dragged to a customer's mouth.
//
// The gridiron and the sausage tray stand inside the 4:3 view (see the content), so the tutorial
// takes its hands and windows from the nodes "rect_desk002", "rect_desk001", "gridiron", "dish"
// and "sauceBottle002" rather than from fixed numbers.
//
// Mended: the sausage is movable only from the moment it is grilled and shown until it is laid
// into the bun, and is never touchable while hidden; a bottle is disabled for its whole squeeze,
// and the sauce it gives is decided when the squeeze starts and counted when it shows on the bun;
// an old smoke is removed when a new one starts; a source is disabled while its bun or sausage
// flies onto the plate or the gridiron, so a second touch cannot cut that flight short.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "framework/node/TQSelectors.h"
#include "game/core/PBase.h"
#include "game/stations/P005Order.h"

namespace eng {
class ParticleSystem;
class Scene;
}  // namespace eng
class TQSprite;

class P005 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/Hotdog.json";
    static constexpr float kGrillSeconds = 3.f;
    static constexpr const char* kBreadPicture = "food/hotdog/bread001.png";       // the bun's back half
    static constexpr const char* kBreadFrontPicture = "food/hotdog/bread003.png";  // its front lip
    static constexpr const char* kHotDogPicture = "food/hotdog/hotdog.png";  // grilled: suffix "_" + "1"

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P005* create();
    bool init() override;
    // Looks up the layout's tools, wires their handlers and adds the carried bun and the sausage.
    // False (with a log line per missing node) leaves the station without working tools.
    bool initWithMoveAbleThing();

    int getSceneNo() override { return 5; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onFoodMoveToTrash(eng::Node* node, void* removeFlag) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- 2. Bun, sausage and the gridiron --------------------------------------------------------
    void breadOnTouchAble(eng::Node* node, void* touch);
    bool breadOnWillMoveTo(eng::Node* node, void* event);  // moves the carried bun; false
    void breadTouchEnabled(eng::Node* node, void* event);
    void breadChange();
    void hotDogPlaceOnTouchAble(eng::Node* node, void* touch);
    bool hotDogPlaceOnWillMoveTo(eng::Node* node, void* event);  // moves the sausage; false
    void hotDogPlaceTouchEnabled(eng::Node* node, void* event);
    void hotDogSmoke();
    void hotDogChange();
    void hotDogOnTouchAble(eng::Node* node, void* touch);   // the finger takes it over from its flight
    bool hotDogOnWillMoveTo(eng::Node* node, void* event);  // true
    void hotDogTouchEnabled(eng::Node* node, void* event);
    void hotDogSmokeReset();
    void hotDogInToBread();

    // ---- 3. Sauces and serving -------------------------------------------------------------------
    void sauceOnTouchAble(eng::Node* node, void* touch);
    bool sauceOnWillMoveTo(eng::Node* node, void* event);  // true
    void sauceOnTouchEnded(eng::Node* node, void* event);
    void sauceInDish(eng::Node* bottle);
    void sauceRestore(eng::Node* bottle);
    // The squeezed sauce (1 or 2, in data) shows on the bun and counts from now on.
    void sauceVisible(eng::Node* node, void* sauce);
    // A layer of the plate's hot dog: a picture at the bun's point.
    void addDishLayer(const std::string& picture, int zOrder, int tag = -1);
    void dishOnTouchAble(eng::Node* node, void* touch);
    bool dishOnWillMoveTo(eng::Node* node, void* event);  // true
    void dishOnTouchEnded(eng::Node* node, void* event);
    // The plate flies into the mouth at mouthPos (layout space), comes back and is cleared.
    void eatAni(const eng::Vec2& mouthPos);
    void removeDishAllChildren();

    // --- State, for tests ---
    bool isBreadOnDish() const { return breadOnDish; }
    bool isHotDogOnDish() const { return hotDogOnDish; }
    P005Order::Sauces getSaucesOnDish() const { return {sauce1OnDish, sauce2OnDish}; }
    bool isGrillSoundPlaying() const { return grillSoundId != -1; }
    bool isRoastSoundPlaying() const { return roastSoundId != -1; }
    TQSprite* getCarriedBread() const { return carriedBread; }
    TQSprite* getHotDog() const { return hotDog; }
    eng::ParticleSystem* getSmoke() const { return smoke; }
    TQSprite* getDish() const { return dish; }
    TQSprite* getSauceBottle(int sauce) const;

protected:
    P005() = default;

private:
    void wireSource(TQSprite* source, eng::SEL_CallFuncND touchAble, SEL_CallFuncNDBool willMoveTo,
                    eng::SEL_CallFuncND touchEnded);
    void addLearnSteps();
    void setSourceEnabled(TQSprite* source, bool enabled);
    // Only a grilled sausage that is shown may be dragged.
    void setHotDogMovable(bool movable);
    void removeSmoke();
    void clearDishFlags();
    // Where the sausage lies on the gridiron (layout space).
    eng::Vec2 onGrill() const;
    // The plate's box and its centre, layout space.
    eng::Rect dishBox() const;

    // Layout nodes.
    TQSprite* breadSource = nullptr;   // "rect_desk002"
    TQSprite* hotDogSource = nullptr;  // "rect_desk001"
    eng::Node* gridiron = nullptr;
    TQSprite* dish = nullptr;
    TQSprite* bottles[P005Order::kSauceCount] = {};
    // Nodes of the station.
    TQSprite* carriedBread = nullptr;
    TQSprite* hotDog = nullptr;
    eng::ParticleSystem* smoke = nullptr;  // the sausage's smoke on the gridiron, also its user object
    bool smokeMissing = false;             // the smoke's file could not be read this visit

    bool breadOnDish = false;
    bool hotDogOnDish = false;
    bool sauce1OnDish = false;
    bool sauce2OnDish = false;
    eng::Vec2 breadStart, hotDogStart;
    int grillSoundId = -1;  // "kao1" while a sausage grills
    int roastSoundId = -1;  // "roast", the gridiron's loop
};
