/*
 * Plays the frying station through touches and stepped time, then reads back the nodes, counters
 * and sounds. Food moves from the basket to the net, fries there, is tipped onto the plate and may
 * get one sauce; the can takes the contents of the net or the plate. Moves that are refused must
 * put the dragged thing back where it started. The timing matters throughout, because the net is
 * locked while it fries and animations have to finish before the resting state can be checked.
 */
#include "game/stations/P001.h"

#include <gtest/gtest.h>

#include "tests/game/stations/support/P001Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P001Test : public yumbly::test::P001Fixture {};

TEST_F(P001Test, ADrumstickCarriedIntoTheNetFriesForThreeSecondsWhileTheNetIsLocked) {
    addDrumstick();
    EXPECT_EQ(station->getNetCount(), 1);
    EXPECT_EQ(countText(), "1");
    // The sprite that followed the finger is only a carrier: it is hidden after the drop, and the
    // net holds a drumstick node of its own.
    EXPECT_FALSE(station->getCarriedDrumstick()->isVisible());
    ASSERT_EQ(station->getNet()->getChildrenCount(), 2u) << "the rim and one drumstick";
    // The drumstick sits at index 0 and the rim after it, so the rim is drawn over the food.
    auto* drumstick = dynamic_cast<TQSprite*>(station->getNet()->getChildren()[0]);
    ASSERT_NE(drumstick, nullptr);
    EXPECT_EQ(drumstick->getSpriteFileName(), "food/friedDrumstick/drumstick.png");
    EXPECT_EQ(drumstick->getPosition(), (Vec2{140, 70}));
    EXPECT_TRUE(station->isFrySoundPlaying());
    EXPECT_EQ(countEffect("fried"), 1u);

    dropNetWithMouthAt({615, 260});
    // This second and the two below make up the three seconds of frying, so the drop above falls
    // inside the locked time.
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(station->getNetCount(), 1) << "a frying net cannot be lifted";
    EXPECT_EQ(station->getDish()->getChildrenCount(), 0u);

    TouchDriver::stepSeconds(2.f);
    EXPECT_EQ(station->getRawCount(), 0);
    // The same node is still in the net; frying changes its picture instead of replacing it.
    EXPECT_EQ(drumstick->getSpriteFileName(), "food/friedDrumstick/drumstick_01.png");
    EXPECT_TRUE(station->getNet()->isEnabled());
}

TEST_F(P001Test, TheSixthDrumstickIsRefusedAndFliesBack) {
    for (int i = 0; i < 5; ++i) addDrumstick();
    EXPECT_EQ(station->getNetCount(), 5);
    // Five drumsticks and the rim make six children, so index 4 is a drumstick and not the rim.
    EXPECT_EQ(station->getNet()->getChildren()[4]->getPosition(), (Vec2{180, 70}));

    carry(kBasket, kNetDrop);
    // After 0.1 s the refused drumstick is still flying; 0.3 s later it must be home and hidden,
    // ready to be picked up again.
    TouchDriver::stepSeconds(0.1f);
    EXPECT_TRUE(station->getCarriedDrumstick()->isVisible()) << "on its way back";
    TouchDriver::stepSeconds(0.3f);
    EXPECT_EQ(station->getNetCount(), 5);
    EXPECT_EQ(countText(), "5");
    EXPECT_EQ(station->getCarriedDrumstick()->getPosition(), kBasket) << "back where it appeared";
    EXPECT_FALSE(station->getCarriedDrumstick()->isVisible());
}

TEST_F(P001Test, ADrumstickDroppedBesideTheNetGoesBack) {
    carry(kBasket, {600, 600});
    TouchDriver::stepSeconds(0.4f);
    EXPECT_EQ(station->getNetCount(), 0);
    EXPECT_EQ(station->getCarriedDrumstick()->getPosition(), kBasket);
    EXPECT_FALSE(station->getCarriedDrumstick()->isVisible());
}

