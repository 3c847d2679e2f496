/*
 * Wraps one key-frame step in the easing its frame asks for. A type of -1 goes to customBezier, 1
 * ... 27 select a curve from a constant table, and anything else hands the step back as it came.
 * An unknown number therefore costs the easing but not the movement, and the caller can use the
 * result in place of the step.
 */
#include "framework/layout/TQJsonTween.h"

#include <array>

#include "engine/actions/ActionEase.h"
#include "engine/actions/EaseBezier.h"
#include "framework/layout/Json.h"

namespace {

using eng::EaseKind;

// Index = tweenType - 1. The editor has no elastic out, elastic in-out or back in: 23 is back out.
constexpr std::array<EaseKind, tqtween::kLastStandard> kStandard = {
    EaseKind::SineIn,        EaseKind::SineOut,        EaseKind::SineInOut,         // 1-3
    EaseKind::QuadraticIn,   EaseKind::QuadraticOut,   EaseKind::QuadraticInOut,    // 4-6
    EaseKind::CubicIn,       EaseKind::CubicOut,       EaseKind::CubicInOut,        // 7-9
    EaseKind::QuarticIn,     EaseKind::QuarticOut,     EaseKind::QuarticInOut,      // 10-12
    EaseKind::QuinticIn,     EaseKind::QuinticOut,     EaseKind::QuinticInOut,      // 13-15
    EaseKind::ExponentialIn, EaseKind::ExponentialOut, EaseKind::ExponentialInOut,  // 16-18
    EaseKind::CircleIn,      EaseKind::CircleOut,      EaseKind::CircleInOut,       // 19-21
    EaseKind::ElasticIn,     EaseKind::BackOut,        EaseKind::BackInOut,         // 22-24
    EaseKind::BounceIn,      EaseKind::BounceOut,      EaseKind::BounceInOut,       // 25-27
};

constexpr int kBezierParameters = 8;

// The curve's control points are elements 2 ... 5; 0, 1 and 6, 7 are its fixed ends.
eng::ActionInterval* customBezier(const zv::Json* parameters, eng::ActionInterval* step) {
    // The size check also guards the copy below, whose loop has no bound of its own and fills an
    // array of exactly 8.
    if (!parameters || parameters->kind != zv::Json_Array ||
        zv::Json_getSize(parameters) != kBezierParameters)
        return step;
    float points[kBezierParameters] = {};
    int i = 0;
    for (const zv::Json* item = parameters->firstChild; item; item = item->next)
        points[i++] = item->floatValue;
    return eng::EaseBezier::create(step, points[2], points[3], points[4], points[5]);
}

}  // namespace

namespace tqtween {

eng::ActionInterval* ease(int tweenType, const zv::Json* tweenParameter, eng::ActionInterval* step) {
    if (!step) return nullptr;
    if (tweenType == kCustomBezier) return customBezier(tweenParameter, step);
    if (tweenType < 1 || tweenType > kLastStandard) return step;
    // The range check above keeps the index within 0 ... 26. Type 23, for example, reads element
    // 22, which is BackOut.
    const EaseKind kind = kStandard[static_cast<size_t>(tweenType - 1)];
    // Of the kinds in the table, ElasticIn alone is given a period; the others get 0.
    const float parameter = kind == EaseKind::ElasticIn ? eng::kDefaultElasticPeriod : 0.f;
    return eng::EaseCurve::create(kind, step, parameter);
}

}  // namespace tqtween
