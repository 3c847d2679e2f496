/*
 * Checks the easing curves as plain functions first, then the actions that wrap them. The function
 * tests compare sampled values, end points and reversals; the action tests run an eased move on
 * the fixture's node, step frames and read its position. Sixty frames make up a one-second action,
 * so a frame count translates directly into a point on the curve. The wrappers' cloning, reversing
 * and handling of null are covered last.
 */
#include "engine/actions/ActionEase.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

using namespace eng;

// The expected values are written out as numbers, so a changed formula cannot change its own
// expectation. A new EaseKind is covered only once it has a row here.
TEST(EasingTest, CurvesMatchTheirFormulasAtSampledPoints) {
    struct Case {
        EaseKind kind;
        // The exponent for the Rate kinds, as in 0.5^2.5 = 0.176777 for RateIn at the middle, and
        // the period for the Elastic ones.
        float parameter;
        float at[3];  // eased values at t = 0.25, 0.5, 0.75
    };
    const Case cases[] = {
        {EaseKind::Linear, 0.f, {0.250000f, 0.500000f, 0.750000f}},
        {EaseKind::RateIn, 2.5f, {0.031250f, 0.176777f, 0.487139f}},
        {EaseKind::RateOut, 2.5f, {0.574349f, 0.757858f, 0.891301f}},
        {EaseKind::RateInOut, 2.5f, {0.088388f, 0.500000f, 0.911612f}},
        {EaseKind::SineIn, 0.f, {0.076120f, 0.292893f, 0.617317f}},
        {EaseKind::SineOut, 0.f, {0.382683f, 0.707107f, 0.923880f}},
        {EaseKind::SineInOut, 0.f, {0.146447f, 0.500000f, 0.853553f}},
        {EaseKind::QuadraticIn, 0.f, {0.062500f, 0.250000f, 0.562500f}},
        {EaseKind::QuadraticOut, 0.f, {0.437500f, 0.750000f, 0.937500f}},
        {EaseKind::QuadraticInOut, 0.f, {0.125000f, 0.500000f, 0.875000f}},
        {EaseKind::CubicIn, 0.f, {0.015625f, 0.125000f, 0.421875f}},
        {EaseKind::CubicOut, 0.f, {0.578125f, 0.875000f, 0.984375f}},
        {EaseKind::CubicInOut, 0.f, {0.062500f, 0.500000f, 0.937500f}},
        {EaseKind::QuarticIn, 0.f, {0.003906f, 0.062500f, 0.316406f}},
        {EaseKind::QuarticOut, 0.f, {0.683594f, 0.937500f, 0.996094f}},
        {EaseKind::QuarticInOut, 0.f, {0.031250f, 0.500000f, 0.968750f}},
        {EaseKind::QuinticIn, 0.f, {0.000977f, 0.031250f, 0.237305f}},
        {EaseKind::QuinticOut, 0.f, {0.762695f, 0.968750f, 0.999023f}},
        {EaseKind::QuinticInOut, 0.f, {0.015625f, 0.500000f, 0.984375f}},
        {EaseKind::ExponentialIn, 0.f, {0.005524f, 0.031250f, 0.176777f}},
        {EaseKind::ExponentialOut, 0.f, {0.823223f, 0.968750f, 0.994476f}},
        {EaseKind::ExponentialInOut, 0.f, {0.015625f, 0.500000f, 0.984375f}},
        {EaseKind::CircleIn, 0.f, {0.031754f, 0.133975f, 0.338562f}},
        {EaseKind::CircleOut, 0.f, {0.661438f, 0.866025f, 0.968246f}},
        {EaseKind::CircleInOut, 0.f, {0.066987f, 0.500000f, 0.933013f}},
        {EaseKind::ElasticIn, 0.3f, {-0.005524f, -0.015625f, 0.088388f}},
        {EaseKind::ElasticOut, 0.3f, {0.911612f, 1.015625f, 1.005524f}},
        {EaseKind::ElasticInOut, 0.3f, {-0.007813f, 0.500000f, 1.007812f}},
        {EaseKind::BackIn, 0.f, {-0.064137f, -0.087698f, 0.182590f}},
        {EaseKind::BackOut, 0.f, {0.817410f, 1.087697f, 1.064137f}},
        {EaseKind::BackInOut, 0.f, {-0.099682f, 0.500000f, 1.099682f}},
        {EaseKind::BounceIn, 0.f, {0.027344f, 0.234375f, 0.527344f}},
        {EaseKind::BounceOut, 0.f, {0.472656f, 0.765625f, 0.972656f}},
        {EaseKind::BounceInOut, 0.f, {0.117188f, 0.500000f, 0.882812f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(easeName(c.kind));
        // The ends need exact handling in some curves: the ExponentialIn samples follow 2^(10(t -
        // 1)), which at t = 0 would give 0.000977, far outside this tolerance.
        EXPECT_NEAR(ease(c.kind, 0.f, c.parameter), 0.f, 1e-6f);
        EXPECT_NEAR(ease(c.kind, 1.f, c.parameter), 1.f, 1e-6f);
        // The index maps to t as 0.25, 0.5 and 0.75. The tolerance leaves room for the six-decimal
        // rounding of the table and for float error.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(ease(c.kind, 0.25f * (i + 1), c.parameter), c.at[i], 2e-5f);
        // Reversing a curve plays it backwards in time.
        EaseKind back = reverseEase(c.kind);
        // Linear and the InOut kinds may be their own reverse; an In or Out curve must turn into
        // another kind, and reversing twice must lead back.
        if (c.kind != EaseKind::Linear && !std::string(easeName(c.kind)).ends_with("InOut")) {
            EXPECT_NE(back, c.kind);
        }
        EXPECT_EQ(reverseEase(back), c.kind);
    }
}

TEST(EasingTest, BezierFollowsItsControlPoints) {
    for (float t : {0.1f, 0.37f, 0.5f, 0.9f}) {
        // Control points on the diagonal make a straight line.
        EXPECT_NEAR(cubicBezierEase(t, 1.f / 3, 1.f / 3, 2.f / 3, 2.f / 3), t, 1e-5f);
        // A symmetric curve mirrors about the centre.
        EXPECT_NEAR(cubicBezierEase(t, 0.42f, 0, 0.58f, 1) + cubicBezierEase(1 - t, 0.42f, 0, 0.58f, 1), 1.f,
                    1e-5f);
    }
    // The first argument is the curve's x, not its inner parameter. Taking 0.25 as the parameter
    // would give y = 0.15625, so this value shows that x is solved for first.
    EXPECT_NEAR(cubicBezierEase(0.25f, 0.42f, 0, 0.58f, 1), 0.129161f, 1e-4f);
    EXPECT_NEAR(cubicBezierEase(0.5f, 0.25f, 0.1f, 0.25f, 1.f), 0.802403f, 1e-4f);
    // The ends must be exact even when control points reach beyond 0 to 1 in y, as 2 and -1 do
    // here.
    EXPECT_EQ(cubicBezierEase(0.f, 0.3f, 2.f, 0.7f, -1.f), 0.f);
    EXPECT_EQ(cubicBezierEase(1.f, 0.3f, 2.f, 0.7f, -1.f), 1.f);
}

class ActionEaseTest : public ActionTestFixture {};

// Thirty frames are half the second, where SineIn gives 0.292893, hence 29.2893 of 100. The
// landing is compared exactly, so no rounding may be left over, and the finished action must be
// gone from the node.
TEST_F(ActionEaseTest, AnEasedMoveFollowsTheCurveAndLandsOnItsTarget) {
    node->runAction(EaseSineIn::create(MoveTo::create(1, {100, 0})));
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 29.2893f, 1e-2f);
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The halfway position is the 0.802403 sampled for this curve above, times 100.
TEST_F(ActionEaseTest, EaseBezierShapesTheInnerAction) {
    node->runAction(EaseBezier::create(MoveTo::create(1, {100, 0}), 0.25f, 0.1f, 0.25f, 1.f));
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 80.2403f, 1e-2f);
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), 100.f);
}

