/*
 * Drives the fries station by touch through its whole flow: bucket to net, net to tray, scoop to
 * bag, dip to plate, plate to customer or can. The tests look at what each drop leaves behind and
 * at what happens when it is refused or interrupted. Fries, bags and dips hang as child nodes on
 * the net and the plate, so child counts and picture names show the state. Flights and frying take
 * time, which is why the clock is stepped before most results are read.
 */
#include "game/stations/P008.h"

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/stations/P008Order.h"
#include "tests/game/stations/support/P008Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

const std::string kOpenBag1 = "food/frenchFries/paperBag001_01.png";
const std::string kOpenBag2 = "food/frenchFries/paperBag002_01.png";

class P008Test : public yumbly::test::P008Fixture {
protected:
    // Looks at the direct children of the scene layout only. Each comparison adds 1 or 0 to the
    // count.
    int childrenNamed(const std::string& name) const {
        int count = 0;
        for (eng::Node* child : station->getSceneJson()->getChildren()) count += child->getName() == name;
        return count;
    }
    // The fries are the net's first child. The result is null for an empty net and also for a
    // child that is not a TQSprite.
    TQSprite* netFries() const {
        return station->getNet()->getChildrenCount() ? dynamic_cast<TQSprite*>(station->getNet()->getChildren()[0])
                                                     : nullptr;
    }
    // An order bubble asking for `bag` and `jam` ("" for none).
    TQLayerJson* order(const std::string& bag, const std::string& jam) {
        TQLayerJson* bubble = station->onPopupNewFood();
        EXPECT_NE(bubble, nullptr);
        // Both pictures are set by hand so that the case does not depend on the order the station
        // put into the bubble.
        bubble->getSubSpriteByKey(P008Order::kBagSprite)->loadSpriteTexture(bag, false);
        TQSprite* dip = bubble->getSubSpriteByKey(P008Order::kJamSprite);
        // An order without a dip is told by the hidden sprite alone. The sprite keeps its earlier
        // picture, so a verdict that read the picture without the visibility would ask for a dip.
        dip->setVisible(!jam.empty());
        if (!jam.empty()) dip->loadSpriteTexture(jam, false);
        return bubble;
    }
};

TEST_F(P008Test, FrozenFriesFryForThreeSecondsAndANetWithFriesTakesNoMore) {
    carry(kBucket, kIntoNet);
    TouchDriver::stepSeconds(0.4f);
    ASSERT_NE(netFries(), nullptr);
    EXPECT_EQ(netFries()->getSpriteFileName(), "food/frenchFries/fryerNet_01.png");
    EXPECT_EQ(netFries()->getPosition(), (Vec2{102, 116}));
    EXPECT_FALSE(station->getNet()->isEnabled()) << "locked while frying";
    EXPECT_TRUE(station->isFrySoundPlaying());
    EXPECT_FALSE(station->getCarriedFries()->isVisible());

    // This load arrives while the first one is still frying. The net must keep its single child,
    // and the carried sprite must hide and return to its resting place 40 above the bucket.
    carry(kBucket, kIntoNet);
    TouchDriver::stepSeconds(0.4f);
    EXPECT_EQ(station->getNet()->getChildrenCount(), 1u) << "the second load goes back to the bucket";
    EXPECT_FALSE(station->getCarriedFries()->isVisible());
    EXPECT_EQ(station->getCarriedFries()->getPosition(), (sprite("bucket")->getPosition() + Vec2{0, 40}));

    // Part of the frying time has already passed, so waiting the full length again is sure to
    // reach its end.
    TouchDriver::stepSeconds(P008::kFrySeconds);
    EXPECT_EQ(netFries()->getSpriteFileName(), "food/frenchFries/fryerNet_02.png");
    EXPECT_TRUE(station->getNet()->isEnabled());
}

TEST_F(P008Test, TheNetEmptiesIntoTheTrayOnlyWhenTheTrayHasRoom) {
    fillTray();
    EXPECT_EQ(station->getTrayCount(), 3);
    EXPECT_TRUE(station->getTrayPile()->isVisible());
    EXPECT_EQ(station->getTrayPile()->getSpriteFileName(), "food/frenchFries/fryerChips/chips001.png");
    TQSprite* net = station->getNet();
    // The net counts as home only when position, tilt and drawing order all match the saved
    // values. A net that returned still tilted or in front of its neighbours would fail here.
    EXPECT_EQ(net->getChildrenCount(), 0u);
    EXPECT_EQ(net->getPosition(), net->getSavedPosition());
    EXPECT_FLOAT_EQ(net->getRotation(), net->getSavedRotate());
    EXPECT_EQ(net->getZOrder(), net->getSavedZOrder());
    EXPECT_TRUE(station->getOil()->isVisible());
    EXPECT_FALSE(station->isFrySoundPlaying()) << "an empty net goes back in silence";

    // Needs a second fried load while the tray still holds its three portions.
    fryFries();
    netOverTray();
    EXPECT_EQ(station->getTrayCount(), 3);
    EXPECT_EQ(net->getChildrenCount(), 1u) << "a full tray takes nothing: the fries go back into the oil";
    EXPECT_EQ(net->getPosition(), net->getSavedPosition());
    EXPECT_TRUE(station->isFrySoundPlaying());
}

