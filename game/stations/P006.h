#pragma once

// Station 6, popcorn. Sections of this header:
//   1. the scene, lifecycle, orders and the tutorial steps   (P006.cpp)
//   2. buckets: taken from a stack, placed, served or binned   (P006Buckets.cpp)
//   3. the machine: flavour, popping and scooping              (P006Machine.cpp)
//
// An empty bucket is dragged from one of three stacks onto the tablecloth; a flavour dish is
// tapped (its icon shows on the machine); the pop button pops three piles into the bowl, one a
// second; scoops carry them into the bucket (a small bucket takes one scoop of three piles, a
// medium two, a large three of one); the full bucket is dragged to a customer's mouth or the can.
//
// The machine, its pop button and its bowl stand inside the 4:3 view (see the content), so the
// tutorial takes its hands and windows from the nodes "bucket003", "tablecloth", "dish001",
// "cornPopper_button001" and "cornPopper003" rather than from fixed numbers. The tutorial is the
// base's step table; the pop step is shown only once a batch pops (a press without a flavour
// changes nothing, so the window stays on the button).
//
// Mended: a bucket is full by its own pours only, and a verdict reads the bucket being served
// (its picture for the size, its popcorn sprites for the flavour; pours of two flavours match no
// order). A scoop let go anywhere but the bucket or the can is removed and its piles go back into
// the bowl, with or without a bucket placed; binning a scoop never fills a bucket. Scoops take as
// many piles as the placed bucket's size asks. The bowl is busy (dishes and the pop button rest)
// from the start of a batch until it is ready, while a scoop is out, and while a placed bucket
// has part of the batch. A bucket binned, served or replaced is removed and every reference to
// it cleared; it is touchable only once it stands on the tablecloth, and rests while a scoop
// pours into it. Both card nodes (its large bucket and its heap) are hidden for a drawn order, and
// the heap sits on the drawn bucket's rim. Orders come from the runner's seed (no reseeding).

#include <vector>

#include "engine/base/Geometry.h"
#include "game/core/PBase.h"
#include "game/stations/P006Order.h"

namespace eng {
class Scene;
}
class TQSkeletonAnimation;
class TQSprite;

class P006 : public PBase {
public:
    static constexpr const char* kLayoutFile = "food/Popper.json";
    static constexpr float kPileSeconds = 1.f;        // one pile pops each second
    static constexpr float kButtonRestSeconds = 4.f;  // the pop button rests after a press
    static constexpr int kPopcornTag = 500;           // a bucket's popcorn sprites
    static constexpr int kCardBucketTag = 400;
    static constexpr int kCardPopcornTag = 401;
    static inline const eng::Vec2 kPlacedAt{702.f, 330.f};
    static inline const eng::Vec2 kPourAt{750.f, 420.f};

    // ---- 1. Scene and lifecycle ------------------------------------------------------------------
    static eng::Scene* scene();
    static P006* create();
    bool init() override;
    // Looks up the layout's nodes and wires them; false (a log line per missing node) leaves the
    // station without working tools.
    bool initWithLayout();

    int getSceneNo() override { return 6; }
    TQLayerJson* onPopupNewFood() override;
    bool onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2& mouthPos) override;
    void onEnter() override;

    // ---- 2. Buckets ------------------------------------------------------------------------------
    void onStackTouchAble(eng::Node* node, void* touch);
    bool onStackWillMoveTo(eng::Node* node, void* event);  // moves the new bucket; false
    void onStackTouchEnded(eng::Node* node, void* event);
    void onBucketTouchAble(eng::Node* node, void* touch);
    bool onBucketWillMoveTo(eng::Node* node, void* event);  // true
    void onBucketTouchEnded(eng::Node* node, void* event);
    // What a bucket holds, read off its own picture and popcorn sprites.
    static P006Order::Food foodInBucket(TQSprite* bucket);
    static int poursIn(TQSprite* bucket);
    static bool isFull(TQSprite* bucket);

    // ---- 3. The machine --------------------------------------------------------------------------
    void onDishTouchAble(eng::Node* node, void* touch);
    void onPopButtonClick(eng::Node* node, void* data);
    void onPileShown();
    void restoreButtonColor();
    void onBowlTouchAble(eng::Node* node, void* touch);
    bool onBowlWillMoveTo(eng::Node* node, void* event);  // moves the scoop; false
    void onBowlTouchEnded(eng::Node* node, void* event);
    void onScoopPour(eng::Node* scoop);

    // --- State, for tests ---
    TQSprite* getPlacedBucket() const { return placedBucket; }
    TQSprite* getNewBucket() const { return newBucket; }
    TQSprite* getScoop() const { return scoop; }
    TQSprite* getIcon() const { return icon; }
    TQSprite* getPopButton() const { return popButton; }
    TQSprite* getBowl() const { return bowl; }
    TQSprite* getStack(int size) const;
    eng::Node* getDish(int flavour) const;
    TQSkeletonAnimation* getMachine() const { return machine; }
    int getPileCount() const { return pileCount; }
    int getBatchFlavour() const { return batchFlavour; }
    bool isBowlReady() const { return bowlReady; }
    bool isBowlBusy() const;
    bool isPouring() const { return pouring; }

protected:
    P006() = default;

private:
    void addLearnSteps();
    void addMachine(eng::Node* holder);
    // The bucket leaves: its references are cleared now, it fades and goes.
    void dropBucket(TQSprite* bucket, float delay);
    void placeBucket(TQSprite* bucket);
    void setBucketTouchable(TQSprite* bucket, bool touchable);
    void createPiles();
    void removePiles();
    void takePiles(int count);
    // The carried scoop flies home and goes; its piles are back in the bowl at once.
    void giveScoopBack();
    // Whether a point in layout space lies over the bucket's pouring area.
    bool isOverPourArea(const eng::Vec2& inLayout) const;
    bool isOnTablecloth(const eng::Vec2& inLayout) const;

    // Layout nodes.
    TQSprite* stacks[P006Order::kSizeCount] = {};
    eng::Node* dishes[P006Order::kFlavourCount] = {};
    eng::Node* tableclothRect = nullptr;
    eng::Node* tablecloth = nullptr;
    eng::Node* iconHolder = nullptr;
    TQSprite* popButton = nullptr;
    TQSprite* bowl = nullptr;
    eng::Node* pileNodes[P006Order::kBowlPiles] = {};
    // Nodes of the station.
    TQSkeletonAnimation* machine = nullptr;
    TQSprite* newBucket = nullptr;      // dragged from a stack, until let go
    TQSprite* placedBucket = nullptr;   // on the tablecloth
    TQSprite* servingBucket = nullptr;  // the bucket being judged, during its eat test
    TQSprite* icon = nullptr;           // the chosen flavour's, on the machine
    TQSprite* scoop = nullptr;          // carried from the bowl, until let go
    std::vector<TQSprite*> piles;

    int chosenFlavour = 0;  // the icon shows it; 0 none
    int batchFlavour = 0;
    int pileCount = 0;
    int scoopPiles = 0;
    int scoopFlavour = 0;
    bool bowlReady = false;
    bool popping = false;
    bool pouring = false;
    bool batchInBucket = false;  // the placed bucket has had a pour of this batch
};
