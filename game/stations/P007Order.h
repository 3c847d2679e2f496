#pragma once

#include <cstdint>
#include <string>

// One cotton candy: an order or a finished cone. 0 in a field means none.
struct cottonCandyRecipe {
    int32_t colour = 0;     // 1 ... 6
    int32_t seasoning = 0;  // the topping, 1 ... 4
    int32_t shape = 0;      // 1 ... 6
    bool operator==(const cottonCandyRecipe&) const = default;
};

// The rules of a cotton candy order and cone, and the pictures they show.
class P007Order {
public:
    static constexpr int kShapeCount = 6;
    static constexpr int kColourCount = 6;
    static constexpr int kSeasoningCount = 4;

    // The learner always asks for shape 1, colour 4 and topping 1.
    static cottonCandyRecipe learnRecipe() { return {4, 1, 1}; }
    // Draws in the order they are made: shape 0 ... 5, colour 0 ... 5, topping 0 ... 4 (0 none).
    static cottonCandyRecipe fromDraws(int shapeDraw, int colourDraw, int seasoningDraw) {
        return {colourDraw + 1, seasoningDraw, shapeDraw + 1};
    }

    // A cone has candy once both shape and colour are set.
    static bool isCompleted(const cottonCandyRecipe& cone) { return cone.shape != 0 && cone.colour != 0; }
    // Candy goes only onto an empty cone, and only a real shape and colour.
    static bool canAddCotton(const cottonCandyRecipe& cone, int colour, int shape);
    // One topping, onto candy only.
    static bool canAddSeasoning(const cottonCandyRecipe& cone, int seasoning);

    // "food/cottonCandy/colour/colour" + colour (3 digits) + "_" + shape (2 digits) + ".png"
    static std::string candyPicture(int colour, int shape);
    // "food/cottonCandy/seasoning_placed_" + topping (3 digits) + ".png"
    static std::string seasoningPicture(int seasoning);
    // The machine's displays: "food/cottonCandy/machine/machineShape" / "machineColour" + 3 digits.
    static std::string machineShapePicture(int shape);
    static std::string machineColourPicture(int colour);
};
