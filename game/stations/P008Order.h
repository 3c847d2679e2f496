#pragma once

#include <string>

// The French fries order: one of two kinds of filled paper bag and no dip or one of four. The
// bubble's sprite "dishChips002" shows the bag, its sprite "jam001_02" the dip (hidden for none).
// The plate carries the served bag as its child of tag 200 and the dip as its child of tag 201;
// a verdict compares their pictures with the bubble's.
class P008Order {
public:
    static constexpr const char* kBubbleFile = "food/frenchFries/frenchFries_db.json";
    static constexpr const char* kBagSprite = "dishChips002";
    static constexpr const char* kJamSprite = "jam001_02";
    static constexpr int kBagKinds = 2;
    static constexpr int kJamCount = 4;
    static constexpr int kTrayPortions = 3;

    // "food/frenchFries/dishChips00" + kind + ".png": a bag of that kind filled with fries.
    static std::string filledBagPicture(int kind);
    // "food/frenchFries/jam/jam00" + n + "_02.png".
    static std::string jamPicture(int jam);
    // Whether a bag on the plate may still take fries (it is not one of the filled pictures).
    static bool isEmptyBag(const std::string& bagPicture);
    // The filled look of an open bag: kind 1 for "paperBag001_01.png", else kind 2.
    static std::string filledLookOf(const std::string& openBagPicture);
    // The tray pile for 1 ... 3 portions ("fryerChips/chips001.png" is the full one); "" for none.
    static std::string trayPilePicture(int portions);

    // An order from two draws: bagDraw 0 ... 1 picks the kind, jamDraw 0 ... 4 the dip (0 none).
    struct Wanted {
        std::string bag;
        std::string jam;  // "" for no dip
    };
    static Wanted fromDraws(int bagDraw, int jamDraw);

    // The verdict on a plate carrying `servedBag` and `servedJam` ("" for none) for an order of
    // `orderBag` with `orderJam` ("" when the order wants no dip).
    static bool isRightFood(const std::string& orderBag, const std::string& orderJam, const std::string& servedBag,
                            const std::string& servedJam);
};
