/*
 * Checks how the touch dispatcher routes touches when its registrations stay put during a
 * dispatch. A targeted handler is asked about each finger on its own when it begins, and only
 * those that claim it hear its later phases. Standard handlers come afterwards and get the touches
 * nobody swallowed, together in one call. Further tests cover cancelling, the positions a touch
 * remembers and the conversion from host pixels. Most of them send fingers by id and compare a
 * journal, which take() hands over and empties.
 */
#include "TouchRecorder.h"

#include "engine/scene/Director.h"

namespace {

using eng::TouchPhase;
using Journal = std::vector<std::string>;

using TouchDispatcherTest = TouchDispatcherFixture;

TEST_F(TouchDispatcherTest, LowerPrioritiesAreAskedFirstAndEqualOnesInRegistrationOrder) {
    // Registered first but asked last among the targeted handlers, so the result cannot come from
    // registration order alone. The two at priority 0 show that equal numbers keep that order.
    dispatcher()->addTargetedDelegate(recorder("late", false), 10, false);
    dispatcher()->addTargetedDelegate(recorder("first", false), -128, false);
    dispatcher()->addTargetedDelegate(recorder("second", false), 0, false);
    dispatcher()->addTargetedDelegate(recorder("third", false), 0, false);
    dispatcher()->addStandardDelegate(recorder("all"), -1000);
    touches(TouchPhase::Began, {1});
    EXPECT_EQ(take(),
              (Journal{"first began 1", "second began 1", "third began 1", "late began 1", "all began 1"}))
        << "targeted handlers come before standard ones whatever the priority";
}

TEST_F(TouchDispatcherTest, OnlyClaimersHearTheRestOfATouch) {
    // It refuses, so it hears the beginning and nothing after it, while the touch goes on to the
    // next handler.
    dispatcher()->addTargetedDelegate(recorder("refuses", false), -2, false);
    dispatcher()->addTargetedDelegate(recorder("claims"), -1, false);
    dispatcher()->addTargetedDelegate(recorder("also"), 0, false);
    touches(TouchPhase::Began, {7});
    touches(TouchPhase::Moved, {7});
    touches(TouchPhase::Ended, {7});
    // Sent after the end, when the id no longer stands for a known touch, so no handler hears it.
    touches(TouchPhase::Moved, {7});
    EXPECT_EQ(take(), (Journal{"refuses began 7", "claims began 7", "also began 7", "claims moved 7",
                               "also moved 7", "claims ended 7", "also ended 7"}))
        << "a touch that ended is forgotten";
}

TEST_F(TouchDispatcherTest, AClaimedSwallowedTouchReachesNoLaterHandler) {
    dispatcher()->addTargetedDelegate(recorder("dialog"), -128, true);
    dispatcher()->addTargetedDelegate(recorder("behind"), 0, true);
    dispatcher()->addStandardDelegate(recorder("all"), 0);
    // The dialog claims and swallows, which hides the touch from both the targeted handler behind
    // it and the standard one, in its later phases too.
    touches(TouchPhase::Began, {1});
    touches(TouchPhase::Moved, {1});
    touches(TouchPhase::Ended, {1});
    EXPECT_EQ(take(), (Journal{"dialog began 1", "dialog moved 1", "dialog ended 1"}));

    // A swallowing handler that refuses the touch lets it through.
    TouchRecorder* picky = recorder("picky", false);
    dispatcher()->addTargetedDelegate(picky, -200, true);
    // The first recorder made in this test is "dialog". With it gone, "behind" claims and swallows
    // touch 2, so "all" still hears nothing.
    dispatcher()->removeDelegate(m_recorders[0]);
    touches(TouchPhase::Began, {2});
    EXPECT_EQ(take(), (Journal{"picky began 2", "behind began 2"}));
}

TEST_F(TouchDispatcherTest, SeveralFingersAreRoutedOneByOne) {
    TouchRecorder* left = recorder("left");
    left->claimWhen = [](eng::Touch* touch) { return touch->getLocation().x < 512; };
    TouchRecorder* right = recorder("right");
    right->claimWhen = [](eng::Touch* touch) { return touch->getLocation().x >= 512; };
    dispatcher()->addTargetedDelegate(left, 0, true);
    dispatcher()->addTargetedDelegate(right, 0, true);
    int ids[] = {1, 2};
    eng::Vec2 down[] = {{100, 100}, {900, 100}};
    // Each finger is offered on its own: "left" takes the one at x 100 and swallows it, then
    // refuses the one at x 900, which passes on to "right".
    dispatcher()->dispatchTouches(TouchPhase::Began, 2, ids, down);
    touches(TouchPhase::Moved, {1, 2});
    touches(TouchPhase::Ended, {2});
    // Touch 2 has already ended, so only the move of touch 1 is delivered, to the handler that
    // claimed it at the start.
    touches(TouchPhase::Moved, {1, 2});
    EXPECT_EQ(take(), (Journal{"left began 1", "left began 2", "right began 2", "left moved 1",
                               "right moved 2", "right ended 2", "left moved 1"}));
    // Touch 1 was never ended, so it still counts as active.
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 1u);
}

