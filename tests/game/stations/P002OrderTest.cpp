/*
 * Checks the juice order's rules without a station: how picture names are built from numbers and
 * numbers read back from node names, where the juice sits in each glass, and when a served glass
 * matches the wanted one. The functions are given plain values, so the tests depend on no shared
 * state.
 */
#include "game/stations/P002Order.h"

#include <gtest/gtest.h>

namespace {

using Food = P002Order::Food;

TEST(P002OrderTest, PicturesNumbersAndTheJuiceInEachGlass) {
    EXPECT_EQ(P002Order::glassPicture(2), "food/juice/glass/glass002.png");
    EXPECT_EQ(P002Order::juicePicture("food/juice/glass/glass002.png", 3),
              "food/juice/glass/glass002_03.png");
    // The number is inserted before ".png"; a name without that ending gives an empty string
    // instead of a wrong path.
    EXPECT_EQ(P002Order::juicePicture("food/juice/glass/glass002", 3), "");
    // The second argument is the length of the prefix: "juicerButton" has 12 letters, leaving
    // "002", which is 2. Missing or malformed digits give 0.
    EXPECT_EQ(P002Order::numberAfter("juicerButton002", 12), 2);
    EXPECT_EQ(P002Order::numberAfter("fruit006", 5), 6);
    EXPECT_EQ(P002Order::numberAfter("fruit", 5), 0);
    EXPECT_EQ(P002Order::numberAfter("fruit00x", 5), 0);
    const struct {
        int size;
        eng::Vec2 anchor, position;
        float startScaleX;
    } cases[] = {
        {1, {0.5466667f, 0.3442623f}, {41.5f, 44.5f}, 0.1f},
        {2, {0.5802469f, 0.31111112f}, {48.f, 45.f}, 0.7f},
        {3, {0.54320985f, 0.093959734f}, {43.f, 20.f}, 0.7f},
    };
    for (const auto& c : cases) {
        const P002Order::JuiceLayout layout = P002Order::juiceLayoutFor(P002Order::glassPicture(c.size));
        EXPECT_EQ(layout.anchor, c.anchor) << c.size;
        EXPECT_EQ(layout.position, c.position) << c.size;
        EXPECT_FLOAT_EQ(layout.startScaleX, c.startScaleX) << c.size;
    }
}

TEST(P002OrderTest, TheGlassItsJuiceAndItsIceMustAllMatch) {
    // Draws count from 0 while pictures count from 1, so 1 becomes glass002 and 4 becomes _05; for
    // ice, 0 means yes and 1 means no.
    const Food wanted = P002Order::fromDraws(1, 4, 0);  // a medium glass of fruit 5 with ice
    EXPECT_EQ(wanted, (Food{"food/juice/glass/glass002.png", "food/juice/glass/glass002_05.png", true}));
    EXPECT_TRUE(P002Order::isRightFood(wanted, wanted));
    EXPECT_FALSE(P002Order::isRightFood(wanted, {wanted.glass, wanted.juice, false})) << "no ice";
    EXPECT_FALSE(P002Order::isRightFood(wanted, P002Order::fromDraws(1, 3, 0))) << "another fruit";
    EXPECT_FALSE(P002Order::isRightFood(wanted, P002Order::fromDraws(2, 4, 0))) << "another glass";
    // Equality alone is not enough: two identical glasses without juice are still refused.
    EXPECT_FALSE(P002Order::isRightFood({wanted.glass, "", true}, {wanted.glass, "", true}))
        << "an empty glass";
    EXPECT_FALSE(P002Order::fromDraws(0, 0, 1).ice);
    EXPECT_EQ(P002Order::learnOrder(),
              (Food{"food/juice/glass/glass003.png", "food/juice/glass/glass003_01.png", true}));
}

}  // namespace
