#pragma once

#include <string>

#include "engine/base/Geometry.h"

// The juice order: a glass of size 1 ... 3 with the juice of fruit 1 ... 6, with or without an ice
// cube. A glass carries its juice and its ice as children; a verdict compares their pictures with
// the card's, which are named as the station builds them.
class P002Order {
public:
    static constexpr const char* kCardFile = "food/juice_db.json";
    static constexpr const char* kCardGlass = "glass003";  // the card's own glass, juice and ice
    static constexpr const char* kCardJuice = "glass003_01";
    static constexpr const char* kCardIce = "iceCube";
    static constexpr const char* kIcePicture = "food/juice/iceCube.png";
    static constexpr int kSizeCount = 3;
    static constexpr int kFruitCount = 6;

    struct Food {
        std::string glass;  // the glass picture
        std::string juice;  // its juice's picture, "" for none
        bool ice = false;
        bool operator==(const Food&) const = default;
    };
    // How a glass's juice is set up in the glass (node space): it rises from its anchor.
    struct JuiceLayout {
        eng::Vec2 anchor;
        eng::Vec2 position;
        float startScaleX = 0.f;
    };

    // "food/juice/glass/glass00" + size + ".png".
    static std::string glassPicture(int size);
    // The glass picture with ".png" replaced by "_0" + fruit + ".png".
    static std::string juicePicture(const std::string& glassPicture, int fruit);
    static JuiceLayout juiceLayoutFor(const std::string& glassPicture);
    // The number after a name's prefix ("fruit003" -> 3 after 5 characters); 0 without one.
    static int numberAfter(const std::string& name, size_t prefixLength);

    // The learner's card as drawn: a large glass of fruit 1 with ice.
    static Food learnOrder();
    // Draws 0 ... 2 (glass), 0 ... 5 (fruit) and 0 ... 1 (ice when 0), in this order.
    static Food fromDraws(int glassDraw, int fruitDraw, int iceDraw);
    // Right when the glass holds juice and is the glass, juice and ice wanted.
    static bool isRightFood(const Food& wanted, const Food& served) {
        return !served.juice.empty() && wanted == served;
    }
};
