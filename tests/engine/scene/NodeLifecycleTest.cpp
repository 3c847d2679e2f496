/*
 * Checks what nodes are told, and what keeps running for them, as they join, leave and pause
 * within a running scene. Probe nodes record the order of lifecycle calls, tickers count timer
 * calls and updates, and draw probes record the order of a visit. Most tests start from
 * runScene(), because a node gets its enter and exit calls only under a scene that is running.
 */
#include <gtest/gtest.h>

#include "engine/actions/MoveActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine/scene/DirectorFixture.h"
#include "tests/engine/scene/LifecycleProbe.h"

using namespace eng;

namespace {

// Counts its own timer calls and per-frame updates.
class Ticker : public Node {
public:
    static Ticker* create() { return createAutoreleased<Ticker>(); }
    void onTick(float) { ++ticks; }
    // Called only after scheduleUpdate(), and counted apart from onTick so that the two kinds of
    // scheduling can be told apart.
    void update(float) override { ++updates; }
    int ticks = 0;
    int updates = 0;
};

// Draws into a journal so the drawing order can be read.
class DrawProbe : public Node {
public:
    static DrawProbe* create(int tag, std::vector<int>* order) {
        DrawProbe* probe = createAutoreleased<DrawProbe>();
        probe->setTag(tag);
        // The order list stays with the test and must live until the last visit.
        probe->m_order = order;
        return probe;
    }
    void draw(Renderer&, const AffineTransform&) override { m_order->push_back(getTag()); }

private:
    std::vector<int>* m_order = nullptr;
};

}  // namespace

class NodeLifecycleTest : public DirectorFixture {
protected:
    Journal journal;
};

