/*
 * Checks the actions that take no time: showing, hiding, placing, removing and calling back. The
 * tests start them with runAction and step one frame before reading the result, because the effect
 * comes with the frame and not with the start. Listener records, in order, what the call-backs
 * bound to an object and a method pass to it. Reference counts show how long those call-backs hold
 * on to it.
 */
#include "engine/actions/InstantActions.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

using namespace eng;

namespace {

// It is a Ref because call-backs retain their target. The tests make it with new, so they own one
// reference and must release it.
class Listener : public Ref {
public:
    Listener() = default;
    void plain() { calls.push_back("plain"); }
    void withNode(Node* n) { calls.push_back(n ? n->getName() : "null"); }
    // The data pointer is cast without a check: whoever creates the call-back must pass the
    // address of a std::string.
    void withData(Node* n, void* data) {
        calls.push_back(n->getName() + ":" + *static_cast<std::string*>(data));
    }
    std::vector<std::string> calls;
};

}  // namespace

class InstantActionsTest : public ActionTestFixture {};

TEST_F(InstantActionsTest, VisibilityAndPlacementTakeEffectInTheFirstFrame) {
    struct Case {
        const char* name;
        // A factory, so that each row makes its action only when it is run. The casts in the table
        // give every lambda this exact return type, without which it would not convert to the
        // function pointer.
        FiniteTimeAction* (*make)();
        bool visibleBefore;
        bool visibleAfter;
    };
    const Case cases[] = {
        {"Show", [] { return static_cast<FiniteTimeAction*>(Show::create()); }, false, true},
        {"Hide", [] { return static_cast<FiniteTimeAction*>(Hide::create()); }, true, false},
        {"ToggleVisibility on", [] { return static_cast<FiniteTimeAction*>(ToggleVisibility::create()); },
         false, true},
        {"ToggleVisibility off", [] { return static_cast<FiniteTimeAction*>(ToggleVisibility::create()); },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, since the row before may have left the node in either state. The
        // toggle needs both starts to show that it flips and does not just set.
        node->setVisible(c.visibleBefore);
        node->runAction(c.make());
        EXPECT_EQ(node->isVisible(), c.visibleBefore);  // nothing happens before the frame
        stepFrames(1);
        EXPECT_EQ(node->isVisible(), c.visibleAfter);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
    node->runAction(Place::create({12, 34}));
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(12, 34));
    EXPECT_STREQ(Show::create()->reverse()->getName(), "Hide");
    EXPECT_STREQ(Hide::create()->reverse()->getName(), "Show");
}

TEST_F(InstantActionsTest, RemoveSelfCleansUpUnlessToldNotTo) {
    Node* kept = Node::create();
    scene->addChild(kept);
    kept->retain();
    // RemoveSelf ends in the first frame and leaves the delay unfinished, so the sequence is still
    // there to be counted after the node has left the scene.
    kept->runAction(Sequence::create(RemoveSelf::create(false), DelayTime::create(1), nullptr));
    stepFrames(1);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->numberOfRunningActions(), 1u);  // kept, paused while off stage
    // By now kept has no parent. The sequence that survived the removal is ended before the test
    // gives back its reference.
    kept->removeFromParent();
    kept->stopAllActions();
    kept->release();

    // By default the removal also stops the node's actions, so the delay is dropped in the same
    // frame. The fixture's reference keeps the node readable.
    node->runAction(Sequence::create(RemoveSelf::create(), DelayTime::create(1), nullptr));
    stepFrames(1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(InstantActionsTest, CallBacksReachTheirTargetWithNodeAndData) {
    auto* listener = new Listener;
    // Handed to the call-back by address and read during the frame below, so it has to outlive
    // that step.
    std::string data = "payload";
    node->setName("hero");
    Node* lambdaNode = nullptr;
    node->runAction(
        Sequence::create(CallFunc::create(listener, callfunc_selector(Listener::plain)),
                         CallFuncN::create(listener, callfuncN_selector(Listener::withNode)),
                         CallFuncND::create(listener, callfuncND_selector(Listener::withData), &data),
                         CallFuncN::create([&](Node* n) { lambdaNode = n; }), nullptr));
    // One reference is the test's and three belong to the call-backs with a listener; the lambda
    // call-back holds none.
    EXPECT_EQ(listener->getReferenceCount(), 4);  // held by each call-back
    stepFrames(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"plain", "hero", "hero:payload"}));
    EXPECT_EQ(lambdaNode, node);
    // The sequence ended in that frame. Clearing the pool gives up the last references to the
    // call-backs, and they release the listener as they go.
    AutoreleasePool::current().clear();
    EXPECT_EQ(listener->getReferenceCount(), 1);
    listener->release();
}

TEST_F(InstantActionsTest, ClonedCallBacksCallTheSameTarget) {
    auto* listener = new Listener;
    auto* original = CallFuncN::create(listener, callfuncN_selector(Listener::withNode));
    node->setName("n");
    // Only the clone runs. Both rounds are instant, so they fall into one frame and the listener
    // hears the node's name twice.
    node->runAction(Repeat::create(original->clone(), 2));
    stepFrames(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"n", "n"}));
    // A call-back with nothing to call is refused at creation, whether the target is null or the
    // function is empty.
    EXPECT_EQ(CallFunc::create(nullptr, callfunc_selector(Listener::plain)), nullptr);
    EXPECT_EQ(CallFunc::create(std::function<void()>()), nullptr);
    original = nullptr;
    AutoreleasePool::current().clear();
    listener->release();
}
