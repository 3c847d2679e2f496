#pragma once

// The popcorn station from the real content on a fresh save, with fingers that carry buckets and
// scoops and tap dishes and the pop button the way a player does.

#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P006.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P006Fixture : public StationFixture<P006, 6> {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kTablecloth{690, 300};
    static constexpr eng::Vec2 kOverBucket{700, 420};
    static constexpr eng::Vec2 kBowl{895, 226};
    static constexpr eng::Vec2 kPopButton{955, 335};
    static constexpr eng::Vec2 kOverCan{95, 160};
    static constexpr eng::Vec2 kAside{450, 560};  // the wall: nothing to drop on

    eng::Vec2 stackAt(int size) const { return station->getStack(size)->getSavedPosition(); }
    eng::Vec2 dishAt(int flavour) const {
        eng::Node* dish = station->getDish(flavour);
        return dish->getPosition() +
               eng::Vec2{dish->getContentSize().width / 2, dish->getContentSize().height / 2};
    }

    void placeBucket(int size) {
        carry(stackAt(size), kTablecloth);
        TouchDriver::stepSeconds(0.3f);
    }
    // A flavour chosen and its batch popped, all three piles in the bowl.
    void pop(int flavour) {
        touches.tap(dishAt(flavour));
        TouchDriver::stepFrames(2);
        touches.tap(kPopButton);
        TouchDriver::stepSeconds(3.f * P006::kPileSeconds + 0.3f);
    }
    // One scoop from the bowl let go at `to`; long enough for a pour to land.
    void scoopTo(const eng::Vec2& to) {
        carry(kBowl, to);
        TouchDriver::stepSeconds(0.8f);
    }
    TQSprite* placed() const { return station->getPlacedBucket(); }
};

}  // namespace yumbly::test
