#pragma once

// The cotton candy station from the real content on a fresh save, with fingers that set the
// machine, take cones, shake toppings and carry cones the way a player does.

#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQButton.h"
#include "game/stations/P007.h"
#include "game/stations/P007Cup.h"
#include "game/stations/P007Machine.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P007Fixture : public StationFixture<P007, 7> {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static eng::Vec2 shapeAt(int n) { return {225.f + 100.f * static_cast<float>(n - 1), 185.f}; }
    static eng::Vec2 colourAt(int n) { return {225.f + 100.f * static_cast<float>(n - 1), 92.f}; }
    static eng::Vec2 shakerAt(int n) { return {173.f + 88.f * static_cast<float>(n - 1), 318.f}; }
    static constexpr eng::Vec2 kButton{905, 216};
    static constexpr eng::Vec2 kStand{690, 348};
    static constexpr eng::Vec2 kPlace{570, 298};
    static constexpr eng::Vec2 kOverCandy{570, 330};
    static constexpr eng::Vec2 kOverCan{95, 160};
    // From taking the cone to the cone back at its place, the station enabled again.
    static constexpr float kFillTotal = 0.5f + P007::kFillSeconds + 0.6f + 0.1f;

    P007Machine* machine() const { return station->getMachine(); }
    void tap(const eng::Vec2& at, float wait = 0.2f) {
        touches.tap(at);
        TouchDriver::stepSeconds(wait);
    }
    // Shape and colour set, the machine switched on.
    void setMachine(int shape, int colour) {
        tap(shapeAt(shape));
        tap(colourAt(colour));
        tap(kButton);
    }
    // A cone from the stand, spun full and back at its place.
    void fillCone() { tap(kStand, kFillTotal); }
    void shake(int topping) {
        carry(shakerAt(topping), kOverCandy);
        TouchDriver::stepSeconds(2.2f);
    }
    int coneCount() const {
        int count = 0;
        for (eng::Node* child : station->getSceneJson()->getChildren())
            count += dynamic_cast<P007Cup*>(child) != nullptr ? 1 : 0;
        return count;
    }
};

}  // namespace yumbly::test
