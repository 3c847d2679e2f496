#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// One coordinate of the cubic with end points 0 and 1 and control values c1, c2.
float cubic(float t, float c1, float c2) {
    float u = 1.f - t;
    return 3.f * u * u * t * c1 + 3.f * u * t * t * c2 + t * t * t;
}

float cubicSlope(float t, float c1, float c2) {
    float u = 1.f - t;
    return 3.f * u * u * c1 + 6.f * u * t * (c2 - c1) + 3.f * t * t * (1.f - c2);
}

}  // namespace

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
    Curve curve(Type::Bezier);
    curve.m_cx1 = std::clamp(cx1, 0.f, 1.f);
    curve.m_cy1 = cy1;
    curve.m_cx2 = std::clamp(cx2, 0.f, 1.f);
    curve.m_cy2 = cy2;
    return curve;
}

float Curve::apply(float percent) const {
    percent = std::clamp(percent, 0.f, 1.f);
    switch (m_type) {
        case Type::Linear:
            return percent;
        case Type::Stepped:
            return percent >= 1.f ? 1.f : 0.f;
        case Type::Bezier:
            break;
    }
    // x(t) is monotonic on 0..1: Newton steps, falling back to bisection where the
    // slope vanishes or a step leaves the bracket.
    float low = 0.f, high = 1.f, t = percent;
    for (int i = 0; i < 16; ++i) {
        float error = cubic(t, m_cx1, m_cx2) - percent;
        if (std::fabs(error) < 1e-6f) break;
        if (error > 0.f)
            high = t;
        else
            low = t;
        float slope = cubicSlope(t, m_cx1, m_cx2);
        float next = slope > 1e-6f ? t - error / slope : low - 1.f;
        t = next > low && next < high ? next : (low + high) * 0.5f;
    }
    return cubic(t, m_cy1, m_cy2);
}

}  // namespace eng
