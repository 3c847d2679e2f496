#pragma once

// The juice station from the real content on a fresh save, with fingers that carry fruits and
// glasses and press the juicer's buttons the way a player does.

#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P002.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P002Fixture : public StationFixture<P002, 2> {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kHopper{885, 485};
    static constexpr eng::Vec2 kSpout{885, 318};
    static constexpr eng::Vec2 kIceButton{956, 452};
    static constexpr eng::Vec2 kJuiceButton{956, 358};
    static constexpr eng::Vec2 kOverCan{95, 160};
    static constexpr eng::Vec2 kAside{450, 560};  // the wall: nothing to drop on

    eng::Vec2 fruitAt(int fruit) const { return station->getFruit(fruit)->getSavedPosition(); }
    eng::Vec2 glassAt(int size) const { return station->getShelfGlass(size)->getSavedPosition(); }

    void fruitIn(int fruit) {
        carry(fruitAt(fruit), kHopper);
        TouchDriver::stepSeconds(1.1f);  // past the fruits' click throttle too
    }
    void glassIn(int size) {
        carry(glassAt(size), kSpout);
        TouchDriver::stepSeconds(0.5f);
    }
    void press(const eng::Vec2& button, float wait) {
        touches.tap(button);
        TouchDriver::stepSeconds(wait);
    }
    // A juice pressed and poured: the glass comes out when no other waits at the serving spot.
    void juice() { press(kJuiceButton, P002::kJuicingSeconds + P002::kPourSeconds + 0.7f); }
    void makeJuice(int size, int fruit, bool ice) {
        fruitIn(fruit);
        glassIn(size);
        if (ice) press(kIceButton, P002::kIceSeconds + 0.1f);
        juice();
    }
};

}  // namespace yumbly::test
