/*
 * Checks the popcorn order rules as plain functions, without a station or touches: picture paths
 * built from numbers and read back, piles per scoop, pours per bucket, the place of each pour, and
 * when a bucket is right. Zero means no size or no flavour, and it is the result for pictures that
 * don't fit, for mixes and for no pours.
 */
#include "game/stations/P006Order.h"

#include <gtest/gtest.h>

namespace {

using Food = P006Order::Food;
using eng::Vec2;

TEST(P006OrderTest, PicturesAndWhatTheySay) {
    EXPECT_EQ(P006Order::stackPicture(2), "food/popper/bucket/bucket002.png");
    EXPECT_EQ(P006Order::bucketPicture(3), "food/popper/bucket/bucket003_01.png");
    EXPECT_EQ(P006Order::iconPicture(4), "food/popper/cornPopper/icon004.png");
    EXPECT_EQ(P006Order::pilePicture(1), "food/popper/popcorn001.png");
    EXPECT_EQ(P006Order::scoopPicture(2), "food/popper/scoop/scoop002.png");
    EXPECT_EQ(P006Order::popcornPicture(3), "food/popper/popcorn/popcorn003.png");
    // Each path goes through both readers, so a bucket must also read as no flavour and a popcorn
    // as no size.
    const struct {
        const char* picture;
        int size, flavour;
    } cases[] = {
        {"food/popper/bucket/bucket001_01.png", 1, 0},
        {"food/popper/bucket/bucket003_01.png", 3, 0},
        {"food/popper/bucket/bucket003.png", 0, 0},  // a stack is not a bucket
        {"food/popper/bucket/bucket004_01.png", 0, 0},
        {"food/popper/popcorn/popcorn004.png", 0, 4},
        {"food/popper/popcorn004.png", 0, 0},  // a bowl pile
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(P006Order::sizeOfBucketPicture(c.picture), c.size) << c.picture;
        EXPECT_EQ(P006Order::flavourOfPopcornPicture(c.picture), c.flavour) << c.picture;
    }
}

TEST(P006OrderTest, ScoopsAndWhereTheirPopcornLies) {
    EXPECT_EQ(P006Order::pilesPerScoop(0), 3) << "no bucket: the whole bowl";
    EXPECT_EQ(P006Order::pilesPerScoop(1), 3);
    // Larger buckets take fewer piles per scoop but more pours: size 1 takes 3 piles in 1 pour,
    // size 3 takes 1 pile in each of 3 pours.
    EXPECT_EQ(P006Order::pilesPerScoop(2), 2);
    EXPECT_EQ(P006Order::pilesPerScoop(3), 1);
    EXPECT_EQ(P006Order::poursToFill(1), 1);
    EXPECT_EQ(P006Order::poursToFill(3), 3);
    EXPECT_EQ(P006Order::poursToFill(4), 0);
    // Pours count from 0, so size 3 has the places 0, 1 and 2, and pour 7 lands on place 2. Size 0
    // gives the origin.
    const struct {
        int size, pour;
        Vec2 at;
    } cases[] = {
        {1, 0, {41, 98}},  {2, 0, {70, 105}}, {2, 1, {39, 105}}, {3, 0, {42, 112}},
        {3, 1, {97, 112}}, {3, 2, {70, 124}}, {3, 7, {70, 124}},  // never past the last place
        {0, 0, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P006Order::popcornPosition(c.size, c.pour), c.at) << c.size << " / " << c.pour;
}

TEST(P006OrderTest, AFullBucketOfTheSizeWithTheFlavourOnlyIsRight) {
    EXPECT_EQ(P006Order::flavourOfPours({4, 4, 4}), 4);
    EXPECT_EQ(P006Order::flavourOfPours({4, 2, 4}), 0) << "a mix matches no order";
    EXPECT_EQ(P006Order::flavourOfPours({}), 0);
    const Food wanted{3, 4};
    EXPECT_TRUE(P006Order::isRightFood(wanted, {3, 4}, true));
    EXPECT_FALSE(P006Order::isRightFood(wanted, {3, 4}, false)) << "not full";
    EXPECT_FALSE(P006Order::isRightFood(wanted, {2, 4}, true));
    EXPECT_FALSE(P006Order::isRightFood(wanted, {3, 1}, true));
    EXPECT_FALSE(P006Order::isRightFood(wanted, {3, 0}, true));
    // Two empty foods are equal, so comparing alone would accept them; a size or flavour of 0 must
    // be refused even when both sides have it.
    EXPECT_FALSE(P006Order::isRightFood({}, {}, true)) << "a card without its bucket";
    // Draws count from 0 and foods from 1, size first: draws 2 and 3 give size 3 and flavour 4.
    EXPECT_EQ(P006Order::fromDraws(2, 3), (Food{3, 4}));
    EXPECT_EQ(P006Order::fromDraws(0, 0), (Food{1, 1}));
}

}  // namespace
