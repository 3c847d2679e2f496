/*
 * Turns linear progress into eased progress with functions that keep no state between calls.
 * ease() picks the formula by kind and leaves the shared or piecewise shapes to the helpers above
 * it. reverseEase() and easeName() work on the kind alone, so a new kind has to be added in each
 * of the three. cubicBezierEase() stands apart from the kinds and solves its curve numerically.
 */
#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // about a 10 % overshoot
// The in-out curve draws each half at half height. The larger factor makes the dip about 20 %,
// which leaves about 10 % after halving.
constexpr float kBackInOut = kBack * 1.525f;

float power(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// Polynomial of degree n: in, out and in-out share one shape.
float polyIn(float t, int n) {
    return power(t, n);
}
float polyOut(float t, int n) {
    // The in curve turned half a turn: with n = 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
    return 1.f - power(1.f - t, n);
}
float polyInOut(float t, int n) {
    // The factor 2^(n - 1) makes the halves meet at 0.5: for n = 3 the first reaches 4 * 0.125
    // there and the second starts at 1 - 0.5.
    return t < 0.5f ? power(2.f, n - 1) * power(t, n) : 1.f - power(-2.f * t + 2.f, n) * 0.5f;
}

// Four parabolas of equal steepness that meet at the value 1. The first reaches it at t = 1 / d
// because n = d * d; the others have their low points at 0.75, 0.9375 and 0.984375. Changing one
// constant breaks the joins.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        // Moves the origin to the middle of the segment from 1 / d to 2 / d, where the low point
        // lies.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    // The ends are returned directly because the formula can miss them: at t = 0 with period 0.3
    // it gives about -0.0005.
    if (t <= 0.f || t >= 1.f) return t;
    float s = period / 4.f;
    t -= 1.f;
    // The quarter-period shift s puts the sine at -1 when the original t is 1, so the curve
    // arrives at 1. Going back in time, the swing halves every 0.1.
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / period);
}

float elasticOut(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t;
    float s = period / 4.f;
    // At t = 0 the shifted sine is -1, which the added 1 lifts to 0.
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) + 1.f;
}

float elasticInOut(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t;
    float s = period / 4.f;
    // Maps t to [-1, 1]. At the middle the wave is -1, so the two branches agree on 0.5.
    t = t * 2.f - 1.f;
    float wave = std::sin((t - s) * 2.f * kPi / period);
    return t < 0.f ? -0.5f * std::pow(2.f, 10.f * t) * wave : std::pow(2.f, -10.f * t) * wave * 0.5f + 1.f;
}

float exponentialInOut(float t) {
    if (t <= 0.f || t >= 1.f) return t;
    // Both branches give 0.5 at half time. Without the early return the curve would start at about
    // 0.0005 instead of 0.
    return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) * 0.5f : (2.f - std::pow(2.f, -20.f * t + 10.f)) * 0.5f;
}

float circleInOut(float t) {
    // The max() keeps the square root from giving NaN when t lies far enough outside [0, 1] to
    // make its argument negative.
    if (t < 0.5f) return (1.f - std::sqrt(std::max(0.f, 1.f - 4.f * t * t))) * 0.5f;
    float u = -2.f * t + 2.f;
    return (std::sqrt(std::max(0.f, 1.f - u * u)) + 1.f) * 0.5f;
}

float backInOut(float t) {
    if (t < 0.5f) {
        float u = 2.f * t;
        return u * u * ((kBackInOut + 1.f) * u - kBackInOut) * 0.5f;
    }
    float u = 2.f * t - 2.f;
    // Here u runs from -1 to 0, which gives 0.5 at half time, where the first branch ends, and 1
    // at the end.
    return (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f) * 0.5f;
}

float rateInOut(float t, float rate) {
    t *= 2.f;
    // With rate 2, t = 0.25 is doubled to 0.5 and gives 0.5 * 0.25 = 0.125.
    return t < 1.f ? 0.5f * std::pow(t, rate) : 1.f - 0.5f * std::pow(2.f - t, rate);
}

}  // namespace

