/*
 * Builds the picture names of bags, dips and the tray pile and compares them; the name alone tells
 * a bag's kind and whether it is filled.
 */
#include "game/stations/P008Order.h"

#include "app/utils/TQUtils.h"

std::string P008Order::filledBagPicture(int kind) {
    return TQUtils::createFileName("food/frenchFries/dishChips", kind, 3);
}

std::string P008Order::jamPicture(int jam) {
    return TQUtils::createFileName("food/frenchFries/jam/jam", jam, 3, "_02.png");
}

bool P008Order::isEmptyBag(const std::string& bagPicture) {
    // Any name other than a filled bag's counts as empty, even "", so callers must first make sure
    // there is a bag.
    for (int kind = 1; kind <= kBagKinds; ++kind) {
        if (bagPicture == filledBagPicture(kind)) return false;
    }
    return true;
}

std::string P008Order::filledLookOf(const std::string& openBagPicture) {
    return filledBagPicture(openBagPicture == "food/frenchFries/paperBag001_01.png" ? 1 : 2);
}

std::string P008Order::trayPilePicture(int portions) {
    if (portions < 1 || portions > kTrayPortions) return "";
    // The numbering runs backwards: 3 portions give 4 - 3 = 1, the full pile, and 1 portion gives
    // 3.
    return TQUtils::createFileName("food/frenchFries/fryerChips/chips", kTrayPortions + 1 - portions, 3);
}

P008Order::Wanted P008Order::fromDraws(int bagDraw, int jamDraw) {
    return {filledBagPicture(1 + bagDraw), jamDraw > 0 ? jamPicture(jamDraw) : ""};
}

bool P008Order::isRightFood(const std::string& orderBag, const std::string& orderJam, const std::string& servedBag,
                            const std::string& servedJam) {
    // An unfilled bag fails here, since orders from fromDraws name filled pictures.
    if (orderBag != servedBag) return false;
    // A dip wanted must be the one given; none wanted means none given.
    return orderJam == servedJam;
}
