/*
 * Plays the cotton candy station with simulated touches: a shape and a colour enable the machine's
 * button, a cone taken from the stand while the machine runs gets filled, and the filled cone can
 * take a topping and go to a customer or into the can. There is one slot for a filled cone, and
 * the layout is disabled during a fill, so the tests check that both are free again afterwards.
 * Whether a cone can be moved also depends on the end of the touch that took it.
 */
#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "game/stations/P007RecipeTips.h"
#include "tests/game/stations/support/P007Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P007Test : public yumbly::test::P007Fixture {
protected:
    TQButton* button() const { return machine()->getOnOffButton(); }
    TQSprite* display(const char* name) const { return machine()->getSubSpriteByKey(name); }
    // Needs a filled cup. Candy that is missing or is no sprite gives an empty string, so the
    // comparison fails with a readable message.
    std::string candyPicture() const {
        auto* candy = dynamic_cast<TQSprite*>(station->getFilledCup()->getCandy());
        return candy ? candy->getSpriteFileName() : "";
    }
};

TEST_F(P007Test, TheButtonWorksOnceShapeAndColourAreSetAndTheirDisplaysShow) {
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_FALSE(display("machineShape001")->isVisible());
    tap(shapeAt(2));
    EXPECT_TRUE(display("machineShape001")->isVisible());
    // The key names the display itself, whatever it shows: choosing shape 2 puts picture 002 into
    // the node called machineShape001.
    EXPECT_EQ(display("machineShape001")->getSpriteFileName(),
              "food/cottonCandy/machine/machineShape002.png");
    EXPECT_FALSE(button()->isEnabled());
    // With only the shape set the button is disabled, so this tap must not start the machine; the
    // colour is still needed.
    tap(kButton);
    EXPECT_FALSE(machine()->getIsTurnOn());
    tap(colourAt(5));
    EXPECT_EQ(display("machineColour001")->getSpriteFileName(),
              "food/cottonCandy/machine/machineColour005.png");
    EXPECT_TRUE(button()->isEnabled());
    tap(kButton);
    EXPECT_TRUE(machine()->getIsTurnOn());
    tap(shapeAt(3));
    EXPECT_EQ(machine()->getShape(), 2) << "a running machine keeps its shape";
    tap(kButton, 0.8f);
    EXPECT_FALSE(machine()->getIsTurnOn());
    EXPECT_EQ(machine()->getShape(), 2) << "switched off by hand it keeps its settings";
    EXPECT_EQ(machine()->getColour(), 5);
}

TEST_F(P007Test, AFillSpinsTheChosenCandyThenTheMachineSwitchesOffAndForgets) {
    setMachine(2, 5);
    // After 0.6 s the cone is in its slot but still filling, and the checks down to the candy
    // picture depend on that.
    tap(kStand, 0.6f);
    ASSERT_NE(station->getFilledCup(), nullptr);
    EXPECT_FALSE(station->getSceneJson()->isEnabled()) << "the layout rests while the cone fills";
    EXPECT_TRUE(button()->isEnabled()) << "the button keeps its own state";
    tap(kButton);
    EXPECT_TRUE(machine()->getIsTurnOn()) << "on/off is ignored while a cone fills";
    EXPECT_EQ(candyPicture(), "food/cottonCandy/colour/colour005_02.png");
    TouchDriver::stepSeconds(kFillTotal);
    EXPECT_FALSE(machine()->getIsTurnOn());
    EXPECT_FALSE(display("machineShape001")->isVisible());
    EXPECT_FALSE(display("machineColour001")->isVisible());
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_TRUE(station->getSceneJson()->isEnabled());
    EXPECT_EQ(station->getFilledCup()->getPosition(), kPlace);
    EXPECT_TRUE(station->getFilledCup()->moveAble) << "the tap that started the fill has ended";
}

// The cone is made immovable while it fills; when the finger that took it lifts only after the
// fill, the cone becomes movable again on that touch's end and can be carried.
TEST_F(P007Test, AConeHeldThroughItsFillIsMovableOnceThatTouchEnds) {
    setMachine(1, 1);
    // The finger goes down and stays there through the whole fill, where a tap would have ended
    // long before.
    touches.down(kStand);
    TouchDriver::stepSeconds(kFillTotal);
    P007Cup* cup = station->getFilledCup();
    ASSERT_NE(cup, nullptr);
    EXPECT_FALSE(cup->moveAble);
    touches.up();
    TouchDriver::stepFrames(1);
    EXPECT_TRUE(cup->moveAble);
    carry(kPlace, {560, 200});
    // A short step catches the cone while it is still away from its place. The full second after
    // it lets the cone fly back.
    TouchDriver::stepSeconds(0.1f);
    EXPECT_NE(cup->getPosition(), kPlace) << "carried";
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(cup->getPosition(), kPlace) << "let go beside everything it goes back";
}