// A quarter of the time gives a quarter of the way. BounceIn would stand near 2.7 at this point
// and BounceOut near 47.3.
TEST_F(ActionEaseTest, TheBounceBaseWrapperKeepsTimeLinear) {
    node->runAction(EaseBounce::create(MoveTo::create(1, {100, 0})));
    stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3f);
}

TEST_F(ActionEaseTest, ShorthandsCarryTheirParametersIntoClonesAndReverses) {
    auto* elastic = static_cast<EaseCurve*>(EaseElasticOut::create(MoveBy::create(1, {10, 0}), 0.45f));
    EXPECT_EQ(elastic->clone()->getParameter(), 0.45f);
    EaseCurve* back = elastic->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getKind(), EaseKind::ElasticIn);
    EXPECT_EQ(back->getParameter(), 0.45f);
    EXPECT_EQ(EaseElasticIn::create(DelayTime::create(1))->getParameter(), kDefaultElasticPeriod);
    EXPECT_EQ(EaseIn::create(DelayTime::create(1), 3.f)->reverse()->getKind(), EaseKind::RateOut);
    // A reversed wrapper needs a reversed inner action. MoveTo has none, unlike the MoveBy above,
    // so the result is null instead of a half-built action.
    EXPECT_EQ(EaseSineIn::create(MoveTo::create(1, {0, 0}))->reverse(), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);

    // Reversed in time, the state at t is the original's state at 1 - t.
    auto* bezier = EaseBezier::create(MoveBy::create(1, {10, 0}), 0.1f, 0.2f, 0.3f, 0.9f);
    EaseBezier* mirrored = bezier->reverse();
    ASSERT_NE(mirrored, nullptr);
    node->runAction(Sequence::create(bezier, mirrored, nullptr));
    // 78 frames are 1.3 seconds: the first move is complete and the mirrored one is 0.3 in, so the
    // node stands where the original was at 0.7.
    stepFrames(78);
    EXPECT_NEAR(node->getPositionX(), 10.f * cubicBezierEase(0.7f, 0.1f, 0.2f, 0.3f, 0.9f), 1e-3f);
}
