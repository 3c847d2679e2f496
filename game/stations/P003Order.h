#pragma once

#include <string>

// The barbecue order: one of ten skewers, cooked, with no seasoning or one of two. The bubble's
// sprite "food001_cooked" shows the skewer, its sprite "bottle001" the seasoning's bottle (hidden
// for none). A grill slot keeps its seasoning as a number: 0 none, 1 or 2 the bottle.
class P003Order {
public:
    static constexpr const char* kBubbleFile = "food/barbecue_db.json";
    static constexpr const char* kSkewerSprite = "food001_cooked";
    static constexpr const char* kBottleSprite = "bottle001";
    static constexpr const char* kLearnSkewer = "food005";  // the one the bubble draws
    static constexpr int kSkewerKinds = 10;
    static constexpr int kBottleCount = 2;

    // "food/barbecue/bottle00" + n + ".png": the bottle an order shows for seasoning n.
    static std::string bottlePicture(int seasoning);
    // "food/barbecue/bottle00" + n + "_02.png": how seasoning n looks on a skewer.
    static std::string seasoningPicture(int seasoning);
    // The bubble's skewer for kind 1 ... 10: the first "food005" of its picture made "food" + kind.
    static std::string orderSkewerPicture(const std::string& bubblePicture, int kind);

    // The verdict: the served skewer's picture is the ordered one, and its slot carries the ordered
    // seasoning ("" when the order wants none) and no other.
    static bool isRightFood(const std::string& orderSkewer, const std::string& orderBottle,
                            const std::string& servedSkewer, int servedSeasoning);
};
