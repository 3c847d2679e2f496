/*
 * Runs actions on nodes of a live scene and checks how the set of running actions changes: lookup
 * by tag, stopping, finishing, restarting from inside a call-back, and the references held
 * meanwhile. Each test hands actions to a node with runAction and then moves time with stepFrames,
 * so the expected values follow from frame counts at 60 per second. Actions that are started again
 * after a stop or an end are retained by the test first and released at its end.
 */
#include "engine/actions/ActionManager.h"

#include <gtest/gtest.h>

#include "bench/engine_core/AllocationCounter.h"
#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

using namespace eng;

class ActionManagerTest : public ActionTestFixture {};

TEST_F(ActionManagerTest, TagsFindStopAndCountActions) {
    Action* move = node->runAction(MoveBy::create(1, {10, 0}));
    move->setTag(7);
    Action* turn = node->runAction(RotateBy::create(1, 90));
    turn->setTag(8);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getActionByTag(99), nullptr);

    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // The pool's reference keeps turn readable after the manager lets go of it; no frame has run
    // since it was created.
    node->stopAction(turn);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(turn->getTarget(), nullptr);

    node->runAction(MoveBy::create(1, {10, 0}));
    node->runAction(MoveBy::create(1, {10, 0}));
    // Stopped before their first frame, the two moves leave no trace. Left running, ten frames
    // would have carried the node to x = 3.33.
    node->stopAllActions();
    stepFrames(10);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(ActionManagerTest, FinishedActionsAreDroppedInTheirLastFrame) {
    node->runAction(DelayTime::create(0.5f));
    // Half a second is 30 frames, so the delay is still running after 29. Frame 30 both completes
    // and removes it, with no extra frame for the clean-up.
    stepFrames(29);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TheSameActionObjectRunsAgainFromItsBeginning) {
    Sequence* track =
        Sequence::create(MoveTo::create(0.5f, {100, 0}), MoveTo::create(0.5f, {100, 100}), nullptr);
    // stopAllActions drops the manager's reference, and the track is needed again after that.
    track->retain();
    node->runAction(track);
    // 45 frames are 0.75 s, halfway through the second step, with the node at (100, 50).
    stepFrames(45);
    node->stopAllActions();
    // MoveTo starts from wherever the node is, so the node has to go back to the origin for the
    // numbers below to hold.
    node->setPosition({0, 0});
    node->runAction(track);
    // 0.25 s into a fresh run is half of the first step: x = 50 and y still 0. A track that kept
    // its old step would move y instead.
    stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-3f);
    stepFrames(45);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    track->release();
}

TEST_F(ActionManagerTest, ARunningActionIsNotStartedTwice) {
    Action* move = node->runAction(MoveBy::create(1, {60, 0}));
    Node* other = Node::create();
    scene->addChild(other);
    // The second start is refused, and the move goes on for its first node alone at 60 units a
    // second, 1 per frame.
    other->runAction(move);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
    stepFrames(1);
    EXPECT_NEAR(node->getPositionX(), 1.f, 1e-4f);
}

TEST_F(ActionManagerTest, ActionsOnANodeOffStageWaitUntilItEnters) {
    Node* offStage = Node::create();
    offStage->runAction(MoveBy::create(0.5f, {30, 0}));
    // These ten frames must not count towards the move: once on stage it still needs its full 30.
    stepFrames(10);
    EXPECT_EQ(offStage->getPositionX(), 0.f);
    scene->addChild(offStage);
    stepFrames(30);
    EXPECT_EQ(offStage->getPositionX(), 30.f);
}

TEST_F(ActionManagerTest, ACallBackMayStopAndRestartItsOwnSequence) {
    int calls = 0;
    // The call-back captures this variable by reference, so it is declared before the sequence
    // exists and holds the finished sequence by the time the call-back runs.
    Sequence* loop = nullptr;
    loop = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                ++calls;
                                // Stopping comes first, because an action that is still running is
                                // not started a second time.
                                node->stopAllActions();
                                if (calls < 3) node->runAction(loop);
                            }),
                            MoveBy::create(1, {100, 0}), nullptr);
    loop->retain();
    node->runAction(loop);
    // A pass takes 6 frames to reach its call-back, so three passes fit easily. The third call
    // stops without restarting, which ends the chain.
    stepFrames(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getPositionX(), 0.f);  // the steps after the call-back never ran
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    loop->release();
}

TEST_F(ActionManagerTest, ActionsStartedByACallBackBeginInTheNextFrame) {
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                         node->runAction(MoveBy::create(0.5f, {30, 0}));
                                     }),
                                     nullptr));
    // Frame 30 ends the delay and runs the call-back. The new move gets no time in that frame, so
    // x is exactly 0 and the move needs the 30 frames that follow.
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), 0.f);
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), 30.f);
}

TEST_F(ActionManagerTest, RunningActionsKeepTheirTargetAlive) {
    Node* loose = Node::create();
    scene->addChild(loose);
    loose->runAction(MoveBy::create(1, {10, 0}));
    loose->retain();
    // Without cleanup the move stays registered, so the manager goes on holding the node although
    // the scene has let go of it.
    loose->removeFromParentAndCleanup(false);
    EXPECT_EQ(loose->getReferenceCount(), 3);  // ours, the pool's, the action manager's
    loose->stopAllActions();
    AutoreleasePool::current().clear();
    EXPECT_EQ(loose->getReferenceCount(), 1);
    loose->release();
}

// A held action run again on a node whose actions had all ended (a scroll's next pass) takes
// its target's bookkeeping from what the last run left: frames of play allocate nothing.
TEST_F(ActionManagerTest, RunningAHeldActionAgainAllocatesNothing) {
    Sequence* pass = Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create([] {}), nullptr);
    pass->retain();
    for (int turn = 0; turn < 3; ++turn) {
        const uint64_t before = allocationCount();
        node->runAction(pass);
        const uint64_t allocations = allocationCount() - before;
        // The first run may set up the node's bookkeeping, so only the later runs have to be free
        // of allocations.
        if (turn > 0) {
            EXPECT_EQ(allocations, 0u) << "turn " << turn;
        }
        // The pass ends after 15 of these 20 frames. The assertion matters for the next turn: a
        // pass still running would be refused, and the count would then measure nothing.
        stepFrames(20);
        ASSERT_EQ(node->numberOfRunningActions(), 0u);
    }
    pass->release();
}
