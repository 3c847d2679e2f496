// Touch registration, hit tests, dragging, geometry and fades of TQSkeletonAnimation.

#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/skeleton/TrackEntry.h"
#include "tests/framework/skeleton/SkeletonFixture.h"

namespace {

using eng::TouchPhase;
using yumbly::test::kAtlasFile;
using yumbly::test::kSkeletonFile;
using yumbly::test::SkeletonFixture;

// A click target that only counts its calls. The test that makes one releases it.
class Clicks : public eng::Ref {
public:
    int count = 0;
    void onClick(eng::Node*, void*) { ++count; }
};

class TQSkeletonAnimationTouchTest : public SkeletonFixture {
protected:
    // A skeleton at (300, 200), set up by `configure` before it enters the scene. Its bounding box
    // spans 270..330 across and 200..300 up.
    template <typename Configure>
    TQSkeletonAnimation* enter(Configure configure) {
        // A failed load is handed back as null before anything is configured, so each test asserts
        // on the result first.
        TQSkeletonAnimation* node = TQSkeletonAnimation::createWithFile(kSkeletonFile, kAtlasFile);
        if (!node) return nullptr;
        node->setPosition({300, 200});
        // Configuring must come before addChild, because entering the scene is when the node looks
        // at its flags and decides whether to register for touches.
        configure(*node);
        scene()->addChild(node);
        return node;
    }
    static bool isRegistered(TQSkeletonAnimation* node) {
        // The dispatcher knows its delegates by their TouchDelegate pointer, which may differ from
        // the node's own address, hence the cast.
        return eng::TouchDispatcher::getInstance()->isRegistered(static_cast<eng::TouchDelegate*>(node));
    }
};

TEST_F(TQSkeletonAnimationTouchTest, TouchAbleSizeIsPlacedByTheAnchor) {
    TQSkeletonAnimation* node = enter([](TQSkeletonAnimation&) {});
    ASSERT_NE(node, nullptr);
    node->setAnchorPoint({0.5f, 0.f});
    // The rectangle is in the node's own space and starts at minus anchor times size: x is -0.5 *
    // 100 = -50 and y is 0 * 60 = 0.
    node->setTouchAbleSize({100, 60});
    ASSERT_TRUE(node->hasCustomizeTouchRect());
    EXPECT_EQ(node->getCustomizeTouchRect(), eng::Rect(-50, 0, 100, 60));
}

TEST_F(TQSkeletonAnimationTouchTest, RegistersOnEnteringOnlyWhenItClicksOrMoves) {
    TQSkeletonAnimation* still = enter([](TQSkeletonAnimation&) {});
    TQSkeletonAnimation* movable = enter([](TQSkeletonAnimation& n) { n.moveAble = true; });
    ASSERT_TRUE(still && movable);
    EXPECT_FALSE(isRegistered(still));
    EXPECT_TRUE(isRegistered(movable));
    movable->removeFromParentAndCleanup(true);
    EXPECT_FALSE(isRegistered(movable));
}

TEST_F(TQSkeletonAnimationTouchTest, DraggedSkeletonFollowsTheFinger) {
    TQSkeletonAnimation* node = enter([](TQSkeletonAnimation& n) { n.moveAble = true; });
    ASSERT_NE(node, nullptr);
    // The finger lands 30 above the node's position of (300, 200), and that distance is kept for
    // the whole drag. A finger at (320, 235) therefore puts the node at (320, 205).
    touch(TouchPhase::Began, {300, 230});
    for (const eng::Vec2& at : {eng::Vec2(320, 235), eng::Vec2(360, 250), eng::Vec2(400, 280)}) {
        stepFrame();
        touch(TouchPhase::Moved, at);
        EXPECT_EQ(node->getPosition(), at - eng::Vec2(0, 30)) << "where the finger is, as it was grabbed";
    }
    touch(TouchPhase::Ended, {400, 280});
    stepFrame();
    EXPECT_EQ(node->getPosition(), eng::Vec2(400, 250));
    // With the node at (400, 250) the box spans 370..430 by 250..350, which holds this point. The
    // box at the starting place ended at 330 across.
    auto* inMovedBox = new eng::Touch(2, {400, 260});
    EXPECT_TRUE(node->containsTouchLocation(inMovedBox)) << "the box moved along";
    inMovedBox->release();

    touch(TouchPhase::Began, {500, 500});
    touch(TouchPhase::Moved, {600, 600});
    touch(TouchPhase::Ended, {600, 600});
    EXPECT_EQ(node->getPosition(), eng::Vec2(400, 250)) << "a touch off the skeleton is not taken";
}

TEST_F(TQSkeletonAnimationTouchTest, CustomTouchRectReplacesTheBoundingBox) {
    Clicks* clicks = new Clicks();
    TQSkeletonAnimation* node = enter([&](TQSkeletonAnimation& n) {
        n.setOnClick(clicks, callfuncND_selector(Clicks::onClick));
        n.setAnchorPoint({0.5f, 0.5f});
        n.setTouchAbleSize({20, 20});
    });
    ASSERT_NE(node, nullptr);
    // Both points lie in the bounding box, so without the custom rectangle both would click. Only
    // the second is within 10 of the node's position on each axis.
    for (const eng::Vec2& at : {eng::Vec2(300, 250), eng::Vec2(305, 205)}) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }
    EXPECT_EQ(clicks->count, 1) << "only the tap inside 290..310 x 190..210 clicks";
    clicks->release();
}

