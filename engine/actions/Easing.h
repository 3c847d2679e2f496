#pragma once

namespace eng {

// Easing curves: progress t in [0, 1] -> eased progress, 0 at 0 and 1 at 1 (back and
// elastic step outside [0, 1] on the way). The Rate curves take a rate (a power) as
// their parameter, the Elastic ones a period; the others ignore it.
enum class EaseKind {
    Linear,
    RateIn,
    RateOut,
    RateInOut,
    SineIn,
    SineOut,
    SineInOut,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    CircleIn,
    CircleOut,
    CircleInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

inline constexpr float kDefaultElasticPeriod = 0.3f;

float ease(EaseKind kind, float t, float parameter);
// The curve that plays this one backwards in time (in <-> out; in-out stays).
EaseKind reverseEase(EaseKind kind);
// Class-like name for log lines ("EaseSineIn").
const char* easeName(EaseKind kind);

// Cubic Bezier from (0, 0) to (1, 1) with control points (x1, y1) and (x2, y2): the
// eased value is the curve's y where its x equals t. x1 and x2 are clamped to [0, 1]
// so that x grows with the curve parameter.
float cubicBezierEase(float t, float x1, float y1, float x2, float y2);

}  // namespace eng
