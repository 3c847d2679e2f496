/*
 * Runs custom actions on nodes, mostly in a live scene, and checks what they leave behind: removed
 * nodes, visibility, z-order, enabled state, user tags, stopped sounds and random delays. Time
 * moves only when a test steps frames through the fixture's touch driver, so a test can look just
 * before and just after an action is due. The random cases call randomize() with a fixed number
 * before drawing, which keeps the runs repeatable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "engine/actions/Actions.h"
#include "framework/node/TQActions.h"
#include "framework/node/TQSprite.h"
#include "tests/framework/node/support/NodeFixture.h"
#include "tests/framework/node/support/RecordedAudio.h"

namespace {

class TQActionsTest : public yumbly::test::NodeFixture {
protected:
    TQSprite* sprite() { return place(TQSprite::create(picture("a.png")), {100, 100}); }
};

TEST_F(TQActionsTest, RemoveEndsItsSequenceWhenTheStepsBeforeItAreDone) {
    TQSprite* node = sprite();
    // Removal drops the scene's hold on the node, and the test still reads it afterwards; the
    // release() at the end balances this.
    node->retain();
    bool after = false;
    node->runAction(eng::Sequence::create({eng::DelayTime::create(0.2f), TQActionRemove::create(),
                                           eng::CallFunc::create([&after] { after = true; })}));
    // After 0.15 s the 0.2 s delay is still running; the next 0.1 s brings the total to 0.25 s,
    // past the moment of removal.
    touches.stepSeconds(0.15f);
    EXPECT_EQ(node->getParent(), scene());
    touches.stepSeconds(0.1f);
    EXPECT_EQ(node->getParent(), nullptr);
    // Two more frames give the last step of the sequence a chance to run, which it must not take.
    touches.stepFrames(2);
    EXPECT_FALSE(after) << "nothing runs on a removed node";
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

TEST_F(TQActionsTest, RemoveCanBeRepeated) {
    eng::Node* holder = place(eng::Node::create(), {});
    TQActionRemove* prototype = TQActionRemove::create();
    // The prototype itself is never run: each child gets its own clone, and both must be gone
    // after a single frame.
    for (int i = 0; i < 2; ++i) {
        eng::Node* child = eng::Node::create();
        holder->addChild(child);
        child->runAction(prototype->clone());
    }
    touches.stepFrames(1);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(TQActionsTest, InstantActionsTakeEffectWhenReached) {
    struct Case {
        const char* name;
        std::function<eng::FiniteTimeAction*(TQSprite* self, TQSprite* other)> make;
        std::function<bool(TQSprite* self, TQSprite* other)> done;
    } cases[] = {
        {"show another node", [](TQSprite*, TQSprite* o) { return TQActionShow::create(o); },
         [](TQSprite*, TQSprite* o) { return o->isVisible(); }},
        {"hide another node", [](TQSprite*, TQSprite* o) { return TQActionHide::create(o); },
         [](TQSprite* s, TQSprite* o) { return !o->isVisible() && s->isVisible(); }},
        {"z-order", [](TQSprite*, TQSprite*) { return TQActionSetZOrder::create(5); },
         [](TQSprite* s, TQSprite*) { return s->getZOrder() == 5; }},
        {"disable recursively", [](TQSprite*, TQSprite*) { return TQActionSetEnabled::create(false, true); },
         [](TQSprite* s, TQSprite*) {
             return !s->isEnabled() && !static_cast<TQSprite*>(s->getChildren()[0])->isEnabled();
         }},
        {"user tag", [](TQSprite*, TQSprite*) { return TQActionSetUserTag::create(2.5f); },
         [](TQSprite* s, TQSprite*) { return s->getUserTag() == 2.5f; }},
    };
    // Each action waits behind a 0.1 s delay, so its condition must be false right after
    // runAction() and true once the delay has passed. An action that took effect on creation would
    // fail the first check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* self = sprite();
        // The recursive case looks at this child; being the only one and a TQSprite, it makes the
        // cast in that check valid.
        self->addChild(TQSprite::create(picture("a.png")));
        TQSprite* other = sprite();
        // Only the "show" case starts with the other node hidden, because every condition has to
        // be false at the beginning.
        other->setVisible(!std::string(c.name).starts_with("show"));
        self->runAction(eng::Sequence::create({eng::DelayTime::create(0.1f), c.make(self, other)}));
        EXPECT_FALSE(c.done(self, other));
        touches.stepSeconds(0.1f);
        EXPECT_TRUE(c.done(self, other));
        self->removeFromParent();
        other->removeFromParent();
    }
    // Without a node to show, create() returns null, so the result must not be put into a sequence
    // unchecked.
    EXPECT_EQ(TQActionShow::create(nullptr), nullptr);
}

TEST_F(TQActionsTest, StopEffectStopsThatSound) {
    yumbly::test::RecordedAudio audio;
    TQUtils::addEffect("loop", "sound/button.mp3");
    unsigned id = TQUtils::playEffect("loop", true);
    // The action carries the id that playEffect() returned, not the name of the sound, so it stops
    // that one playback. The recorder must list exactly one stop with this id.
    sprite()->runAction(TQActionStopEffect::create(id));
    touches.stepFrames(1);
    EXPECT_EQ(audio.count("stopEffect " + std::to_string(id)), 1u);
}

TEST_F(TQActionsTest, ARandomDelayLiesInItsRangeAndIsDrawnAgainAtEveryStart) {
    struct Case {
        const char* name;
        float min, max;
        bool varies;
    } cases[] = {
        {"3 to 5", 3.f, 5.f, true},
        {"empty range", 5.f, 5.f, false},
        {"reversed range", 5.f, 3.f, false},
    };
    TQUtils::randomize(7);
    TQSprite* node = sprite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQActionDelayTimeRandom* delay = TQActionDelayTimeRandom::create(c.min, c.max);
        std::set<float> drawn;
        for (int i = 0; i < 20; ++i) {
            // Starting the action draws the delay, so it is started and stopped by hand 20 times
            // without waiting for any of them to elapse.
            delay->startWithTarget(node);
            float d = delay->getDuration();
            EXPECT_GE(d, c.min);
            // The upper end is exclusive. For the empty and the reversed range the limit becomes 5
            // + 0.0001, since max is not above min, so the delay has to be min itself.
            EXPECT_LT(d, std::max(c.min + 1e-4f, c.max));
            drawn.insert(d);
            delay->stop();
        }
        // Of 20 draws from 3 to 5 more than 10 must differ; the other two ranges must not reach
        // that number.
        EXPECT_EQ(drawn.size() > 10, c.varies);
    }
}

TEST_F(TQActionsTest, ARandomDelayInsideRepeatForeverWaitsDifferentlyEachRound) {
    TQUtils::randomize(11);
    TQSprite* node = sprite();
    auto* delay = TQActionDelayTimeRandom::create(3.f, 5.f);
    node->runAction(eng::RepeatForever::create(delay));
    std::set<float> rounds;
    // A round lasts from 3 to under 5 seconds, so looking once a second cannot miss one, and 60
    // seconds hold at least about 12 rounds. The bound of 10 below leaves some room.
    for (int second = 0; second < 60; ++second) {
        touches.stepSeconds(1.f);
        rounds.insert(delay->getDuration());
    }
    EXPECT_GE(rounds.size(), 10u);
    for (float d : rounds) {
        EXPECT_GE(d, 3.f);
        EXPECT_LT(d, 5.f);
    }
}

}  // namespace
