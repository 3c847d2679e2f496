/*
 * Turns numbers and random draws into the pictures and visible layers of an order, and compares a
 * finished burger with that order. The functions keep no state, so each result depends on the
 * arguments alone.
 */
#include "game/stations/P009Order.h"

#include <algorithm>

#include "app/utils/TQUtils.h"

std::string P009Order::fillingPicture(int filling) {
    return TQUtils::createFileName("food/hamburg/food", filling, 3);
}

std::string P009Order::saucePicture(int sauce) {
    return TQUtils::createFileName("food/hamburg/sauce/sauce", sauce, 3);
}

std::string P009Order::fillingOfIngredient(const std::string& ingredientPicture) {
    std::string filling = ingredientPicture;
    TQUtils::replace(filling, "deskFood", "food");
    return filling;
}

P009Order::Shown P009Order::shownFromDraws(int count, int pick) {
    static constexpr Shown kOne[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    static constexpr Shown kTwo[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    // Keeps the table index in range whatever the caller passes; a count of 2 or more ignores
    // pick.
    pick = std::clamp(pick, 0, 2);
    if (count <= 0) return kOne[pick];
    if (count == 1) return kTwo[pick];
    return {true, true, true};
}

bool P009Order::isRightFood(const std::vector<std::string>& wanted, const std::vector<std::string>& placed) {
    // The size check stops extra or missing layers. Wanted food001 and food002 accepts food001
    // placed twice, but not food001 placed once.
    if (placed.size() != wanted.size()) return false;
    return std::all_of(placed.begin(), placed.end(), [&wanted](const std::string& item) {
        return std::find(wanted.begin(), wanted.end(), item) != wanted.end();
    });
}