TEST_F(P001Test, TheNetTipsItsDrumsticksOntoTheEmptyPlate) {
    fillDish(3);
    TQSprite* dish = station->getDish();
    ASSERT_EQ(dish->getChildrenCount(), 3u);
    for (eng::Node* child : dish->getChildren()) {
        EXPECT_EQ(static_cast<TQSprite*>(child)->getSpriteFileName(), "food/friedDrumstick/drumstick_01.png");
        EXPECT_FLOAT_EQ(child->getScale(), 0.8f);
        EXPECT_FLOAT_EQ(child->getPositionY(), 60.f);
    }
    EXPECT_EQ(station->getDishCount(), 3);
    EXPECT_EQ(station->getNetCount(), 0);
    EXPECT_EQ(countText(), "0");
    TQSprite* net = station->getNet();
    EXPECT_EQ(net->getChildrenCount(), 1u) << "only the rim stays";
    // Tipping moves, turns and raises the net, so position, rotation, z-order and touch state are
    // checked one by one; a leftover in any of them would spoil the next lift.
    EXPECT_EQ(net->getPosition(), net->getSavedPosition());
    EXPECT_FLOAT_EQ(net->getRotation(), net->getSavedRotate());
    EXPECT_EQ(net->getZOrder(), net->getSavedZOrder());
    EXPECT_TRUE(net->isEnabled());
    EXPECT_FALSE(station->isFrySoundPlaying()) << "an empty net goes back in silence";
}

TEST_F(P001Test, TheNetGoesBackIntoTheOilWhenItCannotBeEmptied) {
    struct Case {
        const char* name;
        int onPlate;  // drumsticks already on the plate
        int inNet;
    } cases[] = {{"empty net", 0, 0}, {"plate still holds food", 2, 1}};
    // Both cases run on the same station. The first leaves net and plate empty, which the second
    // relies on when it puts 2 drumsticks on the plate and 1 in the net.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.onPlate) fillDish(c.onPlate);
        for (int i = 0; i < c.inNet; ++i) addDrumstick();
        // Without this wait the lock of a frying net would refuse the lift, and the second case
        // would pass without ever trying the full plate.
        TouchDriver::stepSeconds(P001::kFrySeconds);
        dropNetWithMouthAt({615, 260});
        TouchDriver::stepSeconds(1.f);
        EXPECT_EQ(station->getNetCount(), c.inNet);
        EXPECT_EQ(station->getDish()->getChildrenCount(), static_cast<unsigned>(c.onPlate));
        EXPECT_EQ(station->getNet()->getPosition(), station->getNet()->getSavedPosition());
        EXPECT_EQ(station->isFrySoundPlaying(), c.inNet > 0) << "drumsticks in the net fry on";
    }
}