TEST_F(TouchDispatcherTest, StandardHandlersGetTheUnswallowedTouchesOfEachEvent) {
    TouchRecorder* taker = recorder("taker");
    // Claims touch 1 alone, which splits each two-finger event: touch 1 stays here and "pinch" is
    // handed a list holding only touch 2.
    taker->claimWhen = [](eng::Touch* touch) { return touch->getID() == 1; };
    dispatcher()->addTargetedDelegate(taker, 0, true);
    dispatcher()->addStandardDelegate(recorder("pinch"), 5);
    touches(TouchPhase::Began, {1, 2});
    touches(TouchPhase::Moved, {1, 2});
    // The only finger in this event is swallowed, so "pinch" gets no call at all instead of an
    // empty list.
    touches(TouchPhase::Ended, {1});
    EXPECT_EQ(take(), (Journal{"taker began 1", "taker began 2", "pinch began 2", "taker moved 1",
                               "pinch moved 2", "taker ended 1"}));
    touches(TouchPhase::Cancelled, {2});
    EXPECT_EQ(take(), (Journal{"pinch cancelled 2"}));
}

TEST_F(TouchDispatcherTest, CancellingAllTouchesReachesEveryClaimer) {
    dispatcher()->addTargetedDelegate(recorder("a"), 0, false);
    dispatcher()->addStandardDelegate(recorder("s"), 0);
    touches(TouchPhase::Began, {4, 5});
    // Clears the entries of the beginnings, so that the next check sees only the cancelling.
    take();
    dispatcher()->cancelAllTouches();
    // The targeted handler is told once per finger, the standard one once with both fingers in the
    // list.
    EXPECT_EQ(take(), (Journal{"a cancelled 4", "a cancelled 5", "s cancelled 4,5"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
    touches(TouchPhase::Ended, {4});
    EXPECT_TRUE(take().empty()) << "a cancelled touch has no end";
}

TEST_F(TouchDispatcherTest, ABeganForAFingerStillDownCancelsTheOldTouchFirst) {
    dispatcher()->addTargetedDelegate(recorder("a"), 0, true);
    touches(TouchPhase::Began, {1});
    // No end came for the first touch. The dispatcher cancels it before starting the new one, so
    // the claimer sees a closed sequence and the active count stays 1.
    touches(TouchPhase::Began, {1});
    EXPECT_EQ(take(), (Journal{"a began 1", "a cancelled 1", "a began 1"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 1u);
}

TEST_F(TouchDispatcherTest, TouchRecordsStartPreviousAndDelta) {
    struct Watcher : eng::TargetedTouchDelegate {
        eng::Touch* touch = nullptr;
        // Keeps the touch and claims it at the same time. The pointer is read again after the
        // moves, which works because the touch is still down and the same object is updated.
        bool onTouchBegan(eng::Touch* t) override { return (touch = t) != nullptr; }
    } watcher;
    dispatcher()->addTargetedDelegate(&watcher, 0, true);
    int id = 3;
    eng::Vec2 points[] = {{10, 20}, {15, 26}, {40, 30}};
    dispatcher()->dispatchTouches(TouchPhase::Began, 1, &id, &points[0]);
    dispatcher()->dispatchTouches(TouchPhase::Moved, 1, &id, &points[1]);
    dispatcher()->dispatchTouches(TouchPhase::Moved, 1, &id, &points[2]);
    ASSERT_NE(watcher.touch, nullptr);
    EXPECT_EQ(watcher.touch->getID(), 3);
    EXPECT_EQ(watcher.touch->getStartLocation(), (eng::Vec2{10, 20}));
    EXPECT_EQ(watcher.touch->getPreviousLocation(), (eng::Vec2{15, 26}));
    EXPECT_EQ(watcher.touch->getLocation(), (eng::Vec2{40, 30}));
    // The delta runs from the previous point and not from the start: 40 - 15 = 25 and 30 - 26 = 4.
    EXPECT_EQ(watcher.touch->getDelta(), (eng::Vec2{25, 4}));
    // The watcher is a local, so it must leave the dispatcher before the test returns.
    dispatcher()->removeDelegate(&watcher);
}

TEST_F(TouchDispatcherTest, HostPixelsBecomeDesignPointsThroughTheView) {
    struct Watcher : eng::TargetedTouchDelegate {
        eng::Vec2 at;
        bool onTouchBegan(eng::Touch* t) override {
            at = t->getLocation();
            return true;
        }
    } watcher;
    eng::Director* director = eng::Director::getInstance();
    // The frame is twice the design size both ways, so one design point is two host pixels.
    director->setFrameSize(2048, 1536);
    director->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::NoBorder);
    dispatcher()->addTargetedDelegate(&watcher, 0, true);
    int id = 1;
    float x = 200, y = 100;
    dispatcher()->handleTouchesBegin(1, &id, &x, &y);
    // The pixel (200, 100) becomes (100, 50) counted from the top. Design points count y from the
    // bottom, which gives 768 - 50 = 718.
    EXPECT_TRUE(watcher.at.fuzzyEquals({100, 718}, 1e-3f)) << watcher.at.x << "," << watcher.at.y;
    dispatcher()->removeDelegate(&watcher);
    // The director was set up only for this test; destroying it keeps its sizes from carrying over
    // into the next one.
    eng::Director::destroyInstance();
}

}  // namespace
