/*
 * Translates an order's count and sauce to and from the bubble's label and picture names, and
 * judges a finished plate by comparing the count and the bottle picture.
 */
#include "game/stations/P001Order.h"

#include <cstdlib>

#include "app/utils/TQUtils.h"

int P001Order::countFromLabel(const std::string& label) {
    // "*3" is read from its second character and gives 3, while " " is too short and gives 1.
    const int count = label.size() > 1 ? std::atoi(label.c_str() + 1) : 0;
    return count == 0 ? 1 : count;
}

std::string P001Order::labelForCount(int count) {
    return count > 1 ? "*" + std::to_string(count) : " ";
}

std::string P001Order::sauceBottlePicture(int sauce) {
    return TQUtils::createFileName("food/friedDrumstick/sauceBottle", sauce, 3);
}

std::string P001Order::sauceOnDishPicture(int sauce) {
    return TQUtils::createFileName("food/friedDrumstick/sauce/sauce", sauce, 3);
}

bool P001Order::isRightFood(bool learnMode, int wantedCount, const std::string& orderSauce, int dishCount,
                            int dishSauce) {
    if (wantedCount != dishCount) return false;
    const std::string served = sauceBottlePicture(dishSauce);
    // In learn mode kLearnSauce is accepted whatever sauce the order names, but the count must
    // still match.
    if (learnMode && served == sauceBottlePicture(kLearnSauce)) return true;
    if (!orderSauce.empty()) return served == orderSauce;
    return dishSauce == 0;
}