TEST_F(TQSkeletonAnimationTouchTest, ContentRectsFollowTheBoundingBox) {
    TQSkeletonAnimation* node = enter([](TQSkeletonAnimation&) {});
    ASSERT_NE(node, nullptr);
    // The world rectangle is the local one moved by the node's position: -30 + 300 = 270 across
    // and 0 + 200 = 200 up. The size is the same in both, as the node is not scaled.
    EXPECT_EQ(node->getContentRectInWorld(), eng::Rect(270, 200, 60, 100));
    EXPECT_EQ(node->getContentRectNotTransform(), eng::Rect(-30, 0, 60, 100));
    EXPECT_EQ(node->getContentScaleSize(), eng::Size(60, 100));
}

// Stopping the node's other actions must not stop the skeleton's own animation.
TEST_F(TQSkeletonAnimationTouchTest, FadesRunAfterTheirDelayAndKeepTheSkeletonAnimating) {
    TQSkeletonAnimation* node = enter([](TQSkeletonAnimation&) {});
    ASSERT_NE(node, nullptr);
    node->playAnimation("walk", true);
    // The fade waits 0.1 seconds and runs for 0.2, so it is over at 0.3. The checks fall at 0.05,
    // inside the wait, and at 0.4, after the end.
    node->runActionFadeTo(0.2f, 100, 0.1f, true);
    stepSeconds(0.05f);
    EXPECT_EQ(node->getOpacity(), 255) << "still waiting";
    stepSeconds(0.35f);
    EXPECT_EQ(node->getOpacity(), 100);
    // About 0.4 seconds have been stepped since "walk" started, and its track time must have kept
    // up with them.
    EXPECT_GT(node->getCurrent(0)->getTime(), 0.35f);

    // This fade also hides the node once it is done, and the fade in below has to show it again.
    node->runActionFadeOut(0.2f, 0.f, true, 0, true);
    stepSeconds(0.3f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
    node->runActionFadeIn(0.2f, 0.f, true, 0, false);
    stepSeconds(0.3f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_TRUE(node->isVisible());
    // 0.4 + 0.3 + 0.3 makes about one second of stepping, so a track that had stood still during
    // either fade would stay below 0.9.
    EXPECT_GT(node->getCurrent(0)->getTime(), 0.9f);
}

TEST_F(TQSkeletonAnimationTouchTest, DisplayColourTintsTheNode) {
    TQSkeletonAnimation* node = enter([](TQSkeletonAnimation&) {});
    ASSERT_NE(node, nullptr);
    node->setColor2({166, 166, 166});
    EXPECT_EQ(node->getColor2(), (eng::Color3B{166, 166, 166}));
    EXPECT_EQ(node->getColor(), (eng::Color3B{166, 166, 166}));
}

}  // namespace
