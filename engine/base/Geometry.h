/*
 * Small value types for 2D geometry: vectors, sizes and rectangles made of both, with arithmetic,
 * overlap and distance tests. A Rect stores its origin and size, and its edges are computed from
 * the two on demand. The tests expect non-negative sizes, because nothing here swaps reversed
 * edges. Equality is exact float comparison; fuzzyEquals is the tolerant form for vectors.
 */
#pragma once

#include <cmath>

namespace eng {

// Points and vectors in design points (y up).
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, which is enough for comparing against a squared limit.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector: (1, 0) cross (0, 1) is 1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    Vec2 normalized() const {
        float len = length();
        // The zero vector has no direction and stays zero, which avoids dividing by zero.
        return len > 0.f ? Vec2{x / len, y / len} : Vec2{};
    }
    // Angle of the vector in radians, counter-clockwise from +x.
    float angle() const { return std::atan2(y, x); }
    // The tolerance applies per axis, so with 1 the points (0, 0) and (1, 1) match although they
    // are about 1.41 apart.
    bool fuzzyEquals(const Vec2& o, float tolerance) const {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }
};

using Point = Vec2;

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    constexpr bool containsPoint(const Vec2& p) const {
        // A negative width puts getMaxX below getMinX, and then no point is inside.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as intersecting.
    constexpr bool intersectsRect(const Rect& r) const {
        // Two rectangles miss each other only when one ends before the other starts on some axis,
        // so the four ways to miss are tested and negated.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    // The shortest distance between the two rectangles' edges; 0 when they touch or overlap.
    float distanceTo(const Rect& r) const;
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

// An empty rectangle is not skipped: joining {0, 0, 0, 0} with {10, 10, 5, 5} gives {0, 0, 15,
// 15}.
inline Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::fmin(getMinX(), r.getMinX());
    float minY = std::fmin(getMinY(), r.getMinY());
    float maxX = std::fmax(getMaxX(), r.getMaxX());
    float maxY = std::fmax(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

inline float Rect::distanceTo(const Rect& r) const {
    // On each axis at most one difference is positive, and that is the gap; with an overlap both
    // are negative and clamp to 0. Gaps of 3 and 4 give a distance of 5.
    const float dx = std::fmax(0.f, std::fmax(getMinX() - r.getMaxX(), r.getMinX() - getMaxX()));
    const float dy = std::fmax(0.f, std::fmax(getMinY() - r.getMaxY(), r.getMinY() - getMaxY()));
    return std::hypot(dx, dy);
}

constexpr float degreesToRadians(float degrees) { return degrees * 0.017453292519943295f; }
constexpr float radiansToDegrees(float radians) { return radians * 57.29577951308232f; }

}  // namespace eng
