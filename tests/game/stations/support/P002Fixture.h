#pragma once

// The juice station from the real content on a fresh save, with fingers that carry fruits and
// glasses and press the juicer's buttons the way a player does.

#include "app/Common.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/FramePresenter.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P002.h"
#include "tests/game/core/support/CoreFixture.h"

namespace yumbly::test {

class P002Fixture : public CoreFixture {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kHopper{885, 485};
    static constexpr eng::Vec2 kSpout{885, 318};
    static constexpr eng::Vec2 kIceButton{956, 440};
    static constexpr eng::Vec2 kJuiceButton{956, 370};
    static constexpr eng::Vec2 kOverCan{95, 160};
    static constexpr eng::Vec2 kAside{450, 560};  // the wall: nothing to drop on

    void SetUp() override {
        CoreFixture::SetUp();
        eng::FramePresenter::uninstall();  // play logic only
        eng::UserDefault::getInstance()->setBoolForKey("learn2", learnMode());
        // The carriage opens under its lock on a fresh save: these tests play it unlocked.
        eng::UserDefault::getInstance()->setBoolForKey(Common::getLockFlagKey(Common::getTrainLockKey(2)),
                                                       true);
        station = P002::create();
        ASSERT_NE(station, nullptr);
        scene()->addChild(station);
        TouchDriver::stepFrames(1);
    }

    virtual bool learnMode() const { return false; }

    eng::Vec2 fruitAt(int fruit) const { return station->getFruit(fruit)->getSavedPosition(); }
    eng::Vec2 glassAt(int size) const { return station->getShelfGlass(size)->getSavedPosition(); }

    void carry(const eng::Vec2& from, const eng::Vec2& to) {
        touches.down(from);
        TouchDriver::stepSeconds(0.2f);
        for (int i = 1; i <= 4; ++i) {
            touches.move(from + (to - from) * (static_cast<float>(i) / 4.f));
            TouchDriver::stepFrames(1);
        }
        touches.up();
    }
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

    P002* station = nullptr;
};

}  // namespace yumbly::test
