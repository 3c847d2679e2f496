#pragma once

// The ice cream station from the real content on a fresh save, with fingers that pull cones,
// spoon scoops, shake toppings and carry cones the way a player does.

#include "framework/layout/TQLayerJson.h"
#include "game/stations/P004.h"
#include "game/stations/P004EggRoll.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P004Fixture : public StationFixture<P004, 4> {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static eng::Vec2 holderAt(int size) { return {660.f + 133.f * static_cast<float>(size - 1), 170.f}; }
    // A drop in the counter area that leaves the whole cone inside it.
    static eng::Vec2 counterFor(int size) { return {635.f, 330.f - 30.f * static_cast<float>(size)}; }
    static eng::Vec2 spotAt(int size) { return {525.f + 105.f * static_cast<float>(size - 1), 250.f}; }
    // Two rows of three tubs.
    static eng::Vec2 tubAt(int flavour) {
        return {250.f + 110.f * static_cast<float>((flavour - 1) % 3), flavour <= 3 ? 150.f : 52.f};
    }
    static eng::Vec2 shakerAt(int n) { return {173.f + 88.f * static_cast<float>(n - 1), 318.f}; }
    // Where the finger ends so the spoon's bowl, or the shaker's lower-right corner, is at `over`.
    static eng::Vec2 spoonFingerFor(const eng::Vec2& over) { return over + eng::Vec2{6.f, -9.f}; }
    static eng::Vec2 shakerFingerFor(const eng::Vec2& over) { return over + eng::Vec2{-33.f, 58.f}; }
    static constexpr eng::Vec2 kOverCan{95, 160};

    P004EggRoll* placeCone(int size) {
        carry(holderAt(size), counterFor(size));
        TouchDriver::stepSeconds(1.f);
        return station->getPlaced(size);
    }
    // The spoon's bowl let go over `over`.
    void spoon(int flavour, const eng::Vec2& over) {
        carry(tubAt(flavour), spoonFingerFor(over));
        TouchDriver::stepSeconds(1.f);
    }
    void scoopOnto(int size, int flavour) { spoon(flavour, spotAt(size) + eng::Vec2{0, 50}); }
    void shake(int topping, const eng::Vec2& over) {
        carry(shakerAt(topping), shakerFingerFor(over));
        TouchDriver::stepSeconds(2.2f);
    }
    int coneCount() const {
        int count = 0;
        for (eng::Node* child : station->getSceneJson()->getChildren())
            count += dynamic_cast<P004EggRoll*>(child) != nullptr ? 1 : 0;
        return count;
    }
};

}  // namespace yumbly::test
