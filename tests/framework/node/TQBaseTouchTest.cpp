/*
 * Drives nodes with simulated fingers and checks which events they raise, where they move and how
 * they look. Touches go down, move and lift through the fixture, the nodes' handlers write event
 * names into a shared recorder, and the tests compare that list with the expected order. Click
 * timing follows the engine clock, which the tests advance by hand. The touch that is moving a
 * node and the selected node are static state shared by all nodes, so several tests check that
 * these are freed again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSprite.h"
#include "tests/framework/node/support/EventRecorder.h"
#include "tests/framework/node/support/NodeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Vec2;
using Events = std::vector<std::string>;

// A 100 x 100 picture centred on (500, 400): it covers (450, 350) to (550, 450).
constexpr Vec2 kCentre{500, 400};

class TQBaseTouchTest : public yumbly::test::NodeFixture {
protected:
    // Makes a watched 100 x 100 sprite. The touch flags are set before place() adds it to the
    // scene, so they already hold when the node enters.
    TQSprite* sprite(bool clickAble, bool moveAble, const Vec2& at = kCentre) {
        TQSprite* node = TQSprite::create(picture("box.png", 100, 100));
        recorder.watch(node);
        node->clickAble = clickAble;
        node->moveAble = moveAble;
        return place(node, at);
    }

    yumbly::test::EventRecorder recorder;
};

// The limit applies to each axis, and only the distance at release counts: a finger that strayed
// 40 units still clicks if it lifts at (510, 405), 10 and 5 away. Exactly 15 is already too far.
TEST_F(TQBaseTouchTest, ClickToleranceIsUnder15UnitsAtRelease) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // moves after coming down on the centre
        bool clicks;
    } cases[] = {
        {"drifts 14 in x", {{514, 400}}, true},
        {"drifts 15 in x", {{515, 400}}, false},
        {"drifts 15 in y", {{500, 385}}, false},
        {"drifts 40 and comes back within 15", {{540, 400}, {510, 405}}, true},
        {"comes back near but not within 15", {{540, 400}, {516, 400}}, false},
    };
    TQSprite* node = sprite(true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.events.clear();
        touches.down(kCentre);
        for (const Vec2& to : c.path) touches.move(to);
        touches.up();
        eng::Clock::advanceMillis(1000);  // no double clicks between cases
        EXPECT_EQ(recorder.has("click"), c.clicks);
        // Whether or not it clicked, a touch ends with touchEnded, and a click is raised before
        // it.
        EXPECT_EQ(recorder.events.back(), "touchEnded");
    }
    EXPECT_FALSE(node->isTouching());
}

// The limit is inclusive: 250 ms still pairs the taps and 251 ms does not. The second tap of a
// pair raises dblClick in place of a click, not in addition to it.
TEST_F(TQBaseTouchTest, TwoClicksWithin250MillisecondsMakeADoubleClick) {
    struct Case {
        const char* name;
        int64_t gapMillis;
        bool withDoubleClickHandler;
        Events clicks;
    } cases[] = {
        {"250 ms apart", 250, true, {"click", "dblClick"}},
        {"251 ms apart", 251, true, {"click", "click"}},
        {"no double-click handler", 10, false, {"click", "click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* node = sprite(true, false);
        // With no handler to receive a double click, even taps 10 ms apart count as two plain
        // clicks.
        if (!c.withDoubleClickHandler) node->setOnDblClick(nullptr, nullptr);
        recorder.events.clear();
        touches.tap(kCentre);
        eng::Clock::advanceMillis(static_cast<double>(c.gapMillis));
        touches.tap(kCentre);
        Events clicks;
        // Other events, such as touchAble and touchEnded, are left out, so only the order of the
        // clicks is compared.
        for (const std::string& e : recorder.events) {
            if (e == "click" || e == "dblClick") clicks.push_back(e);
        }
        EXPECT_EQ(clicks, c.clicks);
        node->removeFromParent();
    }
}

TEST_F(TQBaseTouchTest, ASecondFingerCannotGrabWhileTheFirstHoldsANode) {
    struct Case {
        const char* name;
        bool exclusive;
        bool secondTaken;
    } cases[] = {{"exclusive", true, false}, {"not exclusive", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* a = sprite(false, true, {200, 400});
        TQSprite* b = sprite(false, true, {800, 400});
        // The flag on the node being touched second decides. With it set, b refuses finger 2 while
        // finger 1 holds a; without it, b accepts and the shared id changes from 1 to 2.
        b->exclusiveTouch = c.exclusive;
        touches.down({200, 400}, 1);
        touches.down({800, 400}, 2);
        EXPECT_EQ(b->isTouching(), c.secondTaken);
        EXPECT_EQ(TQBase::globalMovingTouchId, c.secondTaken ? 2 : 1);
        touches.up(2);
        touches.up(1);
        // The id must return to -1 after both fingers lift; if it kept an old value, the exclusive
        // node would refuse the next touch below.
        EXPECT_EQ(TQBase::globalMovingTouchId, -1);
        touches.down({800, 400}, 2);
        EXPECT_TRUE(b->isTouching()) << "free again once the first finger lifted";
        touches.up(2);
        a->removeFromParent();
        b->removeFromParent();
    }
}

// The rule against a second grab concerns different fingers. A single finger may be held by
// several nodes at once, as long as the one asked first doesn't swallow it.
TEST_F(TQBaseTouchTest, OneFingerMayBeTakenByOverlappingNodes) {
    TQSprite* below = sprite(true, false);
    TQSprite* above = sprite(true, false);
    touches.down(kCentre);
    EXPECT_TRUE(below->isTouching());
    EXPECT_TRUE(above->isTouching());
    touches.up();
}

TEST_F(TQBaseTouchTest, ANewPriorityMovesAnExistingRegistrationAtOnce) {
    TQSprite* first = sprite(true, false);
    TQSprite* second = sprite(true, false);
    first->touchSwallowsTouches = second->touchSwallowsTouches = true;
    // Both nodes leave the scene and enter again after the swallow flag has changed, so they
    // register anew with it, first ahead of second.
    first->removeFromParent();
    second->removeFromParent();
    place(first, kCentre);
    place(second, kCentre);
    touches.down(kCentre);
    EXPECT_TRUE(first->isTouching()) << "equal priorities: the earlier registration is asked first";
    EXPECT_FALSE(second->isTouching());
    touches.up();
    // Lower numbers are asked earlier, so -1 puts second ahead of first, still at 0. The node
    // stays in the scene: the change must reach its existing registration without entering again.
    second->setNewTouchPriority(-1);
    EXPECT_EQ(second->touchPriority, -1);
    touches.down(kCentre);
    EXPECT_TRUE(second->isTouching());
    EXPECT_FALSE(first->isTouching()) << "swallowed by the node asked first";
    touches.up();
}

// A movable node raises moveEnded even for a tap that never moved. If it is clickable as well, the
// tap raises click instead, while a drag of 60 units, beyond the click tolerance, raises
// moveEnded. A node that is only clickable raises neither after such a drag.
TEST_F(TQBaseTouchTest, WhatAReleaseRaisesDependsOnClickAndMove) {
    struct Case {
        const char* name;
        bool clickAble, moveAble;
        Vec2 releaseAt;
        Events events;
    } cases[] = {
        {"movable tap", false, true, kCentre, {"touchAble", "moveEnded", "touchEnded"}},
        {"movable and clickable tap", true, true, kCentre, {"touchAble", "click", "touchEnded"}},
        {"movable and clickable drag",
         true,
         true,
         {560, 400},
         {"touchAble", "moving", "moveEnded", "touchEnded"}},
        {"clickable drag", true, false, {560, 400}, {"touchAble", "touchEnded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* node = sprite(c.clickAble, c.moveAble);
        recorder.events.clear();
        touches.down(kCentre);
        // A tap sends no move at all, which is why its expected list has no "moving".
        if (c.releaseAt != kCentre) touches.move(c.releaseAt);
        touches.up();
        EXPECT_EQ(recorder.events, c.events);
        node->removeFromParent();
        eng::Clock::advanceMillis(1000);
    }
}

TEST_F(TQBaseTouchTest, AVetoedMoveFreezesTheNodeButTheTouchGoesOn) {
    TQSprite* node = sprite(false, true);
    // The will-move-to handler is asked before the position changes, so a refusal leaves the node
    // exactly where it was. No "moving" is raised either, yet the release still reports moveEnded
    // and touchEnded.
    recorder.answerWillMoveTo = false;
    touches.down(kCentre);
    touches.move({600, 450});
    EXPECT_EQ(node->getPosition(), kCentre);
    EXPECT_FLOAT_EQ(recorder.lastEvent.x, 600.f) << "will-move-to is asked with the target";
    EXPECT_FLOAT_EQ(recorder.lastEvent.y, 450.f);
    touches.up();
    EXPECT_EQ(recorder.events, (Events{"touchAble", "moveEnded", "touchEnded"}));

    // Will-move-to agrees again here, so only the before-moving handler can be holding the node
    // back.
    recorder.answerWillMoveTo = true;
    recorder.answerBeforeMoving = false;
    touches.down(kCentre);
    touches.move({600, 450});
    EXPECT_EQ(node->getPosition(), kCentre) << "before-moving said no";
    touches.up();
}

// Will-move-to may stop a move by answering false or by clearing the node's moveAble, and either
// is enough to keep the node in place. The pressed look is only reconsidered at the next move: a
// node that is no longer movable is then judged as a press, and 120 units from the start it has
// strayed, so its opacity goes back from 200 to 255.
TEST_F(TQBaseTouchTest, AfterAVetoTheMoveEndsAtOnceAndTheHeldLookStaysUntilTheNext) {
    struct Case {
        const char* name;
        bool answer;
        bool clearsMoveAble;
        int opacityAfterNextMove;
    } cases[] = {
        {"vetoed", false, false, 200},  // still movable: a held drag keeps its look
        {"moveAble cleared", true, true, 255},
        {"vetoed and moveAble cleared", false, true, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node is needed for each case, because the handler may have cleared moveAble on the
        // last one.
        TQSprite* node = sprite(true, true);
        recorder.events.clear();
        recorder.answerWillMoveTo = c.answer;
        recorder.clearMoveAbleOnWillMoveTo = c.clearsMoveAble;
        touches.down(kCentre);
        touches.move({600, 450});
        EXPECT_EQ(node->getPosition(), kCentre);
        EXPECT_EQ(node->getOpacity(), 200) << "the held look stays through the vetoed move";
        EXPECT_FALSE(recorder.has("moving"));
        touches.move({620, 460});
        EXPECT_EQ(node->getOpacity(), c.opacityAfterNextMove);
        touches.up();
        node->removeFromParent();
        eng::Clock::advanceMillis(1000);
    }
}

// An empty rectangle sets no bounds. The other one spans x from 400 to 600, and the finger goes to
// 800 and back to 750. In absolute mode the target 750 is still outside, so the node stays at 600.
// In relative mode the step of -50 applies to the clamped position, giving 550.
TEST_F(TQBaseTouchTest, DragsFollowTheFingerOnTheAllowedAxesInsideTheRectangle) {
    struct Case {
        const char* name;
        bool relative, moveX, moveY;
        eng::Rect rect;
        std::vector<Vec2> path;
        Vec2 end;
    } cases[] = {
        {"follows from the first move", false, true, true, {}, {{510, 405}}, {510, 405}},
        {"only in x", false, true, false, {}, {{560, 470}}, {560, 400}},
        {"only in y", false, false, true, {}, {{560, 470}}, {500, 470}},
        {"clamped, absolute: waits for the finger to come back",
         false,
         true,
         true,
         {400, 300, 200, 200},
         {{800, 400}, {750, 400}},
         {600, 400}},
        {"clamped, relative: turns back at once",
         true,
         true,
         true,
         {400, 300, 200, 200},
         {{800, 400}, {750, 400}},
         {550, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* node = sprite(false, true);
        node->setRelativeMove(c.relative);
        node->moveAbleX = c.moveX;
        node->moveAbleY = c.moveY;
        node->setCustomizeMoveAbleRect(c.rect);
        touches.down(kCentre);
        for (const Vec2& to : c.path) touches.move(to);
        EXPECT_EQ(node->getPosition(), c.end);
        touches.up();
        node->removeFromParent();
    }
}

// With both axes off the node stays put, but the handlers still receive the finger's position, so
// moveAble can be used just to follow a finger.
TEST_F(TQBaseTouchTest, ANodeThatMovesNeitherWayReportsTheFingerAndStays) {
    TQSprite* node = sprite(false, true);
    node->moveAbleX = node->moveAbleY = false;
    touches.down(kCentre);
    touches.move({530, 420});
    EXPECT_EQ(node->getPosition(), kCentre);
    EXPECT_FLOAT_EQ(recorder.lastEvent.x, 530.f);
    touches.up();
}

// A drift of 5 units would normally end in a click on a node that is both clickable and movable.
// Once disabled, the node raises neither click nor moveEnded, but it keeps the touch it already
// had, so moving and touchEnded still arrive.
TEST_F(TQBaseTouchTest, DisablingDuringATouchSuppressesOnlyTheClick) {
    TQSprite* node = sprite(true, true);
    touches.down(kCentre);
    node->setEnabled(false, false);
    touches.move({505, 400});
    touches.up();
    EXPECT_EQ(recorder.events, (Events{"touchAble", "moving", "touchEnded"}));
    touches.tap(kCentre);
    EXPECT_EQ(recorder.count("touchAble"), 1u) << "a disabled node takes no new touch";
}

// Visibility is checked up through the parents: a node whose own flag is true is still refused
// under a hidden parent. Allowing invisible touches lifts that check.
TEST_F(TQBaseTouchTest, HiddenNodesAndNodesInHiddenParentsRefuseTouches) {
    struct Case {
        const char* name;
        bool parentVisible, nodeVisible, invisibleTouchAble, taken;
    } cases[] = {
        {"all visible", true, true, false, true},
        {"hidden parent", false, true, false, false},
        {"hidden node", true, false, false, false},
        {"hidden parent, invisible touch allowed", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* parent = place(eng::Node::create(), {});
        TQSprite* node = TQSprite::create(picture("box.png", 100, 100));
        node->clickAble = true;
        node->setPosition(kCentre);
        node->setInvisibleTouchAble(c.invisibleTouchAble);
        node->setVisible(c.nodeVisible);
        parent->setVisible(c.parentVisible);
        parent->addChild(node);
        // No handlers are needed here: isTouching() while the finger is down shows whether the
        // node took the touch.
        touches.down(kCentre);
        EXPECT_EQ(node->isTouching(), c.taken);
        touches.up();
        parent->removeFromParent();
    }
}

// The padding grows whichever rectangle is hit, in that rectangle's own space.
TEST_F(TQBaseTouchTest, TheHitAreaIncludesItsEdgesAndCanBeReplacedOrPadded) {
    // The sprite's own rectangle starts at (450, 350), so the node-space one covers (450, 350) to
    // (460, 360) in the world and leaves out the sprite's centre. Padding 12 moves the sprite's
    // left edge to 438: 439 hits and 437 misses. With padding 5 the world rectangle runs from -5
    // to 15, so 14 hits and 16 misses.
    struct Case {
        const char* name;
        bool custom, inNodeSpace;
        eng::Rect rect;
        float padding;
        Vec2 at;
        bool taken;
    } cases[] = {
        {"own rectangle, corner", false, false, {}, 0, {450, 350}, true},
        {"own rectangle, just outside", false, false, {}, 0, {449.5f, 400}, false},
        {"node-space rectangle", true, true, {0, 0, 10, 10}, 0, {455, 355}, true},
        {"node-space rectangle, outside", true, true, {0, 0, 10, 10}, 0, {500, 400}, false},
        {"world rectangle", true, false, {0, 0, 10, 10}, 0, {10, 10}, true},
        {"own rectangle, in its padding", false, false, {}, 12, {439, 400}, true},
        {"own rectangle, beyond its padding", false, false, {}, 12, {437, 400}, false},
        {"node-space rectangle, in its padding", true, true, {0, 0, 10, 10}, 12, {471, 340}, true},
        {"world rectangle, in its padding", true, false, {0, 0, 10, 10}, 5, {14, -4}, true},
        {"world rectangle, beyond its padding", true, false, {0, 0, 10, 10}, 5, {16, 5}, false},
    };
    TQSprite* node = sprite(true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.custom) {
            // One node serves all cases, so a custom rectangle left from an earlier case has to be
            // dropped; the padding is likewise set each time, zero included.
            node->setCustomizeTouchRect(c.rect, c.inNodeSpace);
        } else {
            node->cancelCustomizeTouchRect();
        }
        node->setTouchPadding(c.padding);
        touches.down(c.at);
        EXPECT_EQ(node->isTouching(), c.taken);
        touches.up();
    }
}

TEST_F(TQBaseTouchTest, ACancelRaisesCancelledThenTheEndEvents) {
    // The capture has to exist before the touch is cancelled, or the log line checked below would
    // be missed.
    LogCapture log;
    TQSprite* node = sprite(false, true);
    touches.down(kCentre);
    touches.move({520, 400});
    touches.cancel();
    // A cancel still runs the normal ending after touchCancelled, so a handler that cleans up on
    // moveEnded or touchEnded also works for interrupted touches.
    EXPECT_EQ(recorder.events, (Events{"touchAble", "moving", "touchCancelled", "moveEnded", "touchEnded"}));
    EXPECT_EQ(log.count("TQUtils: touchCancelled: touch cancelled"), 1u);
    EXPECT_FALSE(node->isTouching());
    EXPECT_EQ(TQBase::globalMovingTouchId, -1);
}

TEST_F(TQBaseTouchTest, LeavingTheSceneMidTouchFreesTheMovingTouch) {
    TQSprite* node = sprite(false, true);
    // Removal could drop the last reference, so the test holds its own in order to ask the node
    // about its touch afterwards.
    node->retain();
    touches.down(kCentre);
    EXPECT_EQ(TQBase::globalMovingTouchId, 1);
    node->removeFromParent();
    // Removal itself must free the shared id. The later lift no longer reaches this node, so
    // nothing else would reset it, and exclusive nodes would go on refusing other fingers.
    EXPECT_EQ(TQBase::globalMovingTouchId, -1);
    EXPECT_FALSE(node->isTouching());
    touches.up();
    EXPECT_FALSE(recorder.has("touchEnded")) << "an unregistered node hears no more of the touch";
    node->release();
}

// The finger goes from (500, 400) to (560, 370) and then (530, 380). Offsets compare the last
// point with the first, 30 and -20, while the maxima keep the farthest distance without its sign,
// 60 and 30. The segment restarts where the direction turns, so in x it is 530 - 560 = -30.
TEST_F(TQBaseTouchTest, TheEventRecordMeasuresTheDrag) {
    sprite(false, true);
    touches.down(kCentre);
    // The clock only moves when told to, so these 120 ms are the whole duration of the touch.
    eng::Clock::advanceMillis(120);
    touches.move({560, 370});
    touches.move({530, 380});
    touches.up();
    const TQTouchEvent& e = recorder.lastEvent;  // touch-ended
    EXPECT_FLOAT_EQ(e.offsetX, 30.f);
    EXPECT_FLOAT_EQ(e.offsetY, -20.f);
    EXPECT_FLOAT_EQ(e.worldOffsetX, 30.f);
    EXPECT_FLOAT_EQ(e.maxOffsetX, 60.f);
    EXPECT_FLOAT_EQ(e.maxOffsetY, 30.f);
    EXPECT_FLOAT_EQ(e.deltaX, 0.f) << "released where the last move was";
    EXPECT_FLOAT_EQ(e.segmentX, -30.f) << "the turn at x = 560 started a new segment";
    EXPECT_EQ(e.duration, 120);
}

TEST_F(TQBaseTouchTest, ThePressedLookTintsWhileHeldAndSelectionKeepsIt) {
    TQSprite* node = sprite(true, false);
    touches.down(kCentre);
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_EQ(node->getColor(), (eng::Color3B{166, 166, 166}));
    // 100 units is beyond the click tolerance. The look is lost for the rest of this touch, even
    // though coming back to the centre makes the release count as a click again.
    touches.move({600, 400});
    EXPECT_EQ(node->getOpacity(), 255) << "a press that strayed loses its look";
    touches.move({500, 400});
    EXPECT_EQ(node->getOpacity(), 255) << "and does not get it back";
    touches.up();

    node->noClickMoveEffect();
    touches.down(kCentre);
    EXPECT_EQ(node->getOpacity(), 255);
    touches.up();

    // The default look is put back first, since a node without an effect would have no pressed
    // look to keep. A selected node shows opacity 180, not the 200 of a held one, so the check
    // can't mistake one for the other.
    node->defaultClickMoveEffect();
    node->toggleSelectAble = true;
    touches.tap(kCentre);
    EXPECT_TRUE(node->getIsSelected());
    EXPECT_EQ(node->getOpacity(), 180) << "a selected node keeps the pressed look";
}

TEST_F(TQBaseTouchTest, SingleSelectionUnselectsThePreviousNode) {
    TQSprite* a = sprite(true, false, {200, 400});
    TQSprite* b = sprite(true, true, {800, 400});
    a->toggleSelectAble = b->toggleSelectAble = true;
    // Names in the events tell the two nodes apart, as both report to the same recorder.
    recorder.withNames = true;
    a->setName("a");
    b->setName("b");
    touches.tap({200, 400});
    EXPECT_TRUE(a->getIsSelected());
    touches.drag({800, 400}, {820, 420});
    EXPECT_TRUE(b->getIsSelected()) << "a finished drag selects";
    EXPECT_FALSE(a->getIsSelected());
    EXPECT_EQ(TQBase::toggleSelectedObj, b);
    // The event is raised for either change of state: once when a is tapped and again when
    // selecting b unselects it.
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "a selected"), 2);
    touches.tap({200, 400});
    EXPECT_FALSE(b->getIsSelected());
    touches.tap({200, 400});  // a toggles off again
    EXPECT_FALSE(a->getIsSelected());
    b->removeFromParent();
    a->removeFromParent();
    // A frame is stepped before the check so that the removed nodes are really gone by then.
    stepFrame();
    EXPECT_EQ(TQBase::toggleSelectedObj, nullptr) << "forgotten when the node is gone";
}

TEST_F(TQBaseTouchTest, TwoFingersPinchAndTwistWithinBounds) {
    // By the formula below, the second pinch grows from 10 to about 600 units apart and would give
    // about 2.15, capped at 2. The third shrinks from 500 to 5 and would give about 0.03, raised
    // to 0.5.
    struct Case {
        const char* name;
        bool scaleAble, rotateAble;
        Vec2 second0, second1;  // the second finger's way
        float scale, rotation;
    } cases[] = {
        // 1 + 2 * (300 - 100) / 1024 = 1.390625
        {"pinch wider", true, false, {600, 400}, {800, 400}, 1.390625f, 0.f},
        {"pinch capped at the largest scale", true, false, {510, 400}, {1020, 700}, 2.f, 0.f},
        {"pinch capped at the smallest scale", true, false, {1000, 400}, {505, 400}, 0.5f, 0.f},
        // From 45 to 135 degrees counter-clockwise: the node turns 90 the other way, wrapped.
        {"twist a quarter turn", false, true, {600, 500}, {400, 500}, 1.f, 270.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* node = sprite(false, true);
        node->scaleAble = c.scaleAble;
        node->rotateAble = c.rotateAble;
        node->removeFromParent();
        place(node, kCentre);  // registers for all touches on entering again
        touches.down(kCentre, 1);
        touches.down(c.second0, 2);
        // This move goes nowhere on purpose: it gives the node a starting distance and angle to
        // compare the next move with. Without it the second position would become the starting
        // measure and nothing would change.
        touches.move(c.second0, 2);  // the first move only measures
        touches.move(c.second1, 2);
        EXPECT_FLOAT_EQ(node->getScale(), c.scale);
        EXPECT_FLOAT_EQ(node->getRotation(), c.rotation);
        touches.up(2);
        touches.up(1);
        EXPECT_FALSE(recorder.has("click"));
        node->removeFromParent();
    }
}

TEST_F(TQBaseTouchTest, ALayerIsTouchableWhereItsInteractiveChildrenAre) {
    TQLayer* layer = TQLayer::create();
    // Only the layer is watched, so a recorded click is the layer's own, even though the finger
    // lands on the child.
    recorder.watch(layer);
    layer->clickAble = true;
    TQSprite* child = TQSprite::create(picture("box.png", 100, 100));
    child->setPosition(kCentre);
    layer->addChild2(child);
    place(layer, {});
    touches.tap({100, 100});
    EXPECT_FALSE(recorder.has("click")) << "inside the window but away from the child";
    // The child covers (450, 350) to (550, 450), so this point is inside it, and the layer takes
    // the touch there.
    touches.tap({540, 440});
    EXPECT_TRUE(recorder.has("click"));
}

}  // namespace
