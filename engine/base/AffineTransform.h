#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1.f, 0.f, 0.f, 1.f, x, y}; }

    AffineTransform translate(float x, float y) const;
    AffineTransform scale(float sx, float sy) const;
    // Rotation in radians, counter-clockwise (callers convert the engine's clockwise degrees).
    AffineTransform rotate(float radians) const;
    // this first, then `other`: concat(t1, t2) maps p to t2(t1(p)).
    AffineTransform concat(const AffineTransform& other) const;
    AffineTransform invert() const;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyToVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace eng
