#pragma once

// Station 9, hamburgers. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P009.cpp)
//   2. buns and fillings, layer by layer                     (P009Build.cpp)
//   3. sauces, serving and a new plate                       (P009Serving.cpp)
//
// A bottom bun from the basket starts a burger on the plate (make-hamburger mode: the eight
// ingredients turn from grey to coloured); up to two fillings and one sauce go on; the top bun
// closes it; the plate is dragged to a customer or into the can, and a new plate grows in its place.
//
// The layout keeps the basket, the ingredients and the bottles in the 4:3 view with the tutorial's
// windows (1.6 x 1.3 on the basket, 1.3 x 0.7 on the first ingredient, 0.7 x 0.8 on the first
// bottle, 1.7 x 1 on the plate) inside it; the steps take their points from those nodes.
//
// Mended: after a plate is replaced the tutorial hints follow the new plate (the steps hold the
// plate's resting place, not its node); the verdict reads the served plate's own layers; a layer
// lands on the plate where the plate rests, even while a second finger holds it elsewhere.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/core/PBase.h"
#include "game/stations/P009Order.h"

namespace eng {
class Scene;
}
class TQSprite;

class P009 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/Hamburg.json";
    static constexpr const char* kDishPicture = "food/hamburg/dish.png";
    // User tags of the movable nodes.
    static constexpr int kCarriedTag = 900;
    static constexpr int kDishTag = 920;
    static constexpr int kEatenDishTag = 921;
    static constexpr int kBottleTag = 930;

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P009* create();
    bool init() override;
    // Looks up the layout's tools and wires their handlers; false (a log line per missing node)
    // leaves the station without working tools.
    bool initFoodEvent();
    // An empty plate: no layers, ingredients grey, the build point back at the plate.
    void resetMakeHarm();

    int getSceneNo() override { return 9; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onToolRestored(eng::Node* node) override;
    void onEnter() override;

    // ---- 2. Buns and fillings --------------------------------------------------------------------
    void onBasketTouchAble(eng::Node* node, void* touch);
    bool onBasketWillMoveTo(eng::Node* node, void* event);  // moves the carried bun; false
    void onBasketTouchEnded(eng::Node* node, void* event);
    void onMaterialTouchAble(eng::Node* node, void* touch);
    bool onMaterialWillMoveTo(eng::Node* node, void* event);  // moves the carried filling; false
    void onMaterialTouchEnded(eng::Node* node, void* event);
    // The carried bun or filling has reached the build point and joins the plate.
    void onHarmMoveToCurrentPoint(eng::Node* node);
    void onSetMatIsEnablePicture(bool enable);

    bool isIntoMakeHarmModel() const { return harmModel; }
    bool isMakeMatIntoHarmModel() const { return harmModel && matCount < P009Order::kMaxFillings; }
    bool isMakeSauceIntoHarmModel() const { return harmModel && sauceCount < P009Order::kMaxSauces; }

    // ---- 3. Sauces and serving -------------------------------------------------------------------
    void onSauceTouchAble(eng::Node* node, void* touch);
    void onSauceTouchEnded(eng::Node* node, void* event);
    void onSauceMoveToDiskEnded(eng::Node* bottle);
    void onSauceMoveDiskAndPlayAniEnded(eng::Node* bottle);
    void onDishTouchAble(eng::Node* node, void* touch);
    void onDishTouchEnded(eng::Node* node, void* event);

    // The fillings and sauce on a plate, in the order they went on (buns left out).
    static std::vector<std::string> layersOf(eng::Node* dish);
    // Whether a plate carries its top bun.
    static bool isFinished(eng::Node* dish);

    // --- State, for tests ---
    TQSprite* getDish() const { return dish; }
    TQSprite* getCarried() const { return carried; }
    TQSprite* getBasket() const { return basket; }
    TQSprite* getIngredient(int n) const;
    TQSprite* getSauceBottle(int n) const;
    int getLayerCount() const { return layerCount; }
    int getMatCount() const { return matCount; }
    int getSauceCount() const { return sauceCount; }
    bool isHarmDone() const { return harmDone; }
    bool isMatEnabled() const { return matEnabled; }
    const eng::Vec2& getBuildPoint() const { return buildPoint; }

protected:
    P009() = default;

private:
    void addLearnSteps();
    // A new sprite following the finger from `home` (layout space), added at zOrder.
    TQSprite* takeCarried(const std::string& picture, eng::Touch* touch, const eng::Vec2& home, int zOrder);
    void sendCarriedHome();
    // A source's saved position in layout space.
    eng::Vec2 homeInLayout(TQSprite* source) const;
    void wireDish(TQSprite* plate);
    void replaceDish(const eng::Vec2& at, int zOrder);
    // A layout point in the resting plate's own space.
    eng::Vec2 onDish(const eng::Vec2& inLayout) const;
    void addDishLayer(eng::Node* layer);

    // Layout nodes.
    TQSprite* basket = nullptr;
    TQSprite* ingredients[P009Order::kFillingCount] = {};
    TQSprite* bottles[P009Order::kSauceCount] = {};
    eng::Node* rectDesk = nullptr;
    TQSprite* dish = nullptr;  // the plate on show; a new one replaces it after serving or the can

    TQSprite* carried = nullptr;  // the bun or filling on the finger, cleared once it is let go
    int layerCount = 0;
    int matCount = 0;
    int sauceCount = 0;
    bool harmDone = false;
    bool matEnabled = false;
    bool harmModel = false;
    eng::Vec2 buildPoint;
};
