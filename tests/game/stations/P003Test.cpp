/*
 * Plays the skewer station with touches, from the shelf over the grill to the can or a customer. A
 * skewer takes a grill slot, cooks there and may be seasoned, and the seasoning is stored with the
 * slot and not with the skewer. The tests therefore check the slot whenever its skewer is dragged,
 * returned, binned or eaten. Slots count from 0, while skewers and bottles count from 1. The last
 * test plays the same route in learn mode.
 */
#include <gtest/gtest.h>

#include "engine/scene/ParticleSystem.h"
#include "game/core/Model.h"
#include "tests/game/stations/support/P003Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P003Test : public yumbly::test::P003Fixture {};

TEST_F(P003Test, SkewersTakeTheLowestFreeSlotAndAFourthFliesBackAndVanishes) {
    // With false the helper returns before the skewer is cooked, as the raw picture of food002
    // below confirms. Without that argument the skewer comes back cooked.
    grill(1, false);
    grill(2, false);
    grill(3, false);
    for (int slot = 0; slot < P003::kSlotCount; ++slot) {
        ASSERT_NE(station->getSlotFood(slot), nullptr);
        EXPECT_EQ(station->getSlotFood(slot)->getPosition(), slotAt(slot));
    }
    EXPECT_EQ(station->getSlotFood(1)->getSpriteFileName(), "food/barbecue/food002.png");
    EXPECT_EQ(station->getIndexOnBarShelf(), -1);
    carry(skewerAt(4), kOverGrill);
    TouchDriver::stepSeconds(1.f);
    int skewers = 0;
    // Each comparison adds 0 or 1. Counting the layout's children shows that the fourth skewer was
    // removed, which a check of the three slots could not tell.
    for (eng::Node* child : station->getSceneJson()->getChildren()) skewers += child->getName() == "skewer";
    EXPECT_EQ(skewers, 3) << "the fourth went home and is gone";
}

TEST_F(P003Test, ARawSkewerStaysACookedOneFliesBackToItsOwnSlotAndATapFlipsIt) {
    grill(1, false);
    grill(2, false);
    TQSprite* second = station->getSlotFood(1);
    // The same drag is made twice, first on the raw skewer and then on the cooked one. The raw one
    // must not follow, the cooked one must fly home.
    carry(slotAt(1), kAway);
    TouchDriver::stepSeconds(0.4f);
    EXPECT_EQ(second->getPosition(), slotAt(1)) << "raw skewers cannot be dragged";
    // The cooking time is waited for in full although the skewer has been on the grill for a
    // while, so it is surely cooked afterwards.
    TouchDriver::stepSeconds(P003::kCookSeconds);
    EXPECT_EQ(second->getSpriteFileName(), "food/barbecue/food002_cooked.png");
    ASSERT_NE(station->getSlotSmoke(1), nullptr) << "its smoke became sparkles";
    carry(slotAt(1), kAway);
    TouchDriver::stepSeconds(0.5f);
    EXPECT_EQ(station->getSlotFood(1), second);
    EXPECT_EQ(second->getPosition(), slotAt(1));
    EXPECT_TRUE(station->getSlotSmoke(1)->isActive()) << "sparkling again at home";
    touches.tap(slotAt(1));
    // Two frames are enough for the tap to show. A horizontal scale of -1 is the mirrored, flipped
    // side.
    TouchDriver::stepFrames(2);
    EXPECT_FLOAT_EQ(second->getScaleX(), -1.f);
}

// The seasoning belongs to the slot: once, kept while the skewer is dragged and brought back.
TEST_F(P003Test, ASlotIsSeasonedOnceAndKeepsItWhileItsSkewerIsDragged) {
    // Bottle 1 is held over slot 0 while nothing lies there. The slot must stay at 0, or the next
    // skewer would arrive already seasoned.
    season(1, 0);
    EXPECT_EQ(station->getSlotSeasoning(0), 0) << "an empty slot";
    EXPECT_EQ(station->getBottle(1)->getSpriteFileName(), "food/barbecue/bottle001_s.png");
    grill(5);
    // The bottle is carried by hand here and not with the helper, so the test can look at the
    // skewer 0.3 seconds into the pouring.
    carry(bottleAt(2), slotAt(0) + Vec2{0, 10});
    TouchDriver::stepSeconds(0.3f);
    EXPECT_FALSE(station->getSlotFood(0)->isEnabled()) << "no skewer is touched while a shaker pours";
    TouchDriver::stepSeconds(1.2f);
    EXPECT_TRUE(station->getSlotFood(0)->isEnabled());
    EXPECT_EQ(station->getSlotSeasoning(0), 2);
    EXPECT_EQ(station->getSlotTip(0)->getSpriteFileName(), "food/barbecue/bottle002_02.png");
    // A different bottle is used for the second try, so an overwritten seasoning would show as 1.
    season(1, 0);
    EXPECT_EQ(station->getSlotSeasoning(0), 2) << "seasoned once";
    EXPECT_EQ(station->getBottle(1)->getPosition(), bottleAt(1));
    EXPECT_EQ(station->getBottle(1)->getSpriteFileName(), "food/barbecue/bottle001_s.png");

    // Press, move and release are separate steps here, so that the tip can be checked while the
    // skewer is still in the hand.
    touches.down(slotAt(0));
    TouchDriver::stepSeconds(0.2f);
    touches.move(slotAt(0) + Vec2{60, 150});
    TouchDriver::stepSeconds(0.4f);
    EXPECT_FALSE(station->getSlotTip(0)->isVisible()) << "the look stays with the slot";
    touches.up();
    TouchDriver::stepSeconds(0.8f);
    // The seasoning number survives the whole drag. Only the tip's visibility changes, off while
    // the skewer is away and on again once it is home.
    EXPECT_EQ(station->getSlotSeasoning(0), 2);
    EXPECT_TRUE(station->getSlotTip(0)->isVisible());
}

