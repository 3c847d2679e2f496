/*
 * Checks parts that run side by side on one node. Each part keeps its own duration and the group
 * lasts as long as its longest part, which the frame counts around each end show. Easing and
 * reversing are applied to the group as a whole.
 */
#include "engine/actions/Spawn.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

using namespace eng;

class SpawnTest : public ActionTestFixture {};

TEST_F(SpawnTest, PartsRunTogetherAndEachEndsOnItsOwnTime) {
    int calls = 0;
    node->runAction(Spawn::create(MoveBy::create(0.5f, {30, 0}), RotateBy::create(1, 60),
                                  CallFunc::create([&] { ++calls; }), nullptr));
    stepFrames(1);
    EXPECT_EQ(calls, 1);
    // At frame 30 the half-second move is complete, while the one-second turn is halfway, at 30 of
    // 60 degrees.
    stepFrames(29);
    EXPECT_EQ(node->getPositionX(), 30.f);
    EXPECT_NEAR(node->getRotation(), 30.f, 1e-3f);
    // Frame 59 is one short of the longest part, so the group is still running.
    stepFrames(29);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getRotation(), 60.f);
    EXPECT_EQ(node->getPositionX(), 30.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpawnTest, AnEasedSpawnPassesTheOvershootToItsFullLengthParts) {
    node->runAction(EaseBackOut::create(
        Spawn::create(MoveTo::create(1, {100, 0}), ScaleTo::create(1, 2), FadeTo::create(1, 0), nullptr)));
    stepFrames(42);  // back-out peaks near 0.7
    EXPECT_GT(node->getPositionX(), 100.f);
    EXPECT_GT(node->getScale(), 2.f);
    // Reaches frame 60, where the overshoot must be gone and the values must equal their targets
    // exactly.
    stepFrames(18);
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(node->getScale(), 2.f);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(SpawnTest, ReverseUndoesShortPartsAtTheEnd) {
    auto* spawn = Spawn::create(MoveBy::create(0.5f, {30, 0}), RotateBy::create(1, 60), nullptr);
    node->runAction(Sequence::create(spawn, spawn->reverse(), nullptr));
    // Half a second into the reverse, the turn is half undone, from 60 to 30.
    stepFrames(90);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-4f);  // the move back waits for the last half second
    EXPECT_NEAR(node->getRotation(), 30.f, 1e-3f);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4f);
    EXPECT_NEAR(node->getRotation(), 0.f, 1e-4f);
}
