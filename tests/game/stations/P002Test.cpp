/*
 * Plays the juice station through simulated touches and checks the glasses, fruit, ice and order
 * cards that result. Each test makes its gestures with the fixture's helpers, lets game time pass
 * with TouchDriver, and then reads the station's state, so the waits decide which phase is being
 * checked. A glass goes from the shelf to the spout, may get ice, is juiced with the fruit in the
 * hopper, and ends at the serving spot. While juicing runs the glass has to stay put, and a
 * finished glass holds the next one back under the spout.
 */
#include <gtest/gtest.h>

#include "app/utils/TQUtils.h"
#include "tests/game/stations/support/P002Fixture.h"

namespace {

using eng::Vec2;
using Food = P002Order::Food;
using yumbly::test::TouchDriver;

class P002Test : public yumbly::test::P002Fixture {
protected:
    // Builds the food a test expects. The juice picture depends on the glass picture as well as on
    // the fruit, so the glass picture has to be worked out first.
    static Food food(int size, int fruit, bool ice) {
        const std::string glass = P002Order::glassPicture(size);
        return {glass, P002Order::juicePicture(glass, fruit), ice};
    }
    int iceCount(TQSprite* glass) const {
        int count = 0;
        // Ice is told from the glass's other children by its tag, and two cubes would count as
        // two. Only direct children are looked at.
        for (eng::Node* child : glass->getChildren()) count += child->getTag() == P002::kIceTag ? 1 : 0;
        return count;
    }
};

TEST_F(P002Test, OneIceCubePerGlassAndNoneWhileJuicing) {
    glassIn(2);
    TQSprite* glass = station->getGlassUnderSpout();
    ASSERT_NE(glass, nullptr);
    press(kIceButton, 0.2f);
    // The presses are unevenly spaced, so one follows soon after another and one comes after a
    // longer pause. The count below must be one in both cases.
    press(kIceButton, 1.f);
    press(kIceButton, 0.2f);
    EXPECT_EQ(iceCount(glass), 1);
    EXPECT_TRUE(glass->isEnabled()) << "it rests only while its ice drops";

    glassIn(1);
    glass = station->getGlassUnderSpout();
    // The glass is fetched again after the size 1 glass was offered. The picture of size 2 shows
    // that the iced glass was not swapped, unlike an empty glass, which gives way.
    EXPECT_EQ(glass->getSpriteFileName(), P002Order::glassPicture(2)) << "a glass with ice keeps its place";
    fruitIn(3);
    press(kJuiceButton, 0.5f);
    ASSERT_TRUE(station->isJuicing());
    // Juicing is still running here, as asserted just before, so this third glass must be turned
    // away. Comparing pointers also catches a swap for another glass of the same size.
    carry(glassAt(3), kSpout);
    TouchDriver::stepSeconds(0.5f);
    EXPECT_EQ(station->getGlassUnderSpout(), glass) << "no glass goes in while juicing";
}

// Ice pressed just before the juice button made the glass movable again while it was juicing;
// binned then, it locked the juicer for the visit.
TEST_F(P002Test, TheJuicingGlassStaysUntilItComesOut) {
    fruitIn(1);
    glassIn(1);
    press(kIceButton, 0.1f);
    // The wait outlasts the ice drop by 0.2 seconds and has to end before juicing does. The
    // assertion on isJuicing below confirms that overlap, without which the test would prove
    // nothing.
    press(kJuiceButton, P002::kIceSeconds + 0.2f);
    TQSprite* glass = station->getGlassUnderSpout();
    ASSERT_TRUE(station->isJuicing());
    EXPECT_FALSE(glass->isEnabled()) << "the ice has dropped, but the glass is juicing";
    press(kIceButton, 0.2f);
    // The end of the ice drop must not make the glass movable, so this drag to the can has to
    // leave it under the spout.
    carry(kSpout, kOverCan);
    TouchDriver::stepSeconds(0.5f);
    EXPECT_EQ(station->getGlassUnderSpout(), glass);
    // The full juicing and pouring times are waited for although part of them has already gone by,
    // so the glass has surely come out.
    TouchDriver::stepSeconds(P002::kJuicingSeconds + P002::kPourSeconds);
    EXPECT_EQ(station->getFinishedGlass(), glass);
    EXPECT_EQ(glass->getPosition(), P002::kServingSpot);
    EXPECT_EQ(P002::foodInGlass(glass), food(1, 1, true));
    EXPECT_FALSE(station->isJuicing());
    EXPECT_EQ(station->getFruitInJuicer(), nullptr);
    // The fruit gets a further 0.3 seconds to travel, because juicing ends before the fruit is
    // expected on its shelf.
    TouchDriver::stepSeconds(0.3f);
    EXPECT_EQ(station->getFruit(1)->getPosition(), fruitAt(1)) << "the fruit is back on its shelf";
    EXPECT_TRUE(station->getJuiceButton()->isEnabled());
}

TEST_F(P002Test, ASecondJuiceWaitsAndEachGlassIsJudgedByItsOwnJuice) {
    makeJuice(1, 2, true);
    // This glass is left on the serving spot on purpose: while it lies there, the second juice has
    // nowhere to go.
    TQSprite* first = station->getFinishedGlass();
    ASSERT_NE(first, nullptr);
    makeJuice(3, 4, false);
    TQSprite* second = station->getGlassUnderSpout();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(station->isJuiceWaiting()) << "it waits under the spout while the first is out";
    EXPECT_EQ(P002::foodInGlass(first), food(1, 2, true)) << "the first glass keeps its own juice";
    EXPECT_EQ(P002::foodInGlass(second), food(3, 4, false));
    fruitIn(5);
    EXPECT_EQ(station->getFruit(5)->getPosition(), fruitAt(5)) << "the juicer is still busy";
    // Binning the first glass frees the serving spot. The second counts as the finished glass at
    // once, but its position is compared only after 0.8 seconds, when its move is over.
    carry(P002::kServingSpot, kOverCan);
    EXPECT_EQ(station->getFinishedGlass(), second);
    TouchDriver::stepSeconds(0.8f);
    EXPECT_EQ(second->getPosition(), P002::kServingSpot);
    EXPECT_FALSE(station->isJuicing());
    EXPECT_EQ(P002::foodInGlass(station->getFinishedGlass()), food(3, 4, false));
}

TEST_F(P002Test, AGlassUnderTheSpoutIsBinnedOrReplacedAndTheJuicerGoesOn) {
    glassIn(1);
    press(kIceButton, P002::kIceSeconds + 0.1f);
    carry(kSpout, kOverCan);
    EXPECT_EQ(station->getGlassUnderSpout(), nullptr);
    TouchDriver::stepSeconds(1.5f);
    glassIn(2);
    TQSprite* empty = station->getGlassUnderSpout();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(iceCount(empty), 0);
    // The extra reference keeps the replaced glass alive after the station lets go of it, so its
    // parent can still be read. The release below balances it.
    empty->retain();
    glassIn(3);
    EXPECT_EQ(empty->getParent(), nullptr) << "an empty glass gives way to the next one";
    empty->release();
    EXPECT_EQ(station->getGlassUnderSpout()->getSpriteFileName(), P002Order::glassPicture(3));
    // The glass moved to the spout is the one taken from the shelf, so the shelf must hold a
    // different object now.
    EXPECT_NE(station->getShelfGlass(3), station->getGlassUnderSpout()) << "the shelf has a new glass";
    fruitIn(6);
    juice();
    EXPECT_EQ(P002::foodInGlass(station->getFinishedGlass()), food(3, 6, false));
}

TEST_F(P002Test, AFruitTakenWithinASecondOfTheLastStaysPut) {
    // Dropping fruit 1 beside the hopper still counts as taking a fruit, which is why fruit 2 is
    // refused right after it. Once 1.3 seconds have passed, the same gesture with fruit 2 works.
    carry(fruitAt(1), kAside);
    carry(fruitAt(2), kHopper);
    TouchDriver::stepSeconds(0.3f);
    EXPECT_EQ(station->getFruitInJuicer(), nullptr);
    EXPECT_EQ(station->getFruit(2)->getPosition(), fruitAt(2));
    TouchDriver::stepSeconds(1.f);
    fruitIn(2);
    EXPECT_EQ(station->getFruitInJuicer(), station->getFruit(2));
    EXPECT_FALSE(station->getFruit(2)->isEnabled()) << "it rests in the hopper";
    fruitIn(3);
    EXPECT_EQ(station->getFruitInJuicer(), station->getFruit(2)) << "one fruit at a time";
    EXPECT_EQ(station->getFruit(3)->getPosition(), fruitAt(3));
}

TEST_F(P002Test, TheCardShowsTheDrawnOrderOnlyAndRepeatsForTheSeed) {
    // Draws a new order on each call and reads it back from the card. The layout's own glass and
    // juice must be hidden, since the drawn ones are separate children found by tag. Ice has no
    // picture to compare, so its visibility stands for it.
    auto draw = [this] {
        TQLayerJson* card = station->onPopupNewFood();
        EXPECT_NE(card, nullptr);
        EXPECT_FALSE(card->getSubSpriteByKey(P002Order::kCardGlass)->isVisible());
        EXPECT_FALSE(card->getSubSpriteByKey(P002Order::kCardJuice)->isVisible());
        auto* glass = static_cast<TQSprite*>(card->getChildByTag(P002::kCardGlassTag));
        auto* juice = static_cast<TQSprite*>(card->getChildByTag(P002::kCardJuiceTag));
        return Food{glass->getSpriteFileName(), juice->getSpriteFileName(),
                    card->getSubSpriteByKey(P002Order::kCardIce)->isVisible()};
    };
    // The same seed before both rounds must give the same eight orders in the same sequence. A
    // random number drawn in one round alone would shift the orders after it.
    TQUtils::randomize(9);
    std::vector<Food> first;
    for (int i = 0; i < 8; ++i) first.push_back(draw());
    TQUtils::randomize(9);
    for (const Food& wanted : first) EXPECT_EQ(draw(), wanted);
}

}  // namespace
