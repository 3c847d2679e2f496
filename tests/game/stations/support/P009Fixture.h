#pragma once

// The hamburger station from the real content on a fresh save with its carriage unlocked, with
// fingers that carry buns, fillings, bottles and the plate the way a player does.

#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P009.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P009Fixture : public StationFixture<P009, 9> {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kBasket{270, 165};
    static constexpr eng::Vec2 kDish{669, 320};
    static constexpr eng::Vec2 kOverBurger{669, 340};
    static constexpr eng::Vec2 kAway{900, 600};
    static constexpr eng::Vec2 kOverCan{95, 160};

    eng::Vec2 ingredientAt(int n) const { return station->getIngredient(n)->getSavedPosition(); }
    eng::Vec2 bottleAt(int n) const { return station->getSauceBottle(n)->getSavedPosition(); }

    void bun(const eng::Vec2& to = kOverBurger) {
        carry(kBasket, to);
        TouchDriver::stepSeconds(0.4f);
    }
    void filling(int n, const eng::Vec2& to = kOverBurger) {
        carry(ingredientAt(n), to);
        TouchDriver::stepSeconds(0.4f);
    }
    // A bottle let go over the burger; the pour and the way home are waited for.
    void sauce(int n) {
        carry(bottleAt(n), kOverBurger);
        TouchDriver::stepSeconds(1.8f);
    }
    // Where the customer on `seat` takes food, in window coordinates.
    eng::Vec2 mouthOf(int seat) const {
        return station->getSceneJson()->convertToWorldSpace(
            station->getModelMouthPosInScene(station->getSiteModel(seat)));
    }
    void serveTo(int seat) {
        carry(kDish, mouthOf(seat));
        TouchDriver::stepSeconds(0.6f);
    }
};

}  // namespace yumbly::test