TEST_F(P001Test, TheNetEmptiedOverTheTrashThrowsTheDrumsticksAway) {
    addDrumstick();
    addDrumstick();
    TouchDriver::stepSeconds(P001::kFrySeconds);
    // Frying has already made sounds; clearing them leaves the counts below to the drop alone.
    clearEffects();
    dropNetWithMouthAt({100, 120});
    // The can is looked at twice: open after 0.35 s, and closed again once another second has
    // passed.
    TouchDriver::stepSeconds(0.35f);
    EXPECT_TRUE(node("can002")->isVisible()) << "the can opens";
    EXPECT_FALSE(node("can001")->isVisible());
    EXPECT_EQ(countEffect("garbage"), 1u);
    TouchDriver::stepSeconds(1.f);
    EXPECT_FALSE(node("can002")->isVisible());
    EXPECT_TRUE(node("can001")->isVisible());
    EXPECT_EQ(station->getNetCount(), 0);
    // The dish count holds the number last tipped out of the net, 2 here, even though the can took
    // them. Whether food lies on the plate shows in its children, not in this count.
    EXPECT_EQ(station->getDishCount(), 2);
    EXPECT_EQ(station->getDish()->getChildrenCount(), 0u) << "the plate stays empty";
    EXPECT_EQ(station->getNet()->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(station->getNet()->getRotation(), station->getNet()->getSavedRotate());
    EXPECT_EQ(station->getNet()->getPosition(), station->getNet()->getSavedPosition());
}

TEST_F(P001Test, OneSaucePerPlateAndNoneOnAnEmptyPlate) {
    squeeze(2);
    EXPECT_EQ(station->getDishSauce(), 0) << "nothing to put sauce on";
    EXPECT_EQ(sauce(2)->getPosition(), sauce(2)->getSavedPosition());

    fillDish(1);
    // The drag is done by hand here so that the bottle can be looked at 0.3 s into the squeeze,
    // while it is tilted and disabled; after 1.6 s in total it is home again.
    carry(sauce(2)->getPosition(), {650, 300});
    TouchDriver::stepSeconds(0.3f);
    EXPECT_EQ(sauce(2)->getSpriteFileName(), "food/friedDrumstick/sauce002_01.png")
        << "tilted while it squeezes";
    EXPECT_FALSE(sauce(2)->isEnabled());
    TouchDriver::stepSeconds(1.3f);
    EXPECT_EQ(station->getDishSauce(), 2);
    EXPECT_EQ(countEffect("squeeze"), 1u);
    // One drumstick and the sauce on it make two children; the sauce comes last, so back() finds
    // it.
    EXPECT_EQ(station->getDish()->getChildrenCount(), 2u);
    auto* onDish = static_cast<TQSprite*>(station->getDish()->getChildren().back());
    EXPECT_EQ(onDish->getSpriteFileName(), "food/friedDrumstick/sauce/sauce002.png");
    EXPECT_EQ(onDish->getPosition(), (Vec2{130, 70}));
    EXPECT_EQ(sauce(2)->getSpriteFileName(), "food/friedDrumstick/sauce002.png");
    EXPECT_EQ(sauce(2)->getPosition(), sauce(2)->getSavedPosition());
    EXPECT_TRUE(sauce(2)->isEnabled());

    // The refused bottle must leave the plate's children alone too, or a second sauce picture
    // would show while the number still said 2.
    squeeze(3);
    EXPECT_EQ(station->getDishSauce(), 2) << "a second sauce is refused";
    EXPECT_EQ(station->getDish()->getChildrenCount(), 2u);
    EXPECT_EQ(sauce(3)->getPosition(), sauce(3)->getSavedPosition());
    EXPECT_EQ(sauce(3)->getZOrder(), sauce(3)->getSavedZOrder());
}

TEST_F(P001Test, APlateDroppedOnTheCanIsEmptiedAndReappearsAtHome) {
    fillDish(2);
    squeeze(1);
    carry(kDish, {95, 160});
    TouchDriver::stepSeconds(0.1f);
    EXPECT_TRUE(node("can002")->isVisible());
    TouchDriver::stepSeconds(1.f);
    TQSprite* dish = station->getDish();
    // The plate is the same node before and after, so it must hang in the layout again, visible
    // and at full scale, and not just stand at the right place.
    EXPECT_EQ(dish->getParent(), station->getSceneJson());
    EXPECT_TRUE(dish->isVisible());
    EXPECT_EQ(dish->getChildrenCount(), 0u);
    EXPECT_EQ(station->getDishSauce(), 0);
    EXPECT_EQ(dish->getPosition(), dish->getSavedPosition());
    EXPECT_FLOAT_EQ(dish->getScale(), 1.f);
    EXPECT_FALSE(node("can002")->isVisible());
}

TEST_F(P001Test, AnEmptyPlateDroppedAnywhereGoesHome) {
    // This is the spot where a loaded plate is emptied in the test above, so only the missing food
    // makes the difference.
    carry(kDish, {95, 160});
    TouchDriver::stepSeconds(0.5f);
    EXPECT_FALSE(node("can002")->isVisible()) << "nothing to throw away";
    EXPECT_EQ(station->getDish()->getPosition(), station->getDish()->getSavedPosition());
}

TEST_F(P001Test, LeavingTheStationSilencesTheFryer) {
    addDrumstick();
    ASSERT_TRUE(station->isFrySoundPlaying());
    // Removing the station from its parent may drop the last reference; the extra one keeps it
    // alive for the question below and is given back at the end.
    station->retain();
    station->removeFromParent();
    EXPECT_FALSE(station->isFrySoundPlaying());
    station->release();
}

}  // namespace
