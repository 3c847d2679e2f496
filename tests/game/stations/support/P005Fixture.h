#pragma once

// The hot dog station from the real content on a fresh save, with fingers that carry buns,
// sausages, bottles and the plate the way a player does (holding a moment before moving).

#include "app/Common.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/FramePresenter.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P005.h"
#include "tests/game/core/support/CoreFixture.h"

namespace yumbly::test {

class P005Fixture : public CoreFixture {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kBreads{640, 150};
    static constexpr eng::Vec2 kSausages{850, 120};
    static constexpr eng::Vec2 kGrill{850, 330};
    static constexpr eng::Vec2 kOnGrill{850, 360};
    static constexpr eng::Vec2 kDish{620, 300};
    static constexpr eng::Vec2 kOverPlate{640, 320};
    static constexpr eng::Vec2 kOverCan{95, 160};

    void SetUp() override {
        CoreFixture::SetUp();
        eng::FramePresenter::uninstall();  // play logic only
        eng::UserDefault::getInstance()->setBoolForKey("learn5", learnMode());
        // The carriage opens under its lock on a fresh save: these tests play it unlocked.
        eng::UserDefault::getInstance()->setBoolForKey(Common::getLockFlagKey(Common::getTrainLockKey(5)), true);
        beforeStation();
        station = P005::create();
        ASSERT_NE(station, nullptr);
        scene()->addChild(station);
        TouchDriver::stepFrames(1);
    }

    virtual bool learnMode() const { return false; }
    // Runs before the station is made (for content of a test's own on the first search path).
    virtual void beforeStation() {}

    eng::Node* node(const char* name) const { return station->getSceneJson()->getSubNodeByKey(name); }
    eng::Vec2 bottleAt(int sauce) const { return station->getSauceBottle(sauce)->getSavedPosition(); }

    void carry(const eng::Vec2& from, const eng::Vec2& to) {
        touches.down(from);
        TouchDriver::stepSeconds(0.2f);
        for (int i = 1; i <= 4; ++i) {
            touches.move(from + (to - from) * (static_cast<float>(i) / 4.f));
            TouchDriver::stepFrames(1);
        }
        touches.up();
    }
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

    P005* station = nullptr;
};

}  // namespace yumbly::test
