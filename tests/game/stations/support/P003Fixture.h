#pragma once

// The barbecue station from the real content on a fresh save, with fingers that carry skewers and
// shakers the way a player does (holding a moment before moving).

#include "engine/platform/UserDefault.h"
#include "engine/scene/FramePresenter.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P003.h"
#include "tests/game/core/support/CoreFixture.h"

namespace yumbly::test {

class P003Fixture : public CoreFixture {
protected:
    // Where things are in the layout (layout space is the window at this frame size).
    static constexpr eng::Vec2 kOverGrill{640, 330};
    static constexpr eng::Vec2 kAway{330, 620};
    static constexpr eng::Vec2 kOverCan{95, 160};

    void SetUp() override {
        CoreFixture::SetUp();
        eng::FramePresenter::uninstall();  // play logic only
        eng::UserDefault::getInstance()->setBoolForKey("learn3", learnMode());
        station = P003::create();
        ASSERT_NE(station, nullptr);
        scene()->addChild(station);
        TouchDriver::stepFrames(1);
    }

    virtual bool learnMode() const { return false; }

    eng::Vec2 skewerAt(int kind) const { return station->getShelfFood(kind)->getSavedPosition(); }
    eng::Vec2 bottleAt(int n) const { return station->getBottle(n)->getSavedPosition(); }
    eng::Vec2 slotAt(int slot) const { return station->getSlotNode(slot)->getPosition(); }

    void carry(const eng::Vec2& from, const eng::Vec2& to) {
        touches.down(from);
        TouchDriver::stepSeconds(0.2f);
        for (int i = 1; i <= 4; ++i) {
            touches.move(from + (to - from) * (static_cast<float>(i) / 4.f));
            TouchDriver::stepFrames(1);
        }
        touches.up();
    }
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

    P003* station = nullptr;
};

}  // namespace yumbly::test
