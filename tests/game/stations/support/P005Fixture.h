#pragma once

// The hot dog station from the real content on a fresh save, with fingers that carry buns,
// sausages, bottles and the plate the way a player does (holding a moment before moving).

#include "engine/scene/ParticleSystem.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P005.h"
#include "tests/game/stations/support/StationFixture.h"

namespace yumbly::test {

class P005Fixture : public StationFixture<P005, 5> {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kBreads{640, 150};
    static constexpr eng::Vec2 kSausages{850, 120};
    static constexpr eng::Vec2 kGrill{850, 330};
    static constexpr eng::Vec2 kOnGrill{850, 360};
    static constexpr eng::Vec2 kDish{620, 300};
    static constexpr eng::Vec2 kOverPlate{640, 320};
    static constexpr eng::Vec2 kOverCan{95, 160};

    eng::Node* node(const char* name) const { return station->getSceneJson()->getSubNodeByKey(name); }
    eng::Vec2 bottleAt(int sauce) const { return station->getSauceBottle(sauce)->getSavedPosition(); }

    void addBread() {
        carry(kBreads, kDish);
        TouchDriver::stepSeconds(0.3f);
    }
    // A sausage onto the gridiron, grilled when `wait`.
    void grill(bool wait = true) {
        carry(kSausages, kGrill);
        TouchDriver::stepSeconds(wait ? 0.3f + P005::kGrillSeconds : 0.3f);
    }
    void hotDogIntoBread() {
        carry(kOnGrill, kDish);
        TouchDriver::stepSeconds(0.5f);
    }
    // A whole hot dog on the plate, without sauce.
    void makeHotDog() {
        addBread();
        grill();
        hotDogIntoBread();
    }
    // A bottle let go over the plate; `wait` covers the squeeze and the way home.
    void squeeze(int sauce, float wait = 1.5f) {
        const eng::Vec2 at = bottleAt(sauce);
        carry(at, at + (kOverPlate - at));
        TouchDriver::stepSeconds(wait);
    }
    int smokeCount() const {
        int count = 0;
        for (eng::Node* child : station->getSceneJson()->getChildren())
            count += dynamic_cast<eng::ParticleSystem*>(child) != nullptr ? 1 : 0;
        return count;
    }
};

}  // namespace yumbly::test
