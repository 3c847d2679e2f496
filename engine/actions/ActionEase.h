/*
 * Declares actions that change the pace of another action without changing its length. The
 * inherited step turns elapsed time into linear progress, the curve's update reshapes that value,
 * and the inner action applies it to the node. One class serves all the standard curves, told
 * apart by a stored kind and a single number. The shorthand templates fix the kind at compile time
 * and differ only in how they supply that number.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"

namespace eng {

// Runs an inner action with its progress reshaped by a curve; lasts as long as the inner.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Borrowed: the ease keeps its own reference, so a caller that needs the action for longer
    // must retain it.
    FiniteTimeAction* getInnerAction() const { return m_inner; }

protected:
    // Returns false on a null inner action. Starting and stopping use the inner action unchecked,
    // so an ease whose init failed must not be run. The duration is copied here once; changing the
    // inner action's duration later does not change the ease's.
    bool initWithAction(FiniteTimeAction* inner);

private:
    FiniteTimeAction* m_inner = nullptr;  // retained
};

// An ease by one of the standard curves (see Easing.h). Created through the named
// shorthands below: EaseSineIn::create(action), EaseIn::create(action, rate) ...
class EaseCurve : public ActionEase {
public:
    // The parameter is the rate for the rate kinds and the period for the elastic ones; shorthands
    // of the other kinds leave it at 0.
    static EaseCurve* create(EaseKind kind, FiniteTimeAction* inner, float parameter = 0.f);
    bool init(EaseKind kind, FiniteTimeAction* inner, float parameter);

    void update(float t) override;
    EaseCurve* clone() const override;
    // Null when the inner action has no reverse; otherwise the parameter is kept and only the kind
    // is exchanged.
    EaseCurve* reverse() const override;
    const char* getName() const override { return easeName(m_kind); }
    EaseKind getKind() const { return m_kind; }
    float getParameter() const { return m_parameter; }

private:
    EaseKind m_kind = EaseKind::Linear;
    float m_parameter = 0.f;
};

// Not an action type itself: create returns a plain EaseCurve, so code that needs to know which
// curve it holds must ask getKind().
template <EaseKind Kind>
struct EaseShorthand {
    static EaseCurve* create(FiniteTimeAction* inner) { return EaseCurve::create(Kind, inner); }
};

// The rate has no default here, so a caller cannot fall back unnoticed on the 0 that
// EaseCurve::create would use.
template <EaseKind Kind>
struct EaseRateShorthand {
    static EaseCurve* create(FiniteTimeAction* inner, float rate) {
        return EaseCurve::create(Kind, inner, rate);
    }
};

// Without an argument the period is kDefaultElasticPeriod, not EaseCurve's own default of 0.
template <EaseKind Kind>
struct EaseElasticShorthand {
    static EaseCurve* create(FiniteTimeAction* inner, float period = kDefaultElasticPeriod) {
        return EaseCurve::create(Kind, inner, period);
    }
};

using EaseIn = EaseRateShorthand<EaseKind::RateIn>;
using EaseOut = EaseRateShorthand<EaseKind::RateOut>;
using EaseInOut = EaseRateShorthand<EaseKind::RateInOut>;
using EaseSineIn = EaseShorthand<EaseKind::SineIn>;
using EaseSineOut = EaseShorthand<EaseKind::SineOut>;
using EaseSineInOut = EaseShorthand<EaseKind::SineInOut>;
using EaseQuadraticIn = EaseShorthand<EaseKind::QuadraticIn>;
using EaseQuadraticOut = EaseShorthand<EaseKind::QuadraticOut>;
using EaseQuadraticInOut = EaseShorthand<EaseKind::QuadraticInOut>;
using EaseCubicIn = EaseShorthand<EaseKind::CubicIn>;
using EaseCubicOut = EaseShorthand<EaseKind::CubicOut>;
using EaseCubicInOut = EaseShorthand<EaseKind::CubicInOut>;
using EaseQuarticIn = EaseShorthand<EaseKind::QuarticIn>;
using EaseQuarticOut = EaseShorthand<EaseKind::QuarticOut>;
using EaseQuarticInOut = EaseShorthand<EaseKind::QuarticInOut>;
using EaseQuinticIn = EaseShorthand<EaseKind::QuinticIn>;
using EaseQuinticOut = EaseShorthand<EaseKind::QuinticOut>;
using EaseQuinticInOut = EaseShorthand<EaseKind::QuinticInOut>;
using EaseExponentialIn = EaseShorthand<EaseKind::ExponentialIn>;
using EaseExponentialOut = EaseShorthand<EaseKind::ExponentialOut>;
using EaseExponentialInOut = EaseShorthand<EaseKind::ExponentialInOut>;
using EaseCircleIn = EaseShorthand<EaseKind::CircleIn>;
using EaseCircleOut = EaseShorthand<EaseKind::CircleOut>;
using EaseCircleInOut = EaseShorthand<EaseKind::CircleInOut>;
using EaseElasticIn = EaseElasticShorthand<EaseKind::ElasticIn>;
using EaseElasticOut = EaseElasticShorthand<EaseKind::ElasticOut>;
using EaseElasticInOut = EaseElasticShorthand<EaseKind::ElasticInOut>;
using EaseBackIn = EaseShorthand<EaseKind::BackIn>;
using EaseBackOut = EaseShorthand<EaseKind::BackOut>;
using EaseBackInOut = EaseShorthand<EaseKind::BackInOut>;
using EaseBounceIn = EaseShorthand<EaseKind::BounceIn>;
using EaseBounceOut = EaseShorthand<EaseKind::BounceOut>;
using EaseBounceInOut = EaseShorthand<EaseKind::BounceInOut>;
// The bounce family's base wrapper: keeps the inner action's time linear.
using EaseBounce = EaseShorthand<EaseKind::Linear>;

}  // namespace eng
