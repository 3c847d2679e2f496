#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// One ice cream: an order or a cone. Size 1 ... 3 is the number of scoops the cone takes.
struct iceScreamRecipe {
    int32_t size = 1;
    int32_t seasoning = 0;        // the topping, 1 ... 4; 0 none
    std::vector<int32_t> scoops;  // flavours 1 ... 6, in the order added
    bool operator==(const iceScreamRecipe&) const = default;
};

// The rules of an ice cream order and cone, and the names they use.
class P004Order {
public:
    static constexpr int kSizeCount = 3;
    static constexpr int kFlavourCount = 6;
    static constexpr int kSeasoningCount = 4;

    // The learner always asks for one scoop of flavour 3 with topping 1.
    static iceScreamRecipe learnRecipe() { return {1, 1, {3}}; }
    // Draws in the order they are made: size 0 ... 2, topping 0 ... 4 (0 none), one flavour 0 ... 5 per
    // scoop.
    static iceScreamRecipe fromDraws(int sizeDraw, int seasoningDraw, const std::vector<int>& flavourDraws);

    static bool isCompleted(const iceScreamRecipe& cone) {
        return static_cast<int>(cone.scoops.size()) == cone.size;
    }
    // A scoop goes onto a cone with room and no topping yet.
    static bool canAddIceCream(const iceScreamRecipe& cone, int flavour);
    // One topping, onto a full cone.
    static bool canAddSeasoning(const iceScreamRecipe& cone, int seasoning);
    // Size, topping and the scoops in any order.
    static bool isEqual(const iceScreamRecipe& cone, const iceScreamRecipe& order);
    // A topping lies on every scoop of the cone, as on its card.
    static int seasoningSpriteCount(const iceScreamRecipe& cone) {
        return cone.seasoning != 0 ? cone.size : 0;
    }
    // The box a drop over a cone counts in: the cone's, 60 % taller upwards.
    static eng::Rect reachBox(const eng::Rect& cone);

    // "food/iceCream_db_" + size (2 digits) + ".json": each size has its own card.
    static std::string cardFile(int size);
    static std::string scoopPicture(int flavour);  // "food/iceCream/cream/cream" + 3 digits
    static std::string spoonPicture(int flavour);  // "food/iceCream/spoon/spoon" + 3 digits
    static std::string seasoningPicture(
        int seasoning);                           // "food/iceCream/seasoning/seasoning_placed_" + 3 digits
    static std::string placedRectName(int size);  // "placed_rect_" + 3 digits
};
