#pragma once

// The hamburger station from the real content on a fresh save with its carriage unlocked, with
// fingers that carry buns, fillings, bottles and the plate the way a player does.

#include "app/Common.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/FramePresenter.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P009.h"
#include "tests/game/core/support/CoreFixture.h"

namespace yumbly::test {

class P009Fixture : public CoreFixture {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kBasket{270, 165};
    static constexpr eng::Vec2 kDish{669, 320};
    static constexpr eng::Vec2 kOverBurger{669, 340};
    static constexpr eng::Vec2 kAway{900, 600};
    static constexpr eng::Vec2 kOverCan{95, 160};

    void SetUp() override {
        CoreFixture::SetUp();
        eng::FramePresenter::uninstall();  // play logic only
        eng::UserDefault::getInstance()->setBoolForKey("learn9", learnMode());
        eng::UserDefault::getInstance()->setBoolForKey(Common::getLockFlagKey(Common::getTrainLockKey(9)),
                                                       true);
        station = P009::create();
        ASSERT_NE(station, nullptr);
        scene()->addChild(station);
        TouchDriver::stepFrames(1);
    }

    virtual bool learnMode() const { return false; }

    eng::Vec2 ingredientAt(int n) const { return station->getIngredient(n)->getSavedPosition(); }
    eng::Vec2 bottleAt(int n) const { return station->getSauceBottle(n)->getSavedPosition(); }

    void carry(const eng::Vec2& from, const eng::Vec2& to) {
        touches.down(from);
        TouchDriver::stepSeconds(0.2f);
        for (int i = 1; i <= 4; ++i) {
            touches.move(from + (to - from) * (static_cast<float>(i) / 4.f));
            TouchDriver::stepFrames(1);
        }
        touches.up();
    }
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

    P009* station = nullptr;
};

}  // namespace yumbly::test
