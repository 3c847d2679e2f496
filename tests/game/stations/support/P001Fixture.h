#pragma once

// The fried drumstick station from the real content on a fresh save, with fingers that carry,
// lift and drop its tools the way a player does (holding a moment before moving, so the lift
// animations of net and bottles are over).

#include "engine/scene/LabelTTF.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P001.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P001Fixture : public StationFixture<P001, 1> {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kBasket{560, 150};
    static constexpr eng::Vec2 kNetDrop{802, 290};
    static constexpr eng::Vec2 kNetHandle{807, 330};
    static constexpr eng::Vec2 kDish{540, 285};

    eng::Node* node(const char* name) const { return station->getSceneJson()->getSubNodeByKey(name); }
    TQSprite* sauce(int n) const {
        return station->getSceneJson()->getSubSpriteByKey(std::string("sauce00") + std::to_string(n));
    }

    // One drumstick from the basket into the net, landed.
    void addDrumstick() {
        carry(kBasket, kNetDrop);
        TouchDriver::stepSeconds(0.3f);
    }
    // Lifts the net by its handle and lets go with its mouth at `mouth` (window coordinates).
    void dropNetWithMouthAt(const eng::Vec2& mouth) {
        const eng::Vec2 netAt = mouth + eng::Vec2{30, 50};
        const eng::Vec2 saved = station->getNet()->getSavedPosition();
        carry(kNetHandle, kNetHandle + (netAt - saved));
    }
    // Fried drumsticks on the plate, `count` of them.
    void fillDish(int count) {
        for (int i = 0; i < count; ++i) addDrumstick();
        TouchDriver::stepSeconds(P001::kFrySeconds);
        dropNetWithMouthAt({615, 260});
        TouchDriver::stepSeconds(1.2f);
    }
    // Drops a sauce bottle on the plate and waits for the squeeze and its way home.
    void squeeze(int n) {
        const eng::Vec2 at = sauce(n)->getPosition();
        carry(at, {650, 300});
        TouchDriver::stepSeconds(1.6f);
    }
    std::string countText() const { return station->getCountLabel()->getString(); }
};

}  // namespace yumbly::test
