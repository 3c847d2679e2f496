#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// The geometry of painted strokes: curve sampling, smoothing control points and the key points
// a finger's stroke is reduced to before it is redrawn smoothed. Distances are in points.
namespace tqstroke {

using Points = std::vector<eng::Vec2>;

// Samples of a cubic Bezier: a quarter of its control polygon's length, at least one.
int bezierSteps(const eng::Vec2& p0, const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3);
eng::Vec2 cubicPoint(const eng::Vec2& p0, const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3, float t);
// Cubic control points of the quadratic Bezier (p0, c, p1).
void quadraticToCubic(const eng::Vec2& p0, const eng::Vec2& c, const eng::Vec2& p1, eng::Vec2& c1, eng::Vec2& c2);

// Smoothing for the turn at b between a and c: 0 up to 15 degrees, 1/3 from 135 degrees.
float autoSmoothing(const eng::Vec2& a, const eng::Vec2& b, const eng::Vec2& c);
// Control points around b: `before` on a's side, `after` on c's side. k = 0 chooses automatically.
void controlPoints(const eng::Vec2& a, const eng::Vec2& b, const eng::Vec2& c, float k, eng::Vec2& before,
                   eng::Vec2& after);

// `points` without consecutive repeats, into `out`.
void dropRepeats(const Points& points, Points& out);
// First and last point, and the sharpest turn of every stretch that bends by more than 5
// degrees over more than 10 points; fewer than 3 points are all kept.
void keyPoints(const Points& points, Points& out);

}  // namespace tqstroke
