#pragma once

// The French fries station from the real content on a fresh save, with fingers that carry bags,
// dips, fries, the net and the plate the way a player does (holding a moment before moving, so
// the net's lift is over).

#include <string>

#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P008.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P008Fixture : public StationFixture<P008, 8> {
protected:
    P008Fixture() { carryHoldSeconds = 0.25f; }

    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kBucket{905, 115};
    static constexpr eng::Vec2 kIntoNet{920, 400};
    static constexpr eng::Vec2 kNet{920, 380};
    static constexpr eng::Vec2 kTrayPile{750, 335};
    static constexpr eng::Vec2 kDish{530, 265};
    static constexpr eng::Vec2 kOverBag{500, 330};
    static constexpr eng::Vec2 kBesidePlate{300, 600};

    TQSprite* sprite(const std::string& name) const {
        return station->getSceneJson()->getSubSpriteByKey(name);
    }
    eng::Vec2 bagAt(int kind) const { return sprite("paperBag00" + std::to_string(kind))->getPosition(); }
    eng::Vec2 jamAt(int n) const { return sprite("jam00" + std::to_string(n) + "_02")->getPosition(); }

    void putBag(int kind) {
        carry(bagAt(kind), {500, 310});
        TouchDriver::stepSeconds(0.6f);
    }
    void putJam(int n) {
        carry(jamAt(n), {600, 310});
        TouchDriver::stepSeconds(0.4f);
    }
    // Frozen fries into the net, fried.
    void fryFries() {
        carry(kBucket, kIntoNet);
        TouchDriver::stepSeconds(0.4f + P008::kFrySeconds);
    }
    // Lifts the net and lets go with it over the tray; it is home again after.
    void netOverTray() {
        carry(kNet, kNet + eng::Vec2{-130, -30});
        TouchDriver::stepSeconds(1.f);
    }
    void fillTray() {
        fryFries();
        netOverTray();
    }
    void scoopTo(const eng::Vec2& to) {
        carry(kTrayPile, to);
        TouchDriver::stepSeconds(0.4f);
    }
    // A plate with a filled bag of `kind` and dip `jam` (0 none).
    void makeFries(int kind, int jam) {
        putBag(kind);
        if (jam) putJam(jam);
        if (station->getTrayCount() == 0) fillTray();
        scoopTo(kOverBag);
    }
};

}  // namespace yumbly::test
