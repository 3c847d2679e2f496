/*
 * Plays the popcorn station with simulated touches: a bucket goes onto the tablecloth, a batch of
 * three piles pops in the bowl, and scoops carry the piles over until the bucket is full. Bowl and
 * bucket keep separate state, the piles and busy flag on one side and the popcorn children on the
 * other, so most tests check both after a scoop or bucket is poured, binned or let go elsewhere.
 * Time is stepped after such moves because flights and pours need it to finish.
 */
#include <gtest/gtest.h>

#include "app/utils/TQUtils.h"
#include "tests/game/stations/support/P006Fixture.h"

namespace {

using eng::Vec2;
using Food = P006Order::Food;
using yumbly::test::TouchDriver;

class P006Test : public yumbly::test::P006Fixture {
protected:
    // Gives the places in child order, and the result is compared with the order of the pours, so
    // popcorn added out of turn fails as well as popcorn in the wrong spot.
    std::vector<Vec2> popcornPlaces(TQSprite* bucket) const {
        std::vector<Vec2> places;
        for (eng::Node* child : bucket->getChildren())
            if (child->getTag() == P006::kPopcornTag) places.push_back(child->getPosition());
        return places;
    }
    int poursIn() const { return P006::poursIn(placed()); }
    // A reference that outlives the node's removal, to see that it went.
    TQSprite* hold(TQSprite* sprite) {
        sprite->retain();
        held.push_back(sprite);
        return sprite;
    }
    // Pays back each retain made by hold(), once per entry, so a sprite held twice is released
    // twice. This comes before the fixture's own teardown.
    void TearDown() override {
        for (TQSprite* sprite : held) sprite->release();
        P006Fixture::TearDown();
    }
    std::vector<TQSprite*> held;
};

TEST_F(P006Test, EachSizeFillsWithItsScoopsAtItsPlaces) {
    const struct {
        int size, flavour;
        std::vector<Vec2> places;
    } cases[] = {
        {1, 2, {{41, 98}}},
        {2, 3, {{70, 105}, {39, 105}}},
        {3, 4, {{42, 112}, {97, 112}, {70, 124}}},
    };
    // One station serves the three sizes in turn, so each round has to end with an empty bowl and
    // an empty tablecloth, or the next one would start with leftovers.
    for (const auto& c : cases) {
        placeBucket(c.size);
        ASSERT_NE(placed(), nullptr);
        pop(c.flavour);
        ASSERT_TRUE(station->isBowlReady());
        // For size 2 the first scoop takes 2 of the 3 piles and the second takes the 1 that is
        // left, so two pours both fill the bucket and empty the bowl.
        for (size_t pour = 0; pour < c.places.size(); ++pour) {
            EXPECT_FALSE(P006::isFull(placed())) << "size " << c.size << " before pour " << pour;
            scoopTo(kOverBucket);
        }
        EXPECT_EQ(popcornPlaces(placed()), c.places) << "size " << c.size;
        EXPECT_TRUE(P006::isFull(placed()));
        EXPECT_EQ(P006::foodInBucket(placed()), (Food{c.size, c.flavour}));
        EXPECT_EQ(station->getPileCount(), 0);
        EXPECT_FALSE(station->isBowlBusy()) << "the bowl is empty: a new batch may pop";
        carry(P006::kPlacedAt, kOverCan);  // clear the tablecloth for the next size
        TouchDriver::stepSeconds(1.5f);
        ASSERT_EQ(placed(), nullptr);
    }
}

// Scooping with no bucket and letting go anywhere left the piles in the scoop for good.
TEST_F(P006Test, AScoopNeitherPouredNorBinnedGivesItsPilesBack) {
    pop(1);
    scoopTo(kAside);
    EXPECT_EQ(station->getScoop(), nullptr);
    EXPECT_EQ(station->getPileCount(), 3) << "no bucket: all three back";
    EXPECT_TRUE(station->isBowlReady());

    placeBucket(3);
    carry(kBowl, kAside);
    EXPECT_EQ(station->getPileCount(), 3) << "a large bucket's scoop took one pile and gave it back";
    TouchDriver::stepSeconds(0.8f);
    EXPECT_EQ(poursIn(), 0);
    // A bowl with all its piles and nothing poured is not busy. The first pour into the bucket,
    // just below, is what makes it so.
    EXPECT_FALSE(station->isBowlBusy());
    scoopTo(kOverBucket);
    EXPECT_EQ(station->getPileCount(), 2);
    EXPECT_TRUE(station->isBowlBusy()) << "the bucket has part of the batch";
    touches.tap(dishAt(2));
    TouchDriver::stepFrames(2);
    EXPECT_FALSE(station->getIcon()->isVisible()) << "no flavour while the batch is scooped";
}

// Binning the last scoop used to count the bucket as full, and binning a scoop while the bucket
// waited left the bowl busy for the visit.
TEST_F(P006Test, BinningAScoopNeverFillsABucketAndTheMachineGoesOn) {
    placeBucket(2);
    pop(1);
    scoopTo(kOverBucket);
    // The scoop before took 2 of the 3 piles, so this one carries only the last. The bowl is then
    // empty while the bucket has one of its two pours.
    scoopTo(kOverCan);
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(station->getPileCount(), 0);
    EXPECT_EQ(poursIn(), 1);
    EXPECT_FALSE(P006::isFull(placed()));
    EXPECT_FALSE(station->isBowlBusy());
    // Not full: a customer's mouth sends it back to the tablecloth.
    carry(P006::kPlacedAt, {420, 443});
    TouchDriver::stepSeconds(0.5f);
    ASSERT_NE(placed(), nullptr);
    EXPECT_EQ(placed()->getPosition(), P006::kPlacedAt);
    // A new batch tops it up.
    pop(1);
    scoopTo(kOverBucket);
    EXPECT_TRUE(P006::isFull(placed()));
    EXPECT_EQ(P006::foodInBucket(placed()), (Food{2, 1}));
    // The bucket lacked a single pour, which took 2 of the 3 new piles and left 1.
    EXPECT_EQ(station->getPileCount(), 1);
}

TEST_F(P006Test, PoursOfTwoFlavoursMatchNoOrder) {
    placeBucket(2);
    pop(1);
    scoopTo(kOverBucket);
    // Binning the rest of flavour 1 empties the bowl, so that flavour 4 can be popped for the
    // second pour.
    scoopTo(kOverCan);
    pop(4);
    scoopTo(kOverBucket);
    EXPECT_TRUE(P006::isFull(placed()));
    EXPECT_EQ(P006::foodInBucket(placed()), (Food{2, 0}));
}

TEST_F(P006Test, BucketsOnTheTablecloth) {
    placeBucket(1);
    // Held because the next bucket drives this one out of the scene, and its parent is still read
    // after that.
    TQSprite* small = hold(placed());
    EXPECT_EQ(small->getPosition(), P006::kPlacedAt);
    EXPECT_TRUE(small->isEnabled());
    // An empty bucket is replaced by the next one.
    placeBucket(3);
    TouchDriver::stepSeconds(0.3f);
    EXPECT_EQ(small->getParent(), nullptr) << "the empty one is gone";
    TQSprite* large = hold(placed());
    EXPECT_EQ(P006::foodInBucket(large).size, 3);
    // One with popcorn stays; the new one flies back to its stack and vanishes.
    pop(2);
    scoopTo(kOverBucket);
    placeBucket(1);
    EXPECT_EQ(placed(), large);
    EXPECT_EQ(station->getNewBucket(), nullptr);
    TouchDriver::stepSeconds(0.5f);
    // Counts the buckets directly in the scene by their picture. Stack pictures read as size 0 and
    // drop out, so a count of 1 means only the placed bucket is left.
    int buckets = 0;
    for (eng::Node* child : station->getSceneJson()->getChildren()) {
        auto* sprite = dynamic_cast<TQSprite*>(child);
        buckets += sprite && P006Order::sizeOfBucketPicture(sprite->getSpriteFileName()) != 0 ? 1 : 0;
    }
    EXPECT_EQ(buckets, 1);
    // Let go outside the tablecloth, a new bucket goes back too.
    carry(stackAt(2), kAside);
    TouchDriver::stepSeconds(0.5f);
    EXPECT_EQ(placed(), large);
    // Binned, the bucket is removed and forgotten; the bowl is free for a new bucket.
    carry(P006::kPlacedAt, kOverCan);
    // The station forgets the bucket as soon as it is let go over the can, while the sprite itself
    // gets another 1.5 s to leave the scene.
    EXPECT_EQ(placed(), nullptr);
    EXPECT_FALSE(large->isEnabled());
    TouchDriver::stepSeconds(1.5f);
    EXPECT_EQ(large->getParent(), nullptr);
    // Two of the three piles still lie in the bowl, yet it is not busy, since the bucket that held
    // part of the batch is gone.
    EXPECT_FALSE(station->isBowlBusy());
    placeBucket(3);
    scoopTo(kOverBucket);
    EXPECT_EQ(poursIn(), 1) << "the rest of the batch goes into the new bucket";
}

TEST_F(P006Test, ThePlacedBucketRestsWhileAScoopPoursIntoIt) {
    placeBucket(3);
    pop(3);
    carry(kBowl, kOverBucket);
    // Two frames stop in the middle of the pour; the 0.8 s further down let it end.
    TouchDriver::stepFrames(2);
    EXPECT_TRUE(station->isPouring());
    EXPECT_FALSE(placed()->isEnabled());
    TQSprite* bucket = placed();
    // The bucket is disabled during the pour, so this carry has nothing to pick up and the same
    // bucket must stay placed.
    carry(P006::kPlacedAt, kOverCan);
    EXPECT_EQ(placed(), bucket) << "not binned mid-pour";
    TouchDriver::stepSeconds(0.8f);
    EXPECT_FALSE(station->isPouring());
    EXPECT_TRUE(placed()->isEnabled());
    EXPECT_EQ(poursIn(), 1);
}

TEST_F(P006Test, TheBatchKeepsTheMachineBusyFromItsStart) {
    placeBucket(1);
    // The dish only chooses the flavour: its icon shows and the button changes to picture 002. The
    // batch starts with the press on the button.
    touches.tap(dishAt(3));
    TouchDriver::stepFrames(2);
    EXPECT_TRUE(station->getIcon()->isVisible());
    EXPECT_EQ(station->getPopButton()->getSpriteFileName(),
              "food/popper/cornPopper/cornPopper_button002.png");
    touches.tap(kPopButton);
    TouchDriver::stepFrames(2);
    EXPECT_TRUE(station->isBowlBusy());
    EXPECT_FALSE(station->getPopButton()->isEnabled());
    // Dish 1 is tapped while flavour 3 pops. The batch flavour read at the end is still 3, so the
    // tap changes neither the icon nor the batch.
    touches.tap(dishAt(1));
    TouchDriver::stepFrames(2);
    TouchDriver::stepSeconds(0.3f);
    EXPECT_FALSE(station->getIcon()->isVisible()) << "a dish does nothing while the batch pops";
    carry(kBowl, kOverBucket);
    EXPECT_EQ(station->getScoop(), nullptr) << "nothing to scoop yet";
    TouchDriver::stepSeconds(1.f);
    // The piles arrive one after another, 1 by now and 3 two seconds later. The second press must
    // not add to them.
    EXPECT_EQ(station->getPileCount(), 1);
    touches.tap(kPopButton);  // pressed again within 4 s
    TouchDriver::stepSeconds(2.f);
    EXPECT_EQ(station->getPileCount(), 3);
    EXPECT_TRUE(station->isBowlReady());
    EXPECT_EQ(station->getBatchFlavour(), 3);
    TouchDriver::stepSeconds(1.f);
    EXPECT_TRUE(station->getPopButton()->isEnabled());
    EXPECT_EQ(station->getPopButton()->getSpriteFileName(),
              "food/popper/cornPopper/cornPopper_button001.png");
}

TEST_F(P006Test, TheCardShowsTheDrawnOrderOnlyAndRepeatsForTheSeed) {
    // Draws one order and reads it back from the pictures of the two tagged children, after
    // checking that the bucket and popcorn belonging to the card's own layout stay hidden.
    auto draw = [this] {
        TQLayerJson* card = station->onPopupNewFood();
        EXPECT_NE(card, nullptr);
        EXPECT_FALSE(card->getSubSpriteByKey(P006Order::kCardBucket)->isVisible()) << "its own large bucket";
        EXPECT_FALSE(card->getSubSpriteByKey(P006Order::kCardPopcorn)->isVisible());
        auto* bucket = static_cast<TQSprite*>(card->getChildByTag(P006::kCardBucketTag));
        auto* popcorn = static_cast<TQSprite*>(card->getChildByTag(P006::kCardPopcornTag));
        return Food{P006Order::sizeOfBucketPicture(bucket->getSpriteFileName()),
                    P006Order::flavourOfPopcornPicture(popcorn->getSpriteFileName())};
    };
    TQUtils::randomize(5);
    std::vector<Food> first;
    for (int i = 0; i < 6; ++i) first.push_back(draw());
    // The same seed again must bring the same six foods in the same order.
    TQUtils::randomize(5);
    for (const Food& food : first) {
        EXPECT_EQ(draw(), food);
        EXPECT_NE(food.size, 0);
        EXPECT_NE(food.flavour, 0);
    }
}

}  // namespace
