/*
 * Plays the hot dog station with touches, from bun and sausage to the can or a customer. A bun
 * goes onto the plate, a sausage grills and moves into the bun, and sauces come last, since they
 * are refused before the sausage is in. One sausage sprite serves for each new sausage, hidden and
 * made raw again after use, and the plate is likewise emptied and reused. Smoke and grill sound
 * follow the sausage on the gridiron, so the tests check that they start, stop and never double.
 */
#include <gtest/gtest.h>

#include "engine/scene/ParticleSystem.h"
#include "game/core/Model.h"
#include "tests/game/stations/support/P005Fixture.h"

namespace {

using eng::Vec2;
using Sauces = P005Order::Sauces;
using yumbly::test::TouchDriver;

class P005Test : public yumbly::test::P005Fixture {
protected:
    TQSprite* hotDog() const { return station->getHotDog(); }
    // Gives the point 23 units above the customer's position, in world coordinates as the touches
    // need them. An empty seat gives Vec2{}, so the tests make sure that a customer is there
    // first.
    Vec2 mouthOf(int seat) const {
        Model* customer = station->getSiteModel(seat);
        return customer ? customer->getParent()->convertToWorldSpace(customer->getPosition()) + Vec2{0, 23}
                        : Vec2{};
    }
};

TEST_F(P005Test, ASecondBunIsRefusedWhileOneLiesOnThePlate) {
    addBread();
    EXPECT_TRUE(station->isBreadOnDish());
    EXPECT_EQ(station->getDish()->getChildrenCount(), 2u) << "the bun's back and front";
    // The same gesture as for the first bun is made again. The plate must keep its two children,
    // and the carried bun must be hidden and back at its start.
    carry(kBreads, kDish);
    TouchDriver::stepSeconds(0.4f);
    EXPECT_EQ(station->getDish()->getChildrenCount(), 2u);
    EXPECT_FALSE(station->getCarriedBread()->isVisible());
    EXPECT_EQ(station->getCarriedBread()->getPosition(), kBreads) << "back to where it was taken";
}

TEST_F(P005Test, OneSausageGrillsAtATimeAndMovesOnlyOnceGrilled) {
    // With false the helper leaves the sausage on the gridiron still raw, which the two refused
    // drags below depend on.
    grill(false);
    EXPECT_EQ(hotDog()->getPosition(), kOnGrill);
    EXPECT_TRUE(station->isGrillSoundPlaying());
    ASSERT_NE(station->getSmoke(), nullptr);
    carry(kOnGrill, kDish);
    TouchDriver::stepSeconds(0.3f);
    EXPECT_EQ(hotDog()->getPosition(), kOnGrill) << "a raw sausage stays on the gridiron";
    carry(kSausages, kGrill);
    // The whole grilling time is added to what has already passed, so the sausage is done by now.
    // It must be grilled in place, and the drag from the tray must not have started it afresh.
    TouchDriver::stepSeconds(P005::kGrillSeconds);
    EXPECT_EQ(hotDog()->getPosition(), kOnGrill) << "the tray rests while a sausage grills";
    EXPECT_EQ(hotDog()->getSpriteFileName(), "food/hotdog/hotdog_1.png");
    EXPECT_TRUE(hotDog()->isEnabled());
}

TEST_F(P005Test, AGrilledSausageWithoutABunOrWithOneAlreadyGoesBackAndSmokesAgain) {
    grill();
    hotDogIntoBread();
    EXPECT_EQ(hotDog()->getPosition(), kOnGrill) << "no bun on the plate";
    // Smoke and sound are checked after the sausage has flown back, because it is on the gridiron
    // again and has to behave as before the drag.
    EXPECT_TRUE(station->getSmoke()->isActive());
    EXPECT_TRUE(station->isGrillSoundPlaying());

    addBread();
    hotDogIntoBread();
    ASSERT_TRUE(station->isHotDogOnDish());
    EXPECT_EQ(station->getSmoke(), nullptr) << "the smoke goes with the sausage into the bun";
    // A second sausage is grilled while the first lies in the bun, so this time the plate refuses
    // it for being full and not for lacking a bun.
    grill();
    carry(kOnGrill, kDish);
    TouchDriver::stepSeconds(0.5f);
    EXPECT_EQ(hotDog()->getPosition(), kOnGrill) << "the bun has its sausage";
    // The returned sausage must not leave a second smoke behind.
    EXPECT_EQ(smokeCount(), 1);
}

// A hidden sausage once lay where the tray is and could be dragged from there.
TEST_F(P005Test, AHiddenSausageIsNeverDragged) {
    makeHotDog();
    EXPECT_FALSE(hotDog()->isVisible());
    EXPECT_FALSE(hotDog()->isEnabled());
    EXPECT_EQ(hotDog()->getSpriteFileName(), "food/hotdog/hotdog.png") << "raw again for the next one";
    // The place is read from the hidden sprite and not assumed, so the touch lands exactly where
    // it lies. A raw sausage on the gridiron afterwards shows that the tray answered.
    const Vec2 hidden = hotDog()->getPosition();
    carry(hidden, kGrill);
    TouchDriver::stepSeconds(0.5f);
    EXPECT_EQ(hotDog()->getPosition(), kOnGrill) << "the touch took a new raw sausage from the tray";
    EXPECT_FALSE(hotDog()->isEnabled()) << "raw on the gridiron";
    EXPECT_EQ(smokeCount(), 1);
}

// The old smoke stayed in the layout when a new one started.
TEST_F(P005Test, ANewSmokeReplacesTheOld) {
    grill();
    eng::ParticleSystem* first = station->getSmoke();
    // The smoke is started again by a direct call while the first still burns, to show that the
    // old one leaves the layout.
    station->hotDogSmoke();
    EXPECT_NE(station->getSmoke(), first);
    EXPECT_EQ(smokeCount(), 1);
    // The sausage keeps its smoke as its user object, so that link has to move to the new smoke
    // too.
    EXPECT_EQ(hotDog()->getUserObject(), station->getSmoke());
}

TEST_F(P005Test, TheSameSauceTwiceAddsNothingAndBothMayGoOn) {
    addBread();
    // There is a bun but no sausage yet, so the squeeze must not count, or the hot dog would start
    // with a sauce.
    squeeze(1);
    EXPECT_EQ(station->getSaucesOnDish(), (Sauces{})) << "no sauce before the sausage is in";
    grill();
    hotDogIntoBread();
    squeeze(1);
    squeeze(1);
    EXPECT_EQ(station->getSaucesOnDish(), (Sauces{true, false}));
    // The four children are the bun's back and front, the sausage and one sauce. A second layer of
    // ketchup would make five.
    EXPECT_EQ(station->getDish()->getChildrenCount(), 4u);
    squeeze(2);
    EXPECT_EQ(station->getSaucesOnDish(), (Sauces{true, true}));
    // A sauce on the plate is tagged with 100 plus its number, so each can be found by itself.
    EXPECT_NE(station->getDish()->getChildByTag(101), nullptr);
    EXPECT_NE(station->getDish()->getChildByTag(102), nullptr);
    EXPECT_EQ(station->getSauceBottle(1)->getPosition(), bottleAt(1));
    EXPECT_EQ(station->getSauceBottle(1)->getSpriteFileName(), "food/hotdog/sauceBottle001.png");
}

// Sauce 2 squeezed right after sauce 1 once showed mustard twice and counted ketchup unseen.
TEST_F(P005Test, EachSqueezeShowsItsOwnSauceAndTheBottleRestsMeanwhile) {
    makeHotDog();
    // With a wait of 0 the helper returns while the bottle is still squeezing, which is the state
    // the next checks need.
    squeeze(1, 0.f);
    TQSprite* ketchup = station->getSauceBottle(1);
    EXPECT_FALSE(ketchup->isEnabled()) << "disabled for its squeeze";
    // The drag would pull the bottle 300 units to the left if it could be taken. Its x above 600
    // shows that it stayed with its squeeze.
    touches.drag(ketchup->getPosition(), ketchup->getPosition() + Vec2{-300, 0});
    EXPECT_GT(ketchup->getPositionX(), 600.f) << "the squeezing bottle cannot be taken";
    squeeze(2, 1.5f);  // starts before the ketchup shows
    EXPECT_EQ(station->getSaucesOnDish(), (Sauces{true, true}));
    auto* first = dynamic_cast<TQSprite*>(station->getDish()->getChildByTag(101));
    auto* second = dynamic_cast<TQSprite*>(station->getDish()->getChildByTag(102));
    ASSERT_TRUE(first && second);
    // Both pictures are compared because the sauce flags alone could be right while the same sauce
    // is shown twice.
    EXPECT_EQ(first->getSpriteFileName(), "food/hotdog/breadSauce001.png");
    EXPECT_EQ(second->getSpriteFileName(), "food/hotdog/breadSauce002.png");
}

TEST_F(P005Test, OnlyAWholeHotDogIsServedWhileABunAloneStillGoesIntoTheCan) {
    TouchDriver::stepSeconds(1.2f);
    ASSERT_NE(station->getSiteModel(0), nullptr);
    addBread();
    carry(kDish, mouthOf(0));
    TouchDriver::stepSeconds(0.5f);
    EXPECT_TRUE(station->getSiteModel(0)->isVisible()) << "a bun alone is not served";
    EXPECT_TRUE(station->isBreadOnDish());
    // The plate must fly back to its saved position with the bun still on it, because the next
    // drag picks it up from there.
    EXPECT_EQ(station->getDish()->getPosition(), station->getDish()->getSavedPosition());

    carry(kDish, kOverCan);
    TouchDriver::stepSeconds(1.f);
    EXPECT_FALSE(station->isBreadOnDish());
    EXPECT_EQ(station->getDish()->getChildrenCount(), 0u);
    // The plate itself is never thrown away: it loses its children, shows again and returns to its
    // saved position, ready for the next bun.
    EXPECT_TRUE(station->getDish()->isVisible());
    EXPECT_EQ(station->getDish()->getPosition(), station->getDish()->getSavedPosition());
}

TEST_F(P005Test, ACustomerTakesTheHotDogAndThePlateComesBackEmpty) {
    TouchDriver::stepSeconds(2.2f);
    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr);
    auto* order = dynamic_cast<TQLayerJson*>(customer->getPopupFood());
    ASSERT_NE(order, nullptr);
    // The order is read from which sauces the bubble shows, as it is not known beforehand. The
    // first flag stands for ketchup and the second for mustard.
    const Sauces wanted{order->getSubSpriteByKey("breadSauce001")->isVisible(),
                        order->getSubSpriteByKey("breadSauce002")->isVisible()};
    // The sausage has to be in the bun before any sauce is squeezed, because earlier squeezes are
    // ignored.
    makeHotDog();
    if (wanted.sauce1) squeeze(1);
    if (wanted.sauce2) squeeze(2);
    carry(kDish, mouthOf(0));
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_EQ(station->getDish()->getChildrenCount(), 0u);
    EXPECT_EQ(station->getSaucesOnDish(), (Sauces{}));
    EXPECT_FALSE(station->isHotDogOnDish());
    // The plate is reused after serving, so its scale has to be back at 1 or the next hot dog
    // would appear in another size.
    EXPECT_FLOAT_EQ(station->getDish()->getScale(), 1.f);
}

TEST_F(P005Test, TheGridironSoundsFromTheStartAndEverythingStopsOnLeaving) {
    station->onEnterTransitionDidFinish();
    EXPECT_TRUE(station->isRoastSoundPlaying());
    // A raw sausage is left grilling, so its sound runs beside that of the gridiron. Leaving the
    // station has to stop both.
    grill(false);
    station->removeFromParent();
    EXPECT_FALSE(station->isRoastSoundPlaying());
    EXPECT_FALSE(station->isGrillSoundPlaying());
}

}  // namespace
