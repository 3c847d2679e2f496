/*
 * Builds the picture names by which orders and served glasses are compared, and turns node names
 * and random draws into numbers and orders. It keeps no state; a juice picture is derived from its
 * glass picture.
 */
#include "game/stations/P002Order.h"

#include "app/utils/TQUtils.h"

std::string P002Order::glassPicture(int size) {
    return TQUtils::createFileName("food/juice/glass/glass", size, 3);
}

std::string P002Order::juicePicture(const std::string& glass, int fruit) {
    const size_t dot = glass.rfind(".png");
    if (dot == std::string::npos) return {};
    return glass.substr(0, dot) + "_0" + std::to_string(fruit) + ".png";
}

P002Order::JuiceLayout P002Order::juiceLayoutFor(const std::string& glass) {
    if (glass == glassPicture(1)) return {{0.5466667f, 0.3442623f}, {41.5f, 44.5f}, 0.1f};
    if (glass == glassPicture(2)) return {{0.5802469f, 0.31111112f}, {48.f, 45.f}, 0.7f};
    // Any other picture gets this layout too.
    return {{0.54320985f, 0.093959734f}, {43.f, 20.f}, 0.7f};
}

int P002Order::numberAfter(const std::string& name, size_t prefixLength) {
    if (name.size() <= prefixLength) return 0;
    int number = 0;
    for (size_t i = prefixLength; i < name.size(); ++i) {
        // Testing the size before adding a digit prevents overflow: "12345" is refused at 1234.
        if (name[i] < '0' || name[i] > '9' || number > 1000) return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

P002Order::Food P002Order::learnOrder() {
    return {glassPicture(3), juicePicture(glassPicture(3), 1), true};
}

// Draws 1, 3 and 0 give glass 2 with fruit 4 and ice.
P002Order::Food P002Order::fromDraws(int glassDraw, int fruitDraw, int iceDraw) {
    const std::string glass = glassPicture(glassDraw + 1);
    return {glass, juicePicture(glass, fruitDraw + 1), iceDraw == 0};
}
