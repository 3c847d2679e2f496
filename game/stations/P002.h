#pragma once

// Station 2, juice. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P002.cpp)
//   2. fruits and glasses: into the juicer, under the spout    (P002Shelves.cpp)
//   3. the juicer: ice, juicing, the glass coming out, serving (P002Juicer.cpp)
//
// A fruit is dragged into the juicer's hopper and a glass under its spout; the ice button drops
// an ice cube into the glass; the juice button presses the fruit (3.3 s), the juice rises in the
// glass (1.5 s) and the glass comes out to the serving spot, from where it is dragged to a
// customer's mouth or into the can. Fruits and glasses are endless: a glass taken from the shelf
// is replaced there, and a pressed fruit returns to its place.
//
// The juicer, its hopper, its spout and both buttons stand inside the 4:3 view (see the content),
// so the fruit's and the glass's places in the juicer and the tutorial's hands and windows come
// from the nodes "rect_juice1", "rect_juice2", "juicerButton001", "juicerButton002", "fruit001"
// and "glass003" rather than from fixed numbers. The tutorial is the base's step table, one step
// per tool: fruit, glass, ice, juice button, serving.
//
// Mended: ice is added only while not juicing, and the glass under the spout is movable again
// only while not juicing (binning the juicing glass locked the juicer for the visit). A served
// glass is judged by its own juice and ice (its children), never by the last juice made. A glass
// put under the spout replaces the one there at once, so no button acts on a glass on its way
// out; a glass is touchable only while it rests under the spout or at the serving spot.

#include <string>

#include "engine/base/Geometry.h"
#include "game/core/PBase.h"
#include "game/stations/P002Order.h"

namespace eng {
class Scene;
}
class TQSkeletonAnimation;
class TQSprite;

class P002 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/Juice.json";
    static constexpr float kJuicingSeconds = 3.3f;
    static constexpr float kPourSeconds = 1.5f;
    static constexpr float kIceSeconds = 1.f;  // the ice button and the glass rest this long
    static constexpr int kJuiceTag = 700;      // a glass's children
    static constexpr int kIceTag = 701;
    static constexpr int kCardJuiceTag = 1020;
    static constexpr int kCardGlassTag = 1021;
    static inline const eng::Vec2 kServingSpot{580.f, 330.f};

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P002* create();
    bool init() override;
    // Looks up the layout's nodes and wires them; false (a log line per missing node) leaves the
    // station without working tools.
    bool initWithLayout();

    int getSceneNo() override { return 2; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onEnter() override;
    void onExit() override;

    // ---- 2. Fruits and glasses -------------------------------------------------------------------
    void onFruitTouchAble(eng::Node* node, void* touch);
    bool onFruitWillMoveTo(eng::Node* node, void* event);  // false once it drops into the hopper
    void onFruitTouchEnded(eng::Node* node, void* event);
    void onFruitHome(eng::Node* node);
    void nodeMoveAbleTrue(eng::Node* node);
    void onGlassTouchAble(eng::Node* node, void* touch);
    bool onGlassWillMoveTo(eng::Node* node, void* event);  // false once it drops under the spout
    void onGlassTouchEnded(eng::Node* node, void* event);
    void onGlassUnderSpout(eng::Node* node);
    void glassSpriteOnTouchEnded(eng::Node* node, void* event);
    // What a glass holds, read off its own picture and children.
    static P002Order::Food foodInGlass(TQSprite* glass);

    // ---- 3. The juicer ---------------------------------------------------------------------------
    void onSwitchClick(eng::Node* node, void* data);
    void onIceDone();
    void productionOfFruitJuice();
    void onJuiceMade();
    void onGlassOut(eng::Node* node);
    void onGlassAfterTouchAble(eng::Node* node, void* touch);
    void onGlassAfterTouchEnded(eng::Node* node, void* event);

    // --- State, for tests ---
    TQSprite* getFruit(int fruit) const;
    TQSprite* getShelfGlass(int size) const;
    TQSprite* getFruitInJuicer() const { return fruitInJuicer; }
    TQSprite* getGlassUnderSpout() const { return glassUnderSpout; }
    TQSprite* getFinishedGlass() const { return finishedGlass; }
    TQSprite* getIceButton() const { return iceButton; }
    TQSprite* getJuiceButton() const { return juiceButton; }
    TQSkeletonAnimation* getJuicer() const { return juicer; }
    bool isJuicing() const { return juicing; }
    bool isJuiceWaiting() const { return juiceWaiting; }
    eng::Vec2 underSpout() const;
    eng::Vec2 inHopper() const;

protected:
    P002() = default;

private:
    void addLearnSteps();
    void addJuicer(eng::Node* holder);
    // A new shelf glass with the look and home of the one taken.
    TQSprite* createShelfGlass(TQSprite* taken);
    void wireShelfGlass(TQSprite* glass);
    void setTouchable(TQSprite* sprite, bool touchable);
    void glassComesOut();
    // The finished glass has gone (served or binned): a glass waiting under the spout comes out.
    void afterFinishedGlass();
    void removeGlassUnderSpout();
    int fruitNumber(eng::Node* fruit) const;
    int glassSize(eng::Node* glass) const;

    // Layout nodes.
    TQSprite* fruits[P002Order::kFruitCount] = {};
    TQSprite* fruitCopies[P002Order::kFruitCount] = {};  // "_0": shown while the fruit is away
    TQSprite* shelfGlasses[P002Order::kSizeCount] = {};
    eng::Node* hopperRect = nullptr;
    eng::Node* spoutRect = nullptr;
    TQSprite* iceButton = nullptr;
    TQSprite* juiceButton = nullptr;
    // Nodes of the station.
    TQSkeletonAnimation* juicer = nullptr;
    TQSprite* fruitInJuicer = nullptr;
    TQSprite* glassUnderSpout = nullptr;  // once it rests there
    TQSprite* finishedGlass = nullptr;    // out at the serving spot, or on its way there
    TQSprite* servingGlass = nullptr;     // the glass being judged, during its eat test
    eng::Vec2 mouthPoint;

    bool juicing = false;       // from the juice button until the glass has come out
    bool juiceWaiting = false;  // a juice is made and waits under the spout
    bool iceDropping = false;
};
