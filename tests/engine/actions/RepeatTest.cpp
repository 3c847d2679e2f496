/*
 * Checks how rounds follow each other, both for a fixed count and without end, and what becomes of
 * the time left when a round ends inside a frame. The call-back made by count writes the current
 * frame number into the fixture's journal, so the journal shows how many rounds ended and when.
 * Single long frames make several rounds end at once.
 */
#include "engine/actions/Repeat.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

using namespace eng;

class RepeatTest : public ActionTestFixture {
protected:
    CallFunc* count() {
        return CallFunc::create([this] { journal.push_back(std::to_string(frame())); });
    }
};

TEST_F(RepeatTest, RepeatRunsItsRoundsBackToBack) {
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), count(), nullptr), 3));
    // A round is 15 frames, so rounds end in frames 15, 30 and 45, and 44 stops just short of the
    // last.
    stepFrames(44);
    EXPECT_EQ(journal, (std::vector<std::string>{"15", "30"}));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"15", "30", "45"}));
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-4f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, ALongFrameEndsEveryRoundItCovers) {
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), count(), nullptr), 4));
    // Two rounds use 0.5 s, and the 0.1 s left is 0.4 of the third: 20 + 4 = 24.
    stepFrames(1, 0.6f);  // two rounds and a bit
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_NEAR(node->getPositionX(), 24.f, 1e-3f);
    // Ten seconds would cover 40 rounds, but only the two still owed may run.
    stepFrames(1, 10.f);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_NEAR(node->getPositionX(), 40.f, 1e-4f);
}

TEST_F(RepeatTest, RepeatedInstantsRunOncePerRound) {
    node->runAction(Repeat::create(count(), 3));
    // All three rounds fall into frame 1, and the second frame must add nothing.
    stepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"1", "1", "1"}));
}

TEST_F(RepeatTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), count(), nullptr)));
    // Four rounds use 2 s and 0.25 s carries over. If it were dropped, the next quarter second
    // would not finish the fifth round.
    stepFrames(1, 2.25f);
    EXPECT_EQ(journal.size(), 4u);
    stepFrames(1, 0.25f);  // 2.5 s in all: the fifth round ends
    EXPECT_EQ(journal.size(), 5u);
    stepFrames(30);
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(RepeatTest, RepeatForeverKeepsItsRhythmAtSixtyFrames) {
    node->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0}), nullptr)));
    // Ten seconds are ten full trips out and back. Half a trip more leaves the node at 10; the
    // tolerance allows for rounding that builds up over the rounds.
    stepFrames(600);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-2f);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-2f);
}

TEST_F(RepeatTest, AZeroLengthRoundRunsOncePerFrame) {
    node->runAction(RepeatForever::create(Sequence::create(count(), nullptr)));
    // A round without length uses up no time, so carrying the rest of the frame onward would never
    // end. One round per frame is the limit, even in frames of a full second.
    stepFrames(3, 1.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(RepeatTest, BadArgumentsAreRefused) {
    EXPECT_EQ(Repeat::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

TEST_F(RepeatTest, ClonesAndReversesKeepTheRoundCount) {
    auto* repeat = Repeat::create(MoveBy::create(0.25f, {10, 0}), 2);
    EXPECT_FLOAT_EQ(repeat->clone()->getDuration(), 0.5f);
    // The reverse has to run two rounds as well; with one, the node would end at 10 and not at 0.
    node->runAction(Sequence::create(repeat, repeat->reverse(), nullptr));
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-4f);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4f);
}
