/*
 * Puts a table of half-second actions through the same checks: the exact end state, clones and
 * reverses. stateOf flattens the node into a list of floats, and a row's expected end is kStart
 * with the changed fields replaced. The expected ends hold only for a node that begins at kStart,
 * so reset runs before each row. Two further tests cover progress along the way and a frame longer
 * than the action.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

using namespace eng;

namespace {

// Everything an interval action may change, as one comparable list.
using State = std::array<float, 9>;

// The order here must match the index names declared below, because kStart, with and the tests all
// address fields through them. Opacity and colour bytes fit a float exactly, so states can be
// compared with ==.
State stateOf(const Node* n) {
    return {n->getPositionX(),
            n->getPositionY(),
            n->getScaleX(),
            n->getScaleY(),
            n->getRotation(),
            static_cast<float>(n->getOpacity()),
            static_cast<float>(n->getColor().r),
            static_cast<float>(n->getColor().g),
            static_cast<float>(n->getColor().b)};
}

// The rotation of 350 lies 20 degrees from 10 when going through 360, but 340 degrees the other
// way. Scale 2 tells a relative scale from an absolute one, and opacity 100 leaves room to fade
// both up and down.
constexpr State kStart = {10, 20, 2, 2, 350, 100, 0, 0, 0};

// Fields not listed keep their start value, so a row also demands that its action leaves them
// alone. For example, changing X and Y to 15 gives 15, 15, 2, 2, 350, 100, 0, 0, 0.
State with(std::initializer_list<std::pair<int, float>> changes) {
    State s = kStart;
    for (auto [index, value] : changes) s[index] = value;
    return s;
}

enum { X, Y, SX, SY, ROT, OPACITY, R, G, B };

struct Case {
    const char* name;
    // Called anew by each test, so no test gets an action that another has already run.
    std::function<FiniteTimeAction*()> make;  // each lasts 0.5 s
    State end;
};

// Relative rows are worked out from kStart: MoveBy gives 10 + 5 and 20 - 5, ScaleBy 2 * 1.5 and 2
// * 0.5, RotateBy 350 - 90. RotateTo crosses 360 on its way and must still end at 10, not 370.
const Case kCases[] = {
    {"MoveTo",
     [] {
         return MoveTo::create(0.5f, {110, 70});
     },
     with({{X, 110}, {Y, 70}})},
    {"MoveBy",
     [] {
         return MoveBy::create(0.5f, {5, -5});
     },
     with({{X, 15}, {Y, 15}})},
    {"ScaleTo", [] { return ScaleTo::create(0.5f, 3, 4); }, with({{SX, 3}, {SY, 4}})},
    {"ScaleTo uniform", [] { return ScaleTo::create(0.5f, 0.5f); }, with({{SX, 0.5f}, {SY, 0.5f}})},
    {"ScaleBy", [] { return ScaleBy::create(0.5f, 1.5f, 0.5f); }, with({{SX, 3}, {SY, 1}})},
    {"RotateTo the short way", [] { return RotateTo::create(0.5f, 10); }, with({{ROT, 10}})},
    {"RotateBy", [] { return RotateBy::create(0.5f, -90); }, with({{ROT, 260}})},
    {"FadeIn", [] { return FadeIn::create(0.5f); }, with({{OPACITY, 255}})},
    {"FadeOut", [] { return FadeOut::create(0.5f); }, with({{OPACITY, 0}})},
    {"FadeTo", [] { return FadeTo::create(0.5f, 200); }, with({{OPACITY, 200}})},
    {"TintTo", [] { return TintTo::create(0.5f, 255, 128, 7); }, with({{R, 255}, {G, 128}, {B, 7}})},
    {"DelayTime", [] { return DelayTime::create(0.5f); }, kStart},
};

}  // namespace

class IntervalActionsTest : public ActionTestFixture {
protected:
    void reset() {
        // Comes first, so that nothing left over from the row before can change the values set
        // below.
        node->stopAllActions();
        node->setPosition({kStart[X], kStart[Y]});
        node->setScaleX(kStart[SX]);
        node->setScaleY(kStart[SY]);
        node->setRotation(kStart[ROT]);
        node->setOpacity(static_cast<uint8_t>(kStart[OPACITY]));
        // Written out here, so it has to stay equal to the R, G and B entries of kStart.
        node->setColor({0, 0, 0});
    }
};

TEST_F(IntervalActionsTest, EachActionLandsExactlyOnItsTargetAtItsEndTime) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        reset();
        node->runAction(c.make());
        stepFrames(29);
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        // DelayTime ends in the state it started from, so being unfinished shows only in the count
        // of running actions.
        if (c.end != kStart) {
            EXPECT_NE(stateOf(node), c.end);
        }
        stepFrames(1);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        // The comparison is exact: the last frame has to write the target itself, not a sum of 30
        // rounded steps.
        EXPECT_EQ(stateOf(node), c.end);
    }
}

TEST_F(IntervalActionsTest, ClonesBehaveLikeTheOriginal) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        reset();
        node->runAction(c.make()->clone());
        stepFrames(30);
        EXPECT_EQ(stateOf(node), c.end);
    }
}

TEST_F(IntervalActionsTest, ReversesOfRelativeActionsComeBack) {
    for (const Case& c : kCases) {
        FiniteTimeAction* action = c.make();
        FiniteTimeAction* back = action->reverse();
        if (!back) continue;  // absolute actions have no reverse
        SCOPED_TRACE(c.name);
        reset();
        // Action and reverse last one second together, which is the 60 frames below.
        node->runAction(Sequence::create(action, back, nullptr));
        stepFrames(60);
        State end = stateOf(node);
        // A fade in comes back through a fade out; the start opacity is not restored.
        if (std::string(c.name).rfind("Fade", 0) == 0) end[OPACITY] = kStart[OPACITY];
        // The way back adds and subtracts in floating point, so a small error is allowed here.
        for (std::size_t i = 0; i < end.size(); ++i) EXPECT_NEAR(end[i], kStart[i], 1e-4f) << "field " << i;
    }
    // The loop skips null reverses silently, so these two lines are what pins down that absolute
    // actions return null.
    EXPECT_EQ(MoveTo::create(1, {0, 0})->reverse(), nullptr);
    EXPECT_EQ(TintTo::create(1, 0, 0, 0)->reverse(), nullptr);
}

TEST_F(IntervalActionsTest, ProgressIsLinearInTime) {
    node->runAction(MoveTo::create(1, {60, 120}));
    node->runAction(RotateTo::create(1, 90));
    // 15 frames are a quarter of a second: 60 / 4 = 15, 120 / 4 = 30 and 90 / 4 = 22.5. The two
    // actions share the node without disturbing each other.
    stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 15.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 30.f, 1e-3f);
    EXPECT_NEAR(node->getRotation(), 22.5f, 1e-3f);
}

TEST_F(IntervalActionsTest, ALongFrameEndsTheActionOnItsTarget) {
    node->runAction(MoveTo::create(0.5f, {110, 70}));
    // One frame of 3 s is six times the action's length. Progress has to stop at the end, or x
    // would run on to 660.
    stepFrames(1, 3.f);
    EXPECT_EQ(node->getPosition(), Vec2(110, 70));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}
