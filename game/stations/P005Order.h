#pragma once

#include <string>

// The hot dog order: a hot dog with none, one or both of two sauces (1 ketchup, 2 mustard). The
// bubble's sprites "breadSauce001" and "breadSauce002" are shown for the sauces it wants.
class P005Order {
public:
    static constexpr const char* kBubbleFile = "food/hotdog/hotdog_db.json";
    static constexpr int kSauceCount = 2;

    struct Sauces {
        bool sauce1 = false;
        bool sauce2 = false;
        bool operator==(const Sauces&) const = default;
    };

    // "breadSauce00" + sauce: the bubble's sprite for a sauce.
    static std::string sauceSpriteName(int sauce);
    // "food/hotdog/breadSauce00" + sauce + ".png": the sauce lying on the bun.
    static std::string sauceOnBreadPicture(int sauce);
    // The sauce a pouring bottle gives: i for "food/hotdog/sauceBottle00" + i + "_01.png", else 0.
    static int sauceOfPouringBottle(const std::string& picture);

    // The learner always asks for mustard alone.
    static Sauces learnOrder() { return {false, true}; }
    // Two draws of 0 or 1: a 1 leaves that sauce out, so each is wanted half the time.
    static Sauces fromDraws(int draw1, int draw2) { return {draw1 != 1, draw2 != 1}; }
    // Right exactly when the plate carries the sauces wanted, no more and no fewer.
    static bool isRightFood(const Sauces& wanted, const Sauces& onDish) { return wanted == onDish; }
};