TEST_F(P008Test, TheScoopFillsOnlyAnEmptyBagAndOtherwiseGivesThePortionBack) {
    fillTray();
    scoopTo(kOverBag);
    // Taking a portion lowers the count at once, so 3 means that the portion was taken and then
    // given back.
    EXPECT_EQ(station->getTrayCount(), 3) << "no bag on the plate";
    EXPECT_FALSE(station->getScoop()->isVisible());

    putBag(1);
    // Clears what was recorded so far, so that the single effect counted below belongs to this
    // scoop.
    clearEffects();
    scoopTo(kOverBag);
    EXPECT_EQ(countEffect("put_into"), 1u);
    EXPECT_EQ(station->getDishBagPicture(), P008Order::filledBagPicture(1));
    EXPECT_EQ(station->getDish()->getChildByTag(P008::kBagTag)->getPosition(), (Vec2{100, 120}));
    EXPECT_EQ(station->getTrayCount(), 2);
    EXPECT_EQ(station->getTrayPile()->getSpriteFileName(), "food/frenchFries/fryerChips/chips002.png");

    scoopTo(kOverBag);
    EXPECT_EQ(station->getTrayCount(), 2) << "a filled bag takes no more";
    putBag(2);
    EXPECT_EQ(station->getDishBagPicture(), P008Order::filledBagPicture(1)) << "nor changes its kind";

    // Done twice because a loss would add up: two portions that were not given back would take the
    // count from 2 to 0.
    scoopTo(kBesidePlate);
    scoopTo(kBesidePlate);
    EXPECT_EQ(station->getTrayCount(), 2);
}

TEST_F(P008Test, ASecondBagSwapsAnEmptyBagsKindAndASecondDipReplacesTheFirst) {
    putBag(1);
    EXPECT_TRUE(station->isBagOnDish());
    EXPECT_EQ(station->getDishBagPicture(), kOpenBag1);
    // While the bag is still empty, another one replaces its kind. Once it is filled, the plate
    // refuses the change.
    putBag(2);
    EXPECT_EQ(station->getDishBagPicture(), kOpenBag2);
    putJam(1);
    putJam(3);
    EXPECT_TRUE(station->isJamOnDish());
    EXPECT_EQ(station->getDishJamPicture(), P008Order::jamPicture(3));
    // The second bag and the second dip must take the place of the first ones. Had they been
    // added, there would be four children here.
    EXPECT_EQ(station->getDish()->getChildrenCount(), 2u) << "one bag, one dip";
    eng::Node* jam = station->getDish()->getChildByTag(P008::kJamTag);
    EXPECT_FLOAT_EQ(jam->getScale(), 0.8f);
    EXPECT_EQ(jam->getPosition(), (Vec2{200, 100}));
    EXPECT_EQ(childrenNamed("carriedBag") + childrenNamed("carriedJam"), 0) << "carried sprites are removed";

    carry(jamAt(2), kBesidePlate);
    // A missed dip cannot be touched at first and is free again by 0.4 seconds after the drop, so
    // both moments are sampled.
    TouchDriver::stepSeconds(0.1f);
    EXPECT_FALSE(sprite("jam002_02")->isEnabled()) << "a dip dropped beside the plate rests";
    TouchDriver::stepSeconds(0.3f);
    EXPECT_TRUE(sprite("jam002_02")->isEnabled());
    EXPECT_EQ(station->getDishJamPicture(), P008Order::jamPicture(3));
}

// The carried bag is let go the moment its drop starts: a second touch during the first bag's
// flight carries a bag of its own and cannot steer the first one.
TEST_F(P008Test, ABagTouchedWhileAnotherFliesToThePlateIsCarriedOnItsOwn) {
    touches.down(bagAt(1));
    TouchDriver::stepFrames(1);
    // The drag is split into four equal moves with a frame after each, so the bag is carried along
    // the way and does not jump to the plate.
    for (int i = 1; i <= 4; ++i) {
        touches.move(bagAt(1) + (Vec2{500, 310} - bagAt(1)) * (static_cast<float>(i) / 4.f));
        TouchDriver::stepFrames(1);
    }
    TQSprite* first = station->getCarriedBag();
    ASSERT_NE(first, nullptr);
    touches.up();
    // Read before another frame runs: the station must forget the bag on release, not on landing,
    // or the next touch would get hold of the same sprite.
    EXPECT_EQ(station->getCarriedBag(), nullptr);
    TouchDriver::stepFrames(1);

    touches.down(bagAt(2));
    TouchDriver::stepFrames(1);
    TQSprite* second = station->getCarriedBag();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    touches.move(kBesidePlate);
    // The finger rests while the first bag finishes its flight. The second must stay exactly under
    // the finger, and the landing must not pick up its kind.
    TouchDriver::stepSeconds(0.3f);
    EXPECT_EQ(second->getPosition(), kBesidePlate);
    EXPECT_EQ(station->getDishBagPicture(), kOpenBag1) << "the first bag landed as it was";
    touches.up();
    TouchDriver::stepSeconds(0.4f);
    EXPECT_EQ(station->getDishBagPicture(), kOpenBag1);
    // Both sprites have to be gone: the one that landed and the one dropped beside the plate.
    EXPECT_EQ(childrenNamed("carriedBag"), 0);
}

