#pragma once

// The test station running in the fixture's scene, with the learn flag chosen per test and
// fingers and a touch record for the eat test.

#include "engine/input/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/FramePresenter.h"
#include "game/core/Model.h"
#include "tests/game/core/station/TestStation.h"
#include "tests/game/core/support/CoreFixture.h"

namespace yumbly::test {

class StationFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Journeys last minutes of game time: these tests step the logic without drawing.
        eng::FramePresenter::uninstall();
    }
    void TearDown() override {
        if (m_touch) m_touch->release();
        CoreFixture::TearDown();
    }

    // The station enters the scene; learn mode as given (the setting is written first).
    TestStation* enterStation(bool learnMode) {
        eng::UserDefault::getInstance()->setBoolForKey("learn1", learnMode);
        station = TestStation::create();
        scene()->addChild(station);
        return station;
    }

    // A touch at a world point, as a station's drop handler receives it.
    eng::Touch* touchAt(const eng::Vec2& world) {
        if (m_touch) m_touch->release();
        m_touch = new eng::Touch(1, world);
        return m_touch;
    }

    // Drops the served sauce on a customer's mouth; answers whether some customer took it.
    bool serve(Model* customer, int sauce) {
        station->servedSauce = sauce;
        return station->checkEatCollision(touchAt(customer->getMouthPosInWorld()), {});
    }
    // The sauce that customer ordered (0 before the order).
    static int ordered(Model* customer) { return TestStation::getOrderedSauce(customer->getPopupFood()); }

    Model* seat(int n) const { return station->getSiteModel(n); }

    TestStation* station = nullptr;

private:
    eng::Touch* m_touch = nullptr;
};

}  // namespace yumbly::test
