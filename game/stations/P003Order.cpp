/*
 * Turns skewer kinds and seasoning numbers into picture names, then judges a served skewer by
 * comparing those names.
 */
#include "game/stations/P003Order.h"

#include "app/utils/TQUtils.h"

std::string P003Order::bottlePicture(int seasoning) {
    return TQUtils::createFileName("food/barbecue/bottle", seasoning, 3);
}

std::string P003Order::seasoningPicture(int seasoning) {
    return TQUtils::createFileName("food/barbecue/bottle", seasoning, 3, "_02.png");
}

std::string P003Order::orderSkewerPicture(const std::string& bubblePicture, int kind) {
    std::string picture = bubblePicture;
    TQUtils::replace(picture, kLearnSkewer, TQUtils::createFileName("food", kind, 3, ""));
    return picture;
}

bool P003Order::isRightFood(const std::string& orderSkewer, const std::string& orderBottle,
                            const std::string& servedSkewer, int servedSeasoning) {
    if (orderSkewer != servedSkewer) return false;
    // An empty bottle name accepts only seasoning 0. Otherwise the range check comes first, so
    // seasoning 0 or 3 fails before any name is built for it.
    if (orderBottle.empty()) return servedSeasoning == 0;
    return servedSeasoning >= 1 && servedSeasoning <= kBottleCount &&
           bottlePicture(servedSeasoning) == orderBottle;
}
