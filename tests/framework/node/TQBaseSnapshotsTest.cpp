/*
 * Checks how nodes save and restore position, scale, rotation, z-order and enabled state, how the
 * ready-made move-in, move-out and delayed-remove actions end, how a node's kind is looked up, and
 * what a property copy carries over. The tests change a node, step simulated frames where time
 * matters, and read the values back. Frames run at 60 a second, so 9 frames stand for 0.15 s.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Sprite.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSprite.h"
#include "tests/framework/node/support/EventRecorder.h"
#include "tests/framework/node/support/NodeFixture.h"

namespace {

using eng::Vec2;

class TQBaseSnapshotsTest : public yumbly::test::NodeFixture {
protected:
    TQSprite* sprite() { return place(TQSprite::create(picture("box.png")), {100, 100}); }
};

TEST_F(TQBaseSnapshotsTest, RestoresJumpWithoutDurationAndAnimateLinearlyWithOne) {
    // Holds one kind of snapshot as a set of functions, so a single loop can drive all three. Each
    // read returns one float: position is judged by x alone and scale by y alone.
    struct Case {
        const char* name;
        std::function<void(TQSprite*)> save, change;
        std::function<void(TQSprite*, float)> restore;
        std::function<float(TQSprite*)> read;
        float saved, changed;
    };
    const Case cases[] = {
        {"position", [](TQSprite* s) { s->saveCurrentPosition(); }, [](TQSprite* s) { s->setPositionX(400); },
         [](TQSprite* s, float d) { s->restoreSavedPosition(d); },
         [](TQSprite* s) { return s->getPositionX(); }, 100.f, 400.f},
        {"scale", [](TQSprite* s) { s->saveCurrentScale(); }, [](TQSprite* s) { s->setScale(3.f); },
         [](TQSprite* s, float d) { s->restoreSavedScale(d); }, [](TQSprite* s) { return s->getScaleY(); },
         1.f, 3.f},
        {"rotation", [](TQSprite* s) { s->saveCurrentRotate(); }, [](TQSprite* s) { s->setRotation(40.f); },
         [](TQSprite* s, float d) { s->restoreSavedRotate(d); }, [](TQSprite* s) { return s->getRotation(); },
         0.f, 40.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* node = sprite();
        c.save(node);
        c.change(node);
        c.restore(node, 0.f);
        EXPECT_FLOAT_EQ(c.read(node), c.saved) << "jumps back";

        // The value is changed again but not saved again, so the first restore must have left the
        // snapshot intact for this one.
        c.change(node);
        c.restore(node, 0.3f);
        EXPECT_FLOAT_EQ(c.read(node), c.changed) << "nothing before the first frame";
        // The 0.3 s restore takes 18 frames. After 9 of them the position is (100 + 400) / 2 =
        // 250, the scale 2 and the rotation 20; the tolerance absorbs rounding from the summed
        // frame times.
        touches.stepFrames(9);
        EXPECT_NEAR(c.read(node), (c.saved + c.changed) / 2.f, 0.01f) << "halfway after 0.15 s";
        touches.stepFrames(9);
        EXPECT_FLOAT_EQ(c.read(node), c.saved);
    }
}

TEST_F(TQBaseSnapshotsTest, ZOrderAndEnabledRestoreAtOnceAndCanCoverChildren) {
    TQLayer* layer = place(TQLayer::create(), {});
    TQSprite* child = TQSprite::create(picture("box.png"));
    layer->addChild2(child);
    layer->saveCurrentZOrder();
    layer->setZOrder(7);
    layer->restoreSavedZOrder();
    EXPECT_EQ(layer->getZOrder(), 0);

    // The true makes the save reach the children too; without the child's own saved state the last
    // restore would have nothing to give back to it.
    layer->saveCurrentEnabled(true);
    layer->setEnabled(false, true);
    EXPECT_FALSE(child->isEnabled());
    // This restores the layer alone. The snapshot has to outlast it, because the recursive restore
    // below reads it once more.
    layer->restoreSavedEnabled(false);
    EXPECT_TRUE(layer->isEnabled());
    EXPECT_FALSE(child->isEnabled()) << "not recursive";
    layer->restoreSavedEnabled(true);
    EXPECT_TRUE(child->isEnabled());
}

TEST_F(TQBaseSnapshotsTest, MoveInAndOutEndWhereTheNodeWas) {
    TQSprite* node = sprite();
    // The offset is added to the node's own position to get the starting point: (100, 100) + (0,
    // 300) = (100, 400). The node waits there unseen until the delay has run out.
    node->runActionMoveIn(0.5f, {0, 300}, 0.25f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), (Vec2{100, 400}));
    touches.stepSeconds(0.25f);
    // One more frame is stepped past the delay, so that the step which follows it has run before
    // visibility is read.
    touches.stepFrames(1);
    EXPECT_TRUE(node->isVisible()) << "shown after the delay";
    touches.stepSeconds(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));

    // For a move out the offset leads away from the node's place. Once hidden, the node is put
    // back at (100, 100), so showing it later needs no repositioning.
    node->runActionMoveOut(0.5f, {0, 300}, 0.f);
    touches.stepSeconds(0.5f);
    touches.stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), (Vec2{100, 100})) << "back in place, hidden";
}

TEST_F(TQBaseSnapshotsTest, DelayRemoveTakesTheNodeOutAfterTheDelay) {
    TQSprite* node = sprite();
    // The extra reference keeps the node alive after its parent lets go, so the checks below can
    // still read it; the release at the end balances it.
    node->retain();
    node->runActionDelayRemove(0.5f);
    // 0.45 s falls just short of the 0.5 s delay, and the next 0.1 s brings the total to 0.55 s,
    // just past it.
    touches.stepSeconds(0.45f);
    EXPECT_NE(node->getParent(), nullptr);
    touches.stepSeconds(0.1f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

TEST_F(TQBaseSnapshotsTest, TheInstanceTypeTellsSpritesFromLayers) {
    eng::Sprite* plain = eng::Sprite::create(picture("box.png"));
    // Type 1 stands for sprites, buttons included, and 2 for layers. A plain engine node and null
    // both give -1 and convert to null, so callers may pass any node pointer without checking it
    // first.
    struct Case {
        const char* name;
        eng::Node* node;
        int type;
        bool converts;
    } cases[] = {
        {"sprite", TQSprite::create(), 1, true},
        {"button, a sprite", TQButton::create(), 1, true},
        {"layer", TQLayer::create(), 2, true},
        {"plain sprite", plain, -1, false},
        {"null", nullptr, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TQBase::nodeTQInstanceType(c.node), c.type);
        TQBase* base = TQBase::convertToTQBase(c.node);
        EXPECT_EQ(base != nullptr, c.converts);
        if (base) {
            EXPECT_EQ(base->nodeInstance(), c.node);
            EXPECT_EQ(base->getTQInstanceType(), c.type);
        }
    }
}

TEST_F(TQBaseSnapshotsTest, CopiedPropertiesTakeTheHandlersOnlyWithEvents) {
    yumbly::test::EventRecorder recorder;
    TQSprite* source = sprite();
    recorder.watch(source);
    source->clickAble = true;
    source->touchPriority = -5;
    source->setScale(2.f);
    source->setRotation(30.f);
    source->setUserTag(4.5f);
    source->setRelativeMove(true);
    source->toggleSelectAble = true;
    source->setSelectedSpriteSuffix("_s", "", false);
    // Looks, position, tag and selection settings are copied either way. Without events the copy
    // keeps clickAble false and priority 0, although the source has true and -5.
    for (bool withEvents : {false, true}) {
        SCOPED_TRACE(withEvents ? "with events" : "without events");
        TQSprite* copy = TQSprite::create(picture("box.png"));
        TQBase::copyProperties(source, copy, withEvents);
        EXPECT_FLOAT_EQ(copy->getScale(), 2.f);
        EXPECT_FLOAT_EQ(copy->getRotation(), 30.f);
        EXPECT_EQ(copy->getPosition(), source->getPosition());
        EXPECT_FLOAT_EQ(copy->getUserTag(), 4.5f);
        EXPECT_TRUE(copy->isRelativeMove());
        EXPECT_TRUE(copy->toggleSelectAble);
        EXPECT_EQ(copy->getSelectedSpriteSuffix(), "_s");
        EXPECT_EQ(copy->clickAble, withEvents);
        EXPECT_EQ(copy->touchPriority, withEvents ? -5 : 0);
        // Placing the copy overwrites its position, so this has to come after the comparison with
        // the source. It also takes the tap 600 units in x away from the source, which is
        // clickable and reports to the same recorder.
        place(copy, {700, 400});
        recorder.events.clear();
        touches.tap({700, 400});
        EXPECT_EQ(recorder.has("click"), withEvents);
        copy->removeFromParent();
    }
}

}  // namespace
