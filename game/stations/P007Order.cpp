/*
 * Decides from a recipe whether candy or a topping may be added and turns one-based numbers into
 * picture paths; it changes nothing, so the caller records the step itself.
 */
#include "game/stations/P007Order.h"

#include <cstdio>

#include "app/utils/TQUtils.h"

namespace {

// Rejects 0 as well, since a recipe uses 0 for none.
bool inRange(int value, int count) {
    return value >= 1 && value <= count;
}

}  // namespace

bool P007Order::canAddCotton(const cottonCandyRecipe& cone, int colour, int shape) {
    return !isCompleted(cone) && inRange(colour, kColourCount) && inRange(shape, kShapeCount);
}

bool P007Order::canAddSeasoning(const cottonCandyRecipe& cone, int seasoning) {
    return isCompleted(cone) && cone.seasoning == 0 && inRange(seasoning, kSeasoningCount);
}

std::string P007Order::candyPicture(int colour, int shape) {
    char name[64];
    // Colour 4 with shape 1 gives "food/cottonCandy/colour/colour004_01.png", 40 characters, which
    // fits the buffer; snprintf would cut a longer name.
    std::snprintf(name, sizeof name, "food/cottonCandy/colour/colour%03d_%02d.png", colour, shape);
    return name;
}

std::string P007Order::seasoningPicture(int seasoning) {
    return TQUtils::createFileName("food/cottonCandy/seasoning_placed_", seasoning, 3);
}

std::string P007Order::machineShapePicture(int shape) {
    return TQUtils::createFileName("food/cottonCandy/machine/machineShape", shape, 3);
}

std::string P007Order::machineColourPicture(int colour) {
    return TQUtils::createFileName("food/cottonCandy/machine/machineColour", colour, 3);
}