// t is not clamped, and p must not be 0 for RateOut and the Elastic kinds, which divide by it.
float ease(EaseKind kind, float t, float p) {
    switch (kind) {
        case EaseKind::Linear:
            return t;
        case EaseKind::RateIn:
            return std::pow(t, p);
        case EaseKind::RateOut:
            // The inverse function of RateIn: with rate 2, 0.25 becomes 0.5 here and 0.0625 there.
            return std::pow(t, 1.f / p);
        case EaseKind::RateInOut:
            return rateInOut(t, p);
        case EaseKind::SineIn:
            return 1.f - std::cos(t * kPi * 0.5f);
        case EaseKind::SineOut:
            return std::sin(t * kPi * 0.5f);
        case EaseKind::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.f);
        case EaseKind::QuadraticIn:
            return polyIn(t, 2);
        case EaseKind::QuadraticOut:
            return polyOut(t, 2);
        case EaseKind::QuadraticInOut:
            return polyInOut(t, 2);
        case EaseKind::CubicIn:
            return polyIn(t, 3);
        case EaseKind::CubicOut:
            return polyOut(t, 3);
        case EaseKind::CubicInOut:
            return polyInOut(t, 3);
        case EaseKind::QuarticIn:
            return polyIn(t, 4);
        case EaseKind::QuarticOut:
            return polyOut(t, 4);
        case EaseKind::QuarticInOut:
            return polyInOut(t, 4);
        case EaseKind::QuinticIn:
            return polyIn(t, 5);
        case EaseKind::QuinticOut:
            return polyOut(t, 5);
        case EaseKind::QuinticInOut:
            return polyInOut(t, 5);
        case EaseKind::ExponentialIn:
            // The power is 1/1024 at t = 0, so the start is set to 0 by hand; ExponentialOut does
            // the same at its end.
            return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
        case EaseKind::ExponentialOut:
            return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case EaseKind::ExponentialInOut:
            return exponentialInOut(t);
        case EaseKind::CircleIn:
            return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
        case EaseKind::CircleOut:
            return std::sqrt(std::max(0.f, 1.f - (t - 1.f) * (t - 1.f)));
        case EaseKind::CircleInOut:
            return circleInOut(t);
        case EaseKind::ElasticIn:
            return elasticIn(t, p);
        case EaseKind::ElasticOut:
            return elasticOut(t, p);
        case EaseKind::ElasticInOut:
            return elasticInOut(t, p);
        case EaseKind::BackIn:
            // Negative for t between 0 and kBack / (kBack + 1), about 0.63: the pull back before
            // the move.
            return t * t * ((kBack + 1.f) * t - kBack);
        case EaseKind::BackOut: {
            float u = t - 1.f;
            return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
        }
        case EaseKind::BackInOut:
            return backInOut(t);
        case EaseKind::BounceIn:
            return 1.f - bounceOut(1.f - t);
        case EaseKind::BounceOut:
            return bounceOut(t);
        case EaseKind::BounceInOut:
            // Each half is a whole bounce at half the time and height; both give 0.5 at the
            // middle.
            return t < 0.5f ? (1.f - bounceOut(1.f - 2.f * t)) * 0.5f
                            : (1.f + bounceOut(2.f * t - 1.f)) * 0.5f;
    }
    // Reached only by a value that is no enumerator.
    return t;
}

