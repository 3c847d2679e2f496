#pragma once

// The barbecue station from the real content on a fresh save, with fingers that carry skewers and
// shakers the way a player does (holding a moment before moving).

#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P003.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P003Fixture : public StationFixture<P003, 3> {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kOverGrill{640, 330};
    static constexpr eng::Vec2 kAway{330, 620};
    static constexpr eng::Vec2 kOverCan{95, 160};

    eng::Vec2 skewerAt(int kind) const { return station->getShelfFood(kind)->getSavedPosition(); }
    eng::Vec2 bottleAt(int n) const { return station->getBottle(n)->getSavedPosition(); }
    eng::Vec2 slotAt(int slot) const { return station->getSlotNode(slot)->getPosition(); }

    // A raw skewer of that kind onto the grill; cooked when `cook`.
    void grill(int kind, bool cook = true) {
        carry(skewerAt(kind), kOverGrill);
        TouchDriver::stepSeconds(cook ? 0.15f + P003::kCookSeconds + 0.1f
                                      : 0.3f);  // the way onto the slot first
    }
    // Shaker n let go over the skewer of `slot`; the pour and the way home are waited for.
    void season(int n, int slot) {
        carry(bottleAt(n), slotAt(slot) + eng::Vec2{0, 10});
        TouchDriver::stepSeconds(1.4f);
    }
    eng::Vec2 mouthOf(int seat) const {
        return station->getSceneJson()->convertToWorldSpace(
            station->getModelMouthPosInScene(station->getSiteModel(seat)));
    }
};

}  // namespace yumbly::test
