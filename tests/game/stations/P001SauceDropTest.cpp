#include <gtest/gtest.h>

#include "app/ScreenScale.h"
#include "tests/game/stations/support/P001Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

// The station as on a 16:9 screen: the layout at scale 0.75 about the window centre, so a
// bottle's position in the layout and its place in the window differ.
class P001SauceDropTest : public yumbly::test::P001Fixture {
protected:
    void SetUp() override {
        TO_SCALE_HEIGHT = 0.75f;
        P001Fixture::SetUp();
    }
    void TearDown() override {
        P001Fixture::TearDown();
        TO_SCALE_HEIGHT = 1.f;
    }

    // Lifts bottle n and lets go with the bottle at `inLayout` (its parent's space).
    void dropBottleAt(int n, const Vec2& inLayout) {
        TQSprite* bottle = sauce(n);
        eng::Node* parent = bottle->getParent();
        const Vec2 from = parent->convertToWorldSpace(bottle->getPosition());
        // Lifting puts the bottle 20 above its home; the finger's moves carry it from there.
        const Vec2 lifted = bottle->getSavedPosition() + Vec2{0, 20};
        const Vec2 to = parent->convertToWorldSpace(parent->convertToNodeSpace(from) + (inLayout - lifted));
        carry(from, to);
    }
};

TEST_F(P001SauceDropTest, TheBottlesOwnPositionDecidesWhetherItIsOverThePlate) {
    ASSERT_FLOAT_EQ(station->getSceneJson()->getScale(), 0.75f);
    // Food on the plate (frying is played at layout scale 1 elsewhere).
    station->getDish()->addChild(eng::Node::create());
    struct Case {
        const char* name;
        Vec2 inLayout;
        bool squeezes;
    } cases[] = {
        {"left of the plate area, inside it in the window", {260, 300}, false},
        {"right of the plate area, inside it in the window", {800, 300}, false},
        {"below the plate area, inside it in the window", {500, 230}, false},
        {"inside the plate area", {320, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 window = sauce(1)->getParent()->convertToWorldSpace(c.inLayout);
        ASSERT_TRUE(c.squeezes || eng::Rect(300, 250, 450, 150).containsPoint(window))
            << "the case must lie inside the plate area in window coordinates";
        dropBottleAt(1, c.inLayout);
        EXPECT_NEAR(sauce(1)->getPositionX(), c.inLayout.x, 0.5f);
        EXPECT_NEAR(sauce(1)->getPositionY(), c.inLayout.y, 0.5f);
        TouchDriver::stepSeconds(1.6f);
        EXPECT_EQ(station->getDishSauce(), c.squeezes ? 1 : 0);
        EXPECT_EQ(sauce(1)->getPosition(), sauce(1)->getSavedPosition());
    }
    EXPECT_EQ(countEffect("squeeze"), 1u);
}

}  // namespace