// The can once removed the station's layout: the skewer's smoke was its user object, which the
// can replaced with the former parent before the skewer's things were let go.
TEST_F(P003Test, TheCanFreesTheSlotAndANewSkewerThereStartsUnseasoned) {
    grill(7);
    season(1, 0);
    ASSERT_EQ(station->getSlotSeasoning(0), 1);
    // The layout is remembered before the skewer is binned, so its parent can be checked
    // afterwards.
    TQLayerJson* layout = station->getSceneJson();
    carry(slotAt(0), kOverCan);
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(layout->getParent(), station) << "the layout stays";
    EXPECT_EQ(station->getSlotFood(0), nullptr);
    EXPECT_EQ(station->getSlotSmoke(0), nullptr);
    EXPECT_EQ(station->getSlotSeasoning(0), 0);
    EXPECT_EQ(countEffect("garbage"), 1u);
    // The new skewer goes into the slot just freed. Seasoning or a visible tip left over from
    // skewer 7 would show here.
    grill(8);
    EXPECT_EQ(station->getSlotFood(0)->getSpriteFileName(), "food/barbecue/food008_cooked.png");
    EXPECT_EQ(station->getSlotSeasoning(0), 0);
    EXPECT_FALSE(station->getSlotTip(0)->isVisible());
}

TEST_F(P003Test, ACustomerEatsTheOrderedSkewerAndItsSlotIsFreed) {
    TouchDriver::stepSeconds(2.2f);
    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr);
    auto* order = dynamic_cast<TQLayerJson*>(customer->getPopupFood());
    ASSERT_NE(order, nullptr);
    // The order is not known beforehand, so the test reads the wanted skewer and bottle from the
    // customer's bubble and cooks to match.
    const std::string wanted = order->getSubSpriteByKey(P003Order::kSkewerSprite)->getSpriteFileName();
    TQSprite* bottle = order->getSubSpriteByKey(P003Order::kBottleSprite);
    int kind = 1;
    // The kind is found by building each cooked picture's name and comparing it, with the number
    // padded to three digits: 9 gives food009 and 10 gives food010. The search goes no further
    // than kSkewerKinds.
    while (kind < P003Order::kSkewerKinds && wanted != "food/barbecue/food" +
                                                           std::string(kind < 10 ? "00" : "0") +
                                                           std::to_string(kind) + "_cooked.png")
        ++kind;
    grill(kind);
    // A hidden bottle means the customer wants no seasoning, and adding one would make the skewer
    // wrong.
    if (bottle->isVisible()) season(bottle->getSpriteFileName() == P003Order::bottlePicture(1) ? 1 : 2, 0);
    // Earlier sounds are forgotten, so the count at the end covers the serving alone. An eaten
    // skewer frees its slot as a binned one does, but without the can's sound.
    clearEffects();
    carry(slotAt(0), mouthOf(0));
    TouchDriver::stepSeconds(0.6f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_EQ(station->getSlotFood(0), nullptr);
    EXPECT_EQ(station->getSlotSeasoning(0), 0);
    EXPECT_EQ(countEffect("garbage"), 0u);
}

TEST_F(P003Test, TheGrillSoundsFromTheStartAndStopsOnLeaving) {
    // The test itself calls the hook for the end of the scene transition, after which the grill
    // has to be heard.
    station->onEnterTransitionDidFinish();
    EXPECT_TRUE(station->isRoastSoundPlaying());
    station->removeFromParent();
    EXPECT_FALSE(station->isRoastSoundPlaying());
}

class P003LearnTest : public yumbly::test::P003Fixture {
protected:
    bool learnMode() const override { return true; }
};

// The learner wants the mushrooms with chili; the first window is on them on the shelf.
TEST_F(P003LearnTest, ThreeStepsFromTheShelfToTheCustomer) {
    TouchDriver::stepSeconds(2.5f);
    EXPECT_EQ(station->getLearnModeStep(), 1);
    grill(5);
    // The step moves on from the play itself and is checked before the pause that follows. Step 2
    // wants the seasoning and step 3 the serving.
    EXPECT_EQ(station->getLearnModeStep(), 2);
    TouchDriver::stepSeconds(1.f);
    season(1, 0);
    EXPECT_EQ(station->getLearnModeStep(), 3);
    TouchDriver::stepSeconds(1.f);
    carry(slotAt(0), mouthOf(0));
    TouchDriver::stepSeconds(0.6f);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
}

}  // namespace
