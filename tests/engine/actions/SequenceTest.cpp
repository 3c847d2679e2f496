/*
 * Checks the order and timing of steps that run one after another, with steps of no length, steps
 * that stop or remove their own target, long frames and an ease that overshoots. The steps made by
 * mark log their name and frame in the fixture's journal. Read together with the node's position,
 * the journal shows which steps ran, in what order and in which frame.
 */
#include "engine/actions/Sequence.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

using namespace eng;

class SequenceTest : public ActionTestFixture {
protected:
    // A call-back step that writes "name@frame" into the journal.
    CallFunc* mark(const std::string& name) {
        // The name is captured by value: the argument is often a temporary that is gone long
        // before the call-back runs.
        return CallFunc::create([this, name] { journal.push_back(name + "@" + std::to_string(frame())); });
    }
};

TEST_F(SequenceTest, StepsFollowEachOtherAndInstantStepsRunWithTheStepBefore) {
    node->runAction(Sequence::create(MoveBy::create(0.5f, {30, 0}), mark("a"), MoveBy::create(0.5f, {0, 30}),
                                     mark("b"), nullptr));
    // Frame 30 ends the first move and runs "a" at once, not in frame 31. The second move has had
    // no time yet, so y is exactly 0.
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"a@30"}));
    stepFrames(15);
    EXPECT_NEAR(node->getPositionY(), 15.f, 1e-3f);
    stepFrames(15);
    EXPECT_EQ(node->getPosition(), Vec2(30, 30));
    EXPECT_EQ(journal, (std::vector<std::string>{"a@30", "b@60"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, ZeroLengthStepsTakeEffectInTheFirstFrame) {
    node->runAction(Sequence::create(Place::create({5, 5}), MoveTo::create(0, {7, 7}), mark("a"),
                                     DelayTime::create(1), nullptr));
    // The first three steps all run in frame 1 and in order, so the move to (7, 7) overrides the
    // placement at (5, 5).
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(7, 7));
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1"}));
}

TEST_F(SequenceTest, AStepThatRemovesTheTargetEndsTheSequence) {
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), mark("after"), nullptr));
    // 0.1 s is 6 frames, so after 5 the node is still in the scene. The removal in the sixth also
    // stops the node's actions, and "after" must not run then or later.
    stepFrames(5);
    EXPECT_EQ(node->getParent(), scene);
    stepFrames(1);
    EXPECT_EQ(node->getParent(), nullptr);
    stepFrames(10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, AStepThatStopsTheTargetsActionsEndsTheSequence) {
    // All three steps are instant and would share frame 1, so the sequence has to notice the stop
    // between two steps of the same frame.
    node->runAction(Sequence::create(mark("first"), CallFunc::create([this] { node->stopAllActions(); }),
                                     mark("never"), nullptr));
    stepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@1"}));
}

TEST_F(SequenceTest, ALongFrameRunsEveryPassedStepInOrder) {
    node->runAction(Sequence::create(MoveBy::create(0.2f, {10, 0}), mark("a"), MoveBy::create(0.2f, {0, 10}),
                                     mark("b"), DelayTime::create(5), mark("c"), nullptr));
    // The moves take 0.4 s and the other 0.6 s goes into the delay, so "c" is not reached. Each
    // move is brought to its full end before the next begins.
    stepFrames(1, 1.f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@1"}));
}

TEST_F(SequenceTest, CreateFormsAgreeAndRefuseEmptyLists) {
    auto* a = DelayTime::create(0.25f);
    auto* b = DelayTime::create(0.5f);
    EXPECT_FLOAT_EQ(Sequence::create(a, b, nullptr)->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(Sequence::create({a, b})->getDuration(), 0.75f);
    // The same step may be listed twice and counts twice: 0.25 + 0.5 + 0.25 = 1.
    EXPECT_FLOAT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{a, b, a})->getDuration(), 1.f);
    EXPECT_FLOAT_EQ(Sequence::create(a, nullptr, b)->getDuration(), 0.25f);  // the list ends at the null
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // In a braced list a null refuses the whole sequence, unlike the argument form above, where it
    // marks the end.
    EXPECT_EQ(Sequence::create({a, nullptr}), nullptr);
}

TEST_F(SequenceTest, ReverseRunsTheReversedStepsBackwards) {
    auto* there = Sequence::create(MoveBy::create(0.5f, {30, 0}), RotateBy::create(0.5f, 90), nullptr);
    node->runAction(Sequence::create(there, there->reverse(), nullptr));
    // The first 60 frames go forward. The next 30 undo the turn, the last step taken, while x
    // still waits at 30.
    stepFrames(90);
    EXPECT_NEAR(node->getRotation(), 0.f, 1e-4f);  // the turn is undone first
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-4f);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4f);
    // One step without a reverse leaves the whole sequence without one.
    EXPECT_EQ(Sequence::create(MoveTo::create(1, {0, 0}), nullptr)->reverse(), nullptr);
}

TEST_F(SequenceTest, AnOvershootingEaseReachesTheLastStep) {
    node->runAction(EaseBackOut::create(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, {100, 0}), nullptr)));
    // The peak lies somewhere before the end, so the highest x of all frames is kept.
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        stepFrames(1);
        highest = std::max(highest, node->getPositionX());
    }
    // Progress above 1 has to reach the running last step unclamped, or x would never pass 100.
    // The final frame must still land on 100 exactly.
    EXPECT_GT(highest, 100.f);
    EXPECT_EQ(node->getPositionX(), 100.f);
}
