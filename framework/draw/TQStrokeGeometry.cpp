/*
 * Pure functions on points, with no state between calls. One group samples curves and places their
 * control points; the other thins a recorded stroke, either by dropping repeats or by keeping its
 * ends and sharpest turns. Results that are lists go into a vector of the caller's.
 */
#include "framework/draw/TQStrokeGeometry.h"

#include <algorithm>
#include <cmath>

namespace tqstroke {

namespace {

constexpr float kDegrees = 180.f / 3.14159265358979f;
constexpr float kKeyTurnDegrees = 5.f;
constexpr float kKeyTravel = 10.f;

// 0 ... 180 degrees between two directions in radians.
float angleBetween(float a, float b) {
    // Directions just either side of the wrap differ by nearly a full turn: 350 degrees apart
    // folds to 10.
    float d = std::fabs(a - b) * kDegrees;
    d = std::fmod(d, 360.f);
    return d > 180.f ? 360.f - d : d;
}

// Angle at b between its two neighbours, 0 ... 180 degrees (small = sharp).
float cornerAngle(const eng::Vec2& a, const eng::Vec2& b, const eng::Vec2& c) {
    // Both vectors point away from b, so a straight run gives 180 and a full reversal 0, the
    // opposite sense to the turn in autoSmoothing.
    return angleBetween((a - b).angle(), (c - b).angle());
}

}  // namespace

int bezierSteps(const eng::Vec2& p0, const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3) {
    float length = p0.distance(p1) + p1.distance(p2) + p2.distance(p3);
    // A polygon of length 42 gives 10 steps; one of length 3 would give 0, hence the minimum,
    // which also lets a caller divide by the result.
    return std::max(1, static_cast<int>(std::floor(length / 4.f)));
}

eng::Vec2 cubicPoint(const eng::Vec2& p0, const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3, float t) {
    float u = 1.f - t;
    return p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t);
}

void quadraticToCubic(const eng::Vec2& p0, const eng::Vec2& c, const eng::Vec2& p1, eng::Vec2& c1, eng::Vec2& c2) {
    c1 = p0 + (c - p0) * (2.f / 3.f);
    c2 = c1 + (p1 - p0) * (1.f / 3.f);
}

float autoSmoothing(const eng::Vec2& a, const eng::Vec2& b, const eng::Vec2& c) {
    float turn = angleBetween((b - a).angle(), (c - b).angle());
    if (turn <= 15.f) return 0.f;
    if (turn >= 135.f) return 1.f / 3.f;
    return (turn - 15.f) / 90.f / 3.f;
}

void controlPoints(const eng::Vec2& a, const eng::Vec2& b, const eng::Vec2& c, float k, eng::Vec2& before,
                   eng::Vec2& after) {
    if (k == 0.f) k = autoSmoothing(a, b, c);
    float d1 = b.distance(a), d2 = c.distance(b);
    // Splits k by the neighbours' distances: d1 = 10, d2 = 30 and k = 0.4 give t = 0.1 before b
    // and 0.3 after it. If the three points coincide, t is 0 and both control points equal b.
    float t = d1 + d2 > 0.f ? k * d1 / (d1 + d2) : 0.f;
    before = b + (a - c) * t;
    after = b - (a - c) * (k - t);
}

void dropRepeats(const Points& points, Points& out) {
    // `points` and `out` must be different vectors, here and in keyPoints, because clearing `out`
    // would empty the input.
    out.clear();
    for (const eng::Vec2& p : points) {
        if (out.empty() || out.back() != p) out.push_back(p);
    }
}

void keyPoints(const Points& points, Points& out) {
    out.clear();
    const size_t n = points.size();
    if (n < 3) {
        out = points;
        return;
    }
    out.push_back(points.front());
    size_t anchor = 0;
    size_t reference = 0;  // first point after the anchor; 0 while none was seen
    float referenceDirection = 0.f;
    float travelled = 0.f;
    for (size_t i = 1; i < n; ++i) {
        travelled += points[i].distance(points[i - 1]);
        float direction = (points[i] - points[anchor]).angle();
        if (reference == 0) {
            reference = i;
            referenceDirection = direction;
            continue;
        }
        // Example: (0,0), (6,0), (12,0), (12,6). At the last point 18 has been travelled and the
        // direction from the anchor is about 27 degrees off, so the stretch is searched; (12,0)
        // has the smallest corner, 90 degrees, and is kept.
        if (angleBetween(direction, referenceDirection) <= kKeyTurnDegrees || travelled <= kKeyTravel) continue;
        // Only points with a neighbour on both sides have a corner.
        size_t first = std::max<size_t>(reference, 1), last = std::min(i, n - 2);
        size_t sharpest = first;
        for (size_t j = first + 1; j <= last; ++j) {
            if (cornerAngle(points[j - 1], points[j], points[j + 1]) <
                cornerAngle(points[sharpest - 1], points[sharpest], points[sharpest + 1])) {
                sharpest = j;
            }
        }
        if (first <= last && out.back() != points[sharpest]) out.push_back(points[sharpest]);
        // The next stretch starts at the point that revealed the bend, not at the corner just
        // kept.
        anchor = i;
        reference = 0;
        travelled = 0.f;
    }
    if (out.back() != points.back()) out.push_back(points.back());
}

}  // namespace tqstroke
