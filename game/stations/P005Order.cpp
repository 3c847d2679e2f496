/*
 * Turns a sauce number into the hot dog station's sprite and picture names, and reads the number
 * back from a pouring bottle's picture, giving 0 for no match.
 */
#include "game/stations/P005Order.h"

#include "app/utils/TQUtils.h"

std::string P005Order::sauceSpriteName(int sauce) {
    return TQUtils::createFileName("breadSauce", sauce, 3, "");
}

std::string P005Order::sauceOnBreadPicture(int sauce) {
    return TQUtils::createFileName("food/hotdog/breadSauce", sauce, 3);
}

int P005Order::sauceOfPouringBottle(const std::string& picture) {
    for (int sauce = 1; sauce <= kSauceCount; ++sauce) {
        if (picture == TQUtils::createFileName("food/hotdog/sauceBottle", sauce, 3, "_01.png")) return sauce;
    }
    return 0;
}