// A new take while the scoop flies back with a portion puts that portion back at once and
// keeps the scoop with the finger.
TEST_F(P008Test, ANewTakeGivesTheReturningPortionBackFirst) {
    fillTray();
    carry(kTrayPile, kBesidePlate);
    EXPECT_EQ(station->getTrayCount(), 2);
    // Two frames leave the scoop in the middle of its return, with its portion not yet back in the
    // tray.
    TouchDriver::stepFrames(2);

    touches.down(kTrayPile);
    TouchDriver::stepFrames(1);
    // The order matters: 2 plus the returned portion is 3, less the new one is 2. If the new touch
    // only cancelled the return, the count would be 1 and a portion would be lost.
    EXPECT_EQ(station->getTrayCount(), 2) << "one back, one taken";
    touches.move(kTrayPile + Vec2{0, 80});
    // Long enough for the interrupted flight to have ended, so an action left running would have
    // hidden or moved the scoop by now.
    TouchDriver::stepSeconds(0.4f);
    EXPECT_TRUE(station->getScoop()->isVisible()) << "the old return no longer hides it";
    EXPECT_EQ(station->getScoop()->getPosition(), (kTrayPile + Vec2{0, 80}));
    touches.up();
    TouchDriver::stepSeconds(0.4f);
    // The release gives the second portion back as well, so nothing was lost or doubled on the
    // way.
    EXPECT_EQ(station->getTrayCount(), 3);
    EXPECT_EQ(station->getTrayPile()->getSpriteFileName(), "food/frenchFries/fryerChips/chips001.png");
}

TEST_F(P008Test, TheVerdictReadsThePlateAndThePlateIsServedOnce) {
    const std::string bag1 = P008Order::filledBagPicture(1), bag2 = P008Order::filledBagPicture(2);
    const std::string red = P008Order::jamPicture(1), yellow = P008Order::jamPicture(2);
    const struct {
        const char* name;
        // A jam of 0 leaves the plate without a dip.
        int kind, jam;  // what is made
        std::string orderBag, orderJam;
        bool right;
    } cases[] = {
        {"bag and dip as ordered", 2, 1, bag2, red, true},
        {"another dip", 2, 2, bag2, red, false},
        {"no dip wanted, none given", 1, 0, bag1, "", true},
        {"no dip wanted, one given", 1, 2, bag1, "", false},
        {"another bag", 2, 0, bag1, "", false},
    };
    // One station runs through all the cases, so the checks after each serving also prove that the
    // next case starts with an empty, touchable plate at home.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeFries(c.kind, c.jam);
        // The check is called directly with a bubble built here, so the case need not wait for a
        // customer. The plate is used up by a wrong serving just as by a right one.
        EXPECT_EQ(station->onCheckFood(order(c.orderBag, c.orderJam), nullptr, {420, 443}), c.right);
        EXPECT_FALSE(station->getDish()->isEnabled()) << "no second serving while it flies";
        TouchDriver::stepSeconds(0.8f);
        EXPECT_EQ(station->getDish()->getChildrenCount(), 0u);
        EXPECT_FALSE(station->isBagOnDish());
        EXPECT_FALSE(station->isJamOnDish());
        EXPECT_TRUE(station->getDish()->isEnabled());
        EXPECT_EQ(station->getDish()->getPosition(), station->getDish()->getSavedPosition());
    }
    putBag(1);
    // The bag is of the ordered kind, so only its being empty can make the verdict false.
    EXPECT_FALSE(station->onCheckFood(order(bag1, ""), nullptr, {420, 443})) << "an empty bag is no fries";
}

TEST_F(P008Test, APlateDroppedOnTheCanIsEmptiedAndReappearsAtHome) {
    putBag(2);
    putJam(4);
    carry(kDish, {95, 160});
    TouchDriver::stepSeconds(1.f);
    TQSprite* dish = station->getDish();
    // The plate itself has to come back, not just its place: under the scene layout again, visible
    // and at full size, with bag and dip removed.
    EXPECT_EQ(dish->getParent(), station->getSceneJson());
    EXPECT_TRUE(dish->isVisible());
    EXPECT_EQ(dish->getChildrenCount(), 0u);
    EXPECT_FALSE(station->isBagOnDish());
    EXPECT_EQ(dish->getPosition(), dish->getSavedPosition());
    EXPECT_FLOAT_EQ(dish->getScale(), 1.f);
}

TEST_F(P008Test, LeavingTheStationSilencesTheFryer) {
    carry(kBucket, kIntoNet);
    TouchDriver::stepSeconds(0.4f);
    ASSERT_TRUE(station->isFrySoundPlaying());
    // Removing the station from its parent may drop the last reference to it. The extra one keeps
    // it alive for the check and is given back at the end.
    station->retain();
    station->removeFromParent();
    EXPECT_FALSE(station->isFrySoundPlaying());
    station->release();
}

}  // namespace
