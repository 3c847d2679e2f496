#pragma once

// A food station built from the real content on a fresh save with its carriage unlocked, played
// by fingers the way a player does; each station's fixture adds where its things are and its moves.

#include <string>

#include "app/Common.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/FramePresenter.h"
#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/Model.h"
#include "tests/game/core/support/CoreFixture.h"

namespace yumbly::test {

template <class Station, int kStationNumber>
class StationFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Play logic only: frames skip drawing, which keeps the many seconds of play quick.
        eng::FramePresenter::uninstall();
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        settings->setBoolForKey("learn" + std::to_string(kStationNumber), learnMode());
        // A carriage opens under its lock on a fresh save: these tests play it unlocked.
        const std::string lockKey = Common::getTrainLockKey(kStationNumber);
        if (!lockKey.empty()) settings->setBoolForKey(Common::getLockFlagKey(lockKey), true);
        beforeStation();
        station = Station::create();
        ASSERT_NE(station, nullptr);
        scene()->addChild(station);
        TouchDriver::stepFrames(1);
    }

    virtual bool learnMode() const { return false; }
    // Runs after the settings are seeded, before the station is built.
    virtual void beforeStation() {}

    // A finger that comes down, holds `carryHoldSeconds` (so lift animations are over), moves in a
    // few steps and lifts.
    void carry(const eng::Vec2& from, const eng::Vec2& to) {
        touches.down(from);
        TouchDriver::stepSeconds(carryHoldSeconds);
        for (int i = 1; i <= 4; ++i) {
            touches.move(from + (to - from) * (static_cast<float>(i) / 4.f));
            TouchDriver::stepFrames(1);
        }
        touches.up();
    }

    // The tutorial's mask has settled on `window` with the given scale.
    void expectWindow(const eng::Vec2& window, float scaleX, float scaleY) {
        LearnTouchAreaLayer* mask = station->getLearnTouchArea();
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->isVisible());
        EXPECT_EQ(mask->getPosition(), window);
        EXPECT_FLOAT_EQ(mask->getScaleX(), scaleX);
        EXPECT_FLOAT_EQ(mask->getScaleY(), scaleY);
    }
    eng::Vec2 hand() const { return station->getLearnHand()->getPosition(); }
    // Just above the middle of the customer at `seat`, in window coordinates (none seated: the origin).
    eng::Vec2 mouthOf(int seat) const {
        Model* customer = station->getSiteModel(seat);
        return customer
                   ? customer->getParent()->convertToWorldSpace(customer->getPosition()) + eng::Vec2{0, 23}
                   : eng::Vec2{};
    }
    // Where the tutorial's last hint points: the mouth of the customer at seat 0.
    eng::Vec2 learnerMouth() const { return mouthOf(0); }

    float carryHoldSeconds = 0.2f;
    Station* station = nullptr;
};

}  // namespace yumbly::test
