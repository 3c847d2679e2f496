#pragma once

#include <string>

#include "engine/base/Geometry.h"

// The fried-drumstick order: one to five drumsticks and no sauce or one of three. The bubble's
// label "lbl001" says the count ("*2" ... "*5", one space for one) and its sprite "sauceBottle001"
// the sauce (hidden for none). Sauce 4 exists on the shelf but is never ordered.
class P001Order {
public:
    static constexpr const char* kBubbleFile = "food/friedDrumstick/FriedDrumstick_db.json";
    static constexpr const char* kCountLabel = "lbl001";
    static constexpr const char* kSauceSprite = "sauceBottle001";
    static constexpr int kLearnSauce = 3;
    // The row of small drumsticks that shows the count to a child who cannot read it, in the
    // bubble's space: along its bottom, under the drumstick, the label and the bottle.
    static constexpr const char* kDrumstickSprite = "drumstick";
    static constexpr eng::Vec2 kPipRowCentre{100.f, 54.f};
    static constexpr float kPipHeight = 28.f;

    // The count a label asks for: the number after its first character, 1 when that is empty or 0.
    static int countFromLabel(const std::string& label);
    // The label for a count: " " for one, else "*" and the count.
    static std::string labelForCount(int count);
    // "food/friedDrumstick/sauceBottle" + three digits + ".png" (sauce 0 names no picture that exists).
    static std::string sauceBottlePicture(int sauce);
    // The picture the plate shows for sauce 1 ... 4.
    static std::string sauceOnDishPicture(int sauce);

    // The verdict on a plate of `dishCount` drumsticks with `dishSauce` (0 none) for an order
    // of `wantedCount` with the sauce picture `orderSauce` ("" when the order wants none).
    static bool isRightFood(bool learnMode, int wantedCount, const std::string& orderSauce, int dishCount,
                            int dishSauce);
};
