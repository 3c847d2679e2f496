/*
 * Turns random draws into ice cream recipes, decides what a cone may take next, compares a cone
 * with an order and builds asset names from the numbers. The functions keep no state, so a caller
 * checks a rule first and changes its own recipe afterwards.
 */
#include "game/stations/P004Order.h"

#include <algorithm>

#include "app/utils/TQUtils.h"

namespace {

constexpr float kReachGrowth = 1.6f;

bool inRange(int value, int count) {
    return value >= 1 && value <= count;
}

std::vector<int32_t> sorted(std::vector<int32_t> scoops) {
    std::sort(scoops.begin(), scoops.end());
    return scoops;
}

}  // namespace

// Size and flavour draws move up by one; the topping does not, because 0 means none. Draws 1, 0,
// {2, 5} give size 2, no topping and flavours {3, 6}.
iceScreamRecipe P004Order::fromDraws(int sizeDraw, int seasoningDraw, const std::vector<int>& flavourDraws) {
    iceScreamRecipe order{sizeDraw + 1, seasoningDraw, {}};
    for (int draw : flavourDraws) order.scoops.push_back(draw + 1);
    return order;
}

bool P004Order::canAddIceCream(const iceScreamRecipe& cone, int flavour) {
    return !isCompleted(cone) && cone.seasoning == 0 && inRange(flavour, kFlavourCount);
}

bool P004Order::canAddSeasoning(const iceScreamRecipe& cone, int seasoning) {
    return isCompleted(cone) && cone.seasoning == 0 && inRange(seasoning, kSeasoningCount);
}

// Repeated flavours count: {3, 1, 3} matches {1, 3, 3} but not {1, 1, 3}.
bool P004Order::isEqual(const iceScreamRecipe& cone, const iceScreamRecipe& order) {
    // Sorted copies: the order on its card keeps the scoops as drawn.
    return cone.size == order.size && cone.seasoning == order.seasoning &&
           sorted(cone.scoops) == sorted(order.scoops);
}

// The origin stays put, so a cone box from y 50 with height 100 reaches up to 210 instead of 150.
eng::Rect P004Order::reachBox(const eng::Rect& cone) {
    return {cone.origin.x, cone.origin.y, cone.size.width, cone.size.height * kReachGrowth};
}

std::string P004Order::cardFile(int size) {
    return TQUtils::createFileName("food/iceCream_db_", size, 2, ".json");
}

std::string P004Order::scoopPicture(int flavour) {
    return TQUtils::createFileName("food/iceCream/cream/cream", flavour, 3);
}

std::string P004Order::spoonPicture(int flavour) {
    return TQUtils::createFileName("food/iceCream/spoon/spoon", flavour, 3);
}

std::string P004Order::seasoningPicture(int seasoning) {
    return TQUtils::createFileName("food/iceCream/seasoning/seasoning_placed_", seasoning, 3);
}

std::string P004Order::placedRectName(int size) {
    return TQUtils::createFileName("placed_rect_", size, 3, "");
}