TEST_F(P007Test, AConeTakenFromAnIdleMachineOrBesideAFilledOneVanishesOnRelease) {
    tap(kStand, 0.1f);
    // Only 0.1 s after the tap the cone is still in the scene, though the station no longer counts
    // it as taken. A second later it has gone.
    EXPECT_EQ(coneCount(), 1);
    EXPECT_EQ(station->getTakenCup(), nullptr) << "the tap has ended";
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(coneCount(), 0);
    EXPECT_TRUE(station->getSceneJson()->isEnabled());

    setMachine(1, 1);
    fillCone();
    // The first fill switched the machine off and cleared its settings, so they are set again. The
    // cone tapped next finds the slot taken and vanishes, and since nothing was filled the machine
    // keeps running.
    setMachine(2, 2);
    tap(kStand, 1.f);
    EXPECT_EQ(coneCount(), 1) << "one filled cone at a time";
    EXPECT_TRUE(machine()->getIsTurnOn());
}

TEST_F(P007Test, AFilledConeInTheCanEmptiesTheSlotSoTheNextCanBeFilled) {
    setMachine(3, 3);
    fillCone();
    carry(kPlace, kOverCan);
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(station->getFilledCup(), nullptr);
    EXPECT_EQ(coneCount(), 0);
    setMachine(4, 4);
    fillCone();
    ASSERT_NE(station->getFilledCup(), nullptr);
    // The new cone reads 4, 0, 4 and not 3, 0, 3, so the slot really holds the second cone, with
    // no topping yet.
    EXPECT_EQ(station->getFilledCup()->queryRecipe(), (cottonCandyRecipe{4, 0, 4}));
}

TEST_F(P007Test, OneToppingGoesOntoCandyAndTheShakerComesHome) {
    shake(2);
    EXPECT_EQ(station->getSeasoning(2)->getPosition(), shakerAt(2)) << "no cone: it flies back";
    setMachine(1, 1);
    fillCone();
    // Cleared so that the count of 1 below comes from the shake that follows.
    clearEffects();
    shake(2);
    EXPECT_EQ(station->getFilledCup()->queryRecipe().seasoning, 2);
    EXPECT_EQ(countEffect("seasoning"), 1u);
    EXPECT_EQ(station->getSeasoning(2)->getPosition(), shakerAt(2));
    // Back home the shaker is fully opaque again and its child with tag 1001 fully transparent,
    // ready for the next shake.
    EXPECT_EQ(station->getSeasoning(2)->getOpacity(), 255);
    EXPECT_EQ(station->getSeasoning(2)->getChildByTag(1001)->getOpacity(), 0);
    shake(3);
    EXPECT_EQ(station->getFilledCup()->queryRecipe().seasoning, 2) << "one topping only";
    EXPECT_TRUE(station->getSceneJson()->isEnabled());
}

TEST_F(P007Test, ServedConesAreJudgedByTheirOwnRecipeAndEaten) {
    // Gives the first customer time to arrive and show an order card.
    TouchDriver::stepSeconds(6.f);
    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr);
    auto* card = dynamic_cast<P007RecipeTips*>(customer->getPopupFood());
    ASSERT_NE(card, nullptr);
    const cottonCandyRecipe wanted = card->queryRecipe();
    // The cone is made to match whatever the card asks for. The machine takes the shape first,
    // while a recipe lists the colour first.
    setMachine(wanted.shape, wanted.colour);
    fillCone();
    // Topping 0 means the order wants none, and a shake would then spoil the cone.
    if (wanted.seasoning != 0) shake(wanted.seasoning);
    carry(kPlace, mouthOf(0));
    TouchDriver::stepSeconds(0.5f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_EQ(station->getFilledCup(), nullptr);
    EXPECT_EQ(coneCount(), 0) << "eaten";
    EXPECT_TRUE(station->getSceneJson()->isEnabled());
}

// A node that does not take the handed touch is removed at once and hears nothing more.
TEST_F(P007Test, ATouchHandedToANodeThatRefusesItRemovesThatNode) {
    TQSprite* taker = TQSprite::create(P007Cup::kPicture);
    ASSERT_NE(taker, nullptr);
    taker->moveAble = true;
    // The node is movable but disabled, which makes it refuse the touch handed to it below.
    taker->setEnabled(false, true);
    station->getSceneJson()->addChild(taker);
    eng::Touch touch(1, kStand);
    TQSprite* stand = station->getSceneJson()->getSubSpriteByKey("pedestal");
    EXPECT_FALSE(station->handTouchOver(stand, taker, &touch));
    EXPECT_EQ(taker->getParent(), nullptr);
}

}  // namespace