EaseKind reverseEase(EaseKind kind) {
    switch (kind) {
        case EaseKind::RateIn:
            return EaseKind::RateOut;
        case EaseKind::RateOut:
            return EaseKind::RateIn;
        case EaseKind::SineIn:
            return EaseKind::SineOut;
        case EaseKind::SineOut:
            return EaseKind::SineIn;
        case EaseKind::QuadraticIn:
            return EaseKind::QuadraticOut;
        case EaseKind::QuadraticOut:
            return EaseKind::QuadraticIn;
        case EaseKind::CubicIn:
            return EaseKind::CubicOut;
        case EaseKind::CubicOut:
            return EaseKind::CubicIn;
        case EaseKind::QuarticIn:
            return EaseKind::QuarticOut;
        case EaseKind::QuarticOut:
            return EaseKind::QuarticIn;
        case EaseKind::QuinticIn:
            return EaseKind::QuinticOut;
        case EaseKind::QuinticOut:
            return EaseKind::QuinticIn;
        case EaseKind::ExponentialIn:
            return EaseKind::ExponentialOut;
        case EaseKind::ExponentialOut:
            return EaseKind::ExponentialIn;
        case EaseKind::CircleIn:
            return EaseKind::CircleOut;
        case EaseKind::CircleOut:
            return EaseKind::CircleIn;
        case EaseKind::ElasticIn:
            return EaseKind::ElasticOut;
        case EaseKind::ElasticOut:
            return EaseKind::ElasticIn;
        case EaseKind::BackIn:
            return EaseKind::BackOut;
        case EaseKind::BackOut:
            return EaseKind::BackIn;
        case EaseKind::BounceIn:
            return EaseKind::BounceOut;
        case EaseKind::BounceOut:
            return EaseKind::BounceIn;
        default:
            // Linear and the in-out curves are symmetric about (0.5, 0.5), so each is its own
            // reverse.
            return kind;
    }
}

const char* easeName(EaseKind kind) {
    // Indexed by the enum value, so the order must match EaseKind.
    static const char* const names[] = {
        "EaseLinear",
        "EaseIn",
        "EaseOut",
        "EaseInOut",
        "EaseSineIn",
        "EaseSineOut",
        "EaseSineInOut",
        "EaseQuadraticIn",
        "EaseQuadraticOut",
        "EaseQuadraticInOut",
        "EaseCubicIn",
        "EaseCubicOut",
        "EaseCubicInOut",
        "EaseQuarticIn",
        "EaseQuarticOut",
        "EaseQuarticInOut",
        "EaseQuinticIn",
        "EaseQuinticOut",
        "EaseQuinticInOut",
        "EaseExponentialIn",
        "EaseExponentialOut",
        "EaseExponentialInOut",
        "EaseCircleIn",
        "EaseCircleOut",
        "EaseCircleInOut",
        "EaseElasticIn",
        "EaseElasticOut",
        "EaseElasticInOut",
        "EaseBackIn",
        "EaseBackOut",
        "EaseBackInOut",
        "EaseBounceIn",
        "EaseBounceOut",
        "EaseBounceInOut",
    };
    // Catches a missing or extra name but not two swapped ones, and needs BounceInOut to stay
    // last.
    static_assert(sizeof names / sizeof names[0] == static_cast<int>(EaseKind::BounceInOut) + 1);
    return names[static_cast<int>(kind)];
}

float cubicBezierEase(float t, float x1, float y1, float x2, float y2) {
    if (t <= 0.f || t >= 1.f) return t;
    x1 = std::clamp(x1, 0.f, 1.f);
    x2 = std::clamp(x2, 0.f, 1.f);
    auto coordinate = [](float s, float p1, float p2) {
        float u = 1.f - s;
        // The term for the start point is absent because that point is 0; the end point is 1,
        // which leaves s * s * s.
        return 3.f * u * u * s * p1 + 3.f * u * s * s * p2 + s * s * s;
    };
    // x(s) grows monotonically: bisection converges without Newton's pitfalls at flat ends.
    float lo = 0.f, hi = 1.f, s = t;
    // Forty halvings shrink the interval to the limit of float precision, so no tolerance test is
    // needed.
    for (int i = 0; i < 40; ++i) {
        s = (lo + hi) * 0.5f;
        // Keeps x(lo) < t <= x(hi), which holds at first because t lies strictly between 0 and 1.
        if (coordinate(s, x1, x2) < t) {
            lo = s;
        } else {
            hi = s;
        }
    }
    return coordinate(s, y1, y2);
}

}  // namespace eng
