#pragma once

#include <array>
#include <string>
#include <vector>

// The hamburger order: one, two or all three of {filling, second filling, sauce} between two buns.
// The bubble shows them as its sprites "food001", "food002" and "sauce001" (hidden when not
// wanted). A burger is judged by the pictures of its fillings and sauce; the buns are not compared.
class P009Order {
public:
    static constexpr const char* kBubbleFile = "food/hamburg_db.json";
    static constexpr const char* kBottomBunPicture = "food/hamburg/bread001.png";
    static constexpr const char* kTopBunPicture = "food/hamburg/bread002.png";
    static constexpr int kFillingCount = 8;
    static constexpr int kSauceCount = 4;
    static constexpr int kMaxFillings = 2;
    static constexpr int kMaxSauces = 1;
    // The bubble's sprites that can be wanted, in stacking order.
    static constexpr std::array<const char*, 3> kWantedSprites{"food001", "food002", "sauce001"};

    // "food/hamburg/food00" + n + ".png": filling n lying on a burger.
    static std::string fillingPicture(int filling);
    // "food/hamburg/sauce/sauce00" + n + ".png": sauce n lying on a burger.
    static std::string saucePicture(int sauce);
    // What an ingredient on the desk gives: its picture with "deskFood" made "food"
    // (".../deskFood003.png" gives ".../food003.png").
    static std::string fillingOfIngredient(const std::string& ingredientPicture);
    static bool isBun(const std::string& picture) {
        return picture == kBottomBunPicture || picture == kTopBunPicture;
    }

    // Which of kWantedSprites show, from the draws of a non-learn order: `count` 0 ... 2 wants one,
    // two or all three; `pick` 0 ... 2 chooses which one (count 0) or which pair (count 1: the
    // fillings, the first filling and the sauce, the second filling and the sauce).
    using Shown = std::array<bool, kWantedSprites.size()>;
    static Shown shownFromDraws(int count, int pick);

    // Each placed filling or sauce needs some wanted picture of its own kind, and there are as many
    // placed as wanted; one wanted picture may answer two placed ones (on purpose: it keeps the
    // game lenient). A burger with nothing between its buns meets no order: each wants one at least.
    static bool isRightFood(const std::vector<std::string>& wanted, const std::vector<std::string>& placed);
};