TEST_F(NodeLifecycleTest, ParentEntersBeforeChildrenAndExitsAfterThem) {
    Scene* scene = runScene();
    ProbeNode* parent = ProbeNode::create("parent", &journal);
    // The parent is not on a stage yet, so adding the child writes nothing to the journal.
    parent->addChild(ProbeNode::create("child", &journal));

    scene->addChild(parent);
    // The whole subtree enters before any node gets its enterDone; each of the two passes goes
    // parent first.
    EXPECT_EQ(journal, (Journal{"parent.enter", "child.enter", "parent.enterDone", "child.enterDone"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());

    journal.clear();
    // Removal runs three passes over the subtree: exitStart, exit, then cleanup. The nodes can
    // still be read afterwards because the pool holds its reference from create().
    parent->removeFromParent();
    EXPECT_EQ(journal, (Journal{"parent.exitStart", "child.exitStart", "parent.exit", "child.exit",
                                "parent.cleanup", "child.cleanup"}));
    EXPECT_FALSE(parent->getChildren()[0]->isRunning());
}

TEST_F(NodeLifecycleTest, NodesOutsideARunningSceneGetNoLifecycleCalls) {
    Node* detached = Node::create();
    detached->addChild(ProbeNode::create("child", &journal));
    detached->removeAllChildren();
    // The child never entered, so it gets no exit calls, yet removal still cleans it up.
    EXPECT_EQ(journal, (Journal{"child.cleanup"}));
}

TEST_F(NodeLifecycleTest, RemovalWithoutCleanupKeepsActionsAndTimersForLater) {
    Scene* scene = runScene();
    Ticker* node = Ticker::create();
    scene->addChild(node);
    node->schedule(schedule_selector(Ticker::onTick));
    node->runAction(MoveBy::create(1.f, {60, 0}));
    stepFrames(10);
    EXPECT_EQ(node->ticks, 10);

    // The scene gives up its reference on removal, so the test needs its own to carry the node
    // across the frames it spends off the stage.
    node->retain();
    node->removeFromParentAndCleanup(false);
    stepFrames(10);
    EXPECT_EQ(node->ticks, 10);  // paused while off the stage
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    scene->addChild(node);
    node->release();
    stepFrames(10);
    EXPECT_EQ(node->ticks, 20);
    // Ten frames before the removal and ten after the return move it 20 points at one point per
    // frame; the ten frames in between add nothing.
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3f);

    node->removeFromParent();  // with cleanup
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(NodeLifecycleTest, PausingASubtreeFreezesExactlyItsTimersAndActions) {
    Scene* scene = runScene();
    Ticker* paused = Ticker::create();
    Ticker* pausedChild = Ticker::create();
    Ticker* sibling = Ticker::create();
    scene->addChild(paused);
    paused->addChild(pausedChild);
    scene->addChild(sibling);
    // Each node gets a timer, an update and an action, so a pause that misses one of them shows up
    // in the numbers.
    for (Ticker* t : {paused, pausedChild, sibling}) {
        t->schedule(schedule_selector(Ticker::onTick), 0.f);
        t->scheduleUpdate();
        t->runAction(MoveBy::create(1.f, {60, 0}));
    }
    stepFrames(5);
    paused->pauseSchedulerAndActions();
    // The child is paused by a call of its own, and it also has to be resumed by one: see the last
    // check.
    pausedChild->pauseSchedulerAndActions();
    stepFrames(20);
    EXPECT_EQ(paused->ticks, 5);
    EXPECT_EQ(paused->updates, 5);
    EXPECT_NEAR(paused->getPositionX(), 5.f, 1e-3f);
    EXPECT_EQ(pausedChild->ticks, 5);
    EXPECT_NEAR(pausedChild->getPositionX(), 5.f, 1e-3f);
    // The sibling runs through both stretches, 5 + 20 = 25 frames, while the paused nodes stay at
    // 5.
    EXPECT_EQ(sibling->ticks, 25);
    EXPECT_EQ(sibling->updates, 25);
    EXPECT_NEAR(sibling->getPositionX(), 25.f, 1e-3f);

    paused->resumeSchedulerAndActions();
    stepFrames(1);
    EXPECT_EQ(paused->ticks, 6);
    // Resuming the parent does not reach the child, which stays at 5.
    EXPECT_EQ(pausedChild->ticks, 5);
}

TEST_F(NodeLifecycleTest, VisitDrawsNegativeZBeforeTheNodeAndSkipsInvisibleSubtrees) {
    std::vector<int> order;
    DrawProbe* root = DrawProbe::create(0, &order);
    root->addChild(DrawProbe::create(1, &order), 1);
    root->addChild(DrawProbe::create(-1, &order), -1);
    // Tag and z-order differ here on purpose: tag 2 has z-order 0, so it must come before tag 1,
    // which has z-order 1.
    root->addChild(DrawProbe::create(2, &order), 0);
    DrawProbe* hidden = DrawProbe::create(9, &order);
    hidden->addChild(DrawProbe::create(10, &order));
    hidden->setVisible(false);
    // At z-order -5 this subtree would be drawn first of all. Its child, tag 10, is visible in
    // itself and is left out only because its parent is hidden.
    root->addChild(hidden, -5);

    alignas(16) unsigned char storage[16] = {};
    Renderer& renderer = *reinterpret_cast<Renderer*>(storage);  // the base nodes never touch it
    root->visit(renderer, AffineTransform::identity());
    // The child below zero comes first, then the root itself with tag 0, then the children at zero
    // and above.
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 2, 1}));
}

TEST_F(NodeLifecycleTest, AChildThatLeavesItsParentFromItsOwnExitIsRemovedOnce) {
    Scene* scene = runScene();
    class Leaver : public Node {
    public:
        void onExit() override {
            Node::onExit();
            removeFromParent();
        }
    };
    auto* leaver = new Leaver;
    scene->addChild(leaver);
    // Gives back the reference from new, so the scene holds the only one and a second removal
    // would release a node that is already gone.
    leaver->release();
    // The removal calls onExit(), which asks for the same removal again while the first is still
    // in progress. The inner request must not detach or release the node a second time.
    scene->removeChild(leaver);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
