#pragma once

#include <string>

namespace eng {
class FiniteTimeAction;
struct Vec2;
}  // namespace eng
class PBase;
class TQSprite;

// The topping shakers of the cotton candy and ice cream stations: "seasoning001" ...
// "seasoning004", each pouring the grain pictures of its own folder. Lifted, a shaker fades out
// while its first child, its tilted "held" look, fades in.
class SeasoningShaker {
public:
    static constexpr float kFadeSeconds = 0.3f;

    static constexpr int kCount = 4;

    // The shaker's number, the decimal number after the nine letters of "seasoning"; 0 for another name.
    static int numberOfName(const std::string& name);
    // "food/iceCream/" + name + "/": the folder its grains "001.png" ... are drawn from.
    static std::string powderFolder(const std::string& name);
    // How many grain pictures the shaker's folder holds (1 ... 4: 5, 2, 1, 5); 0 for another number.
    static int powderCount(int number);

    // Touchable over its whole picture, clickable, without the pressed look; its first child gets
    // heldTag and is transparent.
    static void prepare(TQSprite* bottle, int heldTag);
    // The finger took it: "beizi", position, scale, rotation and z-order saved, the held look in,
    // raised over the counter.
    static void lift(TQSprite* bottle, int heldTag);
    // Over the food at `target` (the shaker's parent space) in 0.15 s, then four shakes.
    static eng::FiniteTimeAction* pourShakes(const eng::Vec2& target);
    // The shaker's grains fall 100 points from `at` (layout space) for 1 s.
    static void pourPowder(PBase* station, TQSprite* bottle, const eng::Vec2& at);
    // The shaker fades back in and its held look out.
    static void showHeldLook(TQSprite* bottle, int heldTag, bool held);
};
