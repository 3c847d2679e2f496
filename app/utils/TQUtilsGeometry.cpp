/*
 * Converts and compares angles, and manages small heap arrays of points, colours and string
 * pointers for callers that use raw pointers. The array helpers come in pairs whose ownership
 * rules must match.
 */
#include <cmath>
#include <numbers>

#include "app/utils/TQUtils.h"

float TQUtils::radianToDegree(float r) {
    return r * 57.295776f;
}

float TQUtils::degreeToRadian(float d) {
    return d * 0.017453292f;
}

// Slope angle of the line through both points, above -pi/2 and up to pi/2. Testing dy first makes
// equal points give 0, and testing dx avoids a division by zero.
float TQUtils::twoPointRadian(const eng::Vec2& a, const eng::Vec2& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    if (dy == 0.f) return 0.f;
    if (dx == 0.f) return std::numbers::pi_v<float> / 2.f;
    return std::atan(dy / dx);
}

// Direction from b to a as a full-turn angle: with b at the origin, a = (1, -1) has slope -pi/4
// and gives 7pi/4. Equal points give pi.
float TQUtils::twoPointRadianNormal(const eng::Vec2& a, const eng::Vec2& b) {
    constexpr float pi = std::numbers::pi_v<float>;
    float r = twoPointRadian(a, b);
    if (a.x > b.x) return (a.y > b.y || r >= 0.f) ? r : r + 2.f * pi;
    return (a.y > b.y && r >= 0.f) ? r : r + pi;
}

// Smallest angle between two directions: 350 and 10 differ by 340, which gives 20. One turn at
// most is removed, so a and b must lie within 360 of each other.
float TQUtils::subDegree(float a, float b) {
    float d = a - b;
    if (d < -180.f) return d + 360.f;
    if (d < 0.f) return -d;
    if (d > 180.f) return 360.f - d;
    return d;
}

// The array borrows the strings' buffers, so it is valid only while list and its strings stay
// unchanged. It needs list.size() slots; no terminator is written.
void TQUtils::vectorToArray(const std::vector<std::string>& list, const char** array) {
    if (!array) return;
    for (size_t i = 0; i < list.size(); ++i) array[i] = list[i].c_str();
}

void TQUtils::clearCcpArray(std::vector<eng::Vec2*>& points) {
    for (eng::Vec2* point : points) delete point;
    points.clear();
}

void TQUtils::releaseCcpArray(std::vector<eng::Vec2*>* points) {
    if (!points) return;
    clearCcpArray(*points);
    delete points;
}

// Each copy is its own allocation; release them through deleteColorArray with the same n.
eng::Color4F** TQUtils::cloneColorArray(const eng::Color4F* colours, int n) {
    if (!colours || n <= 0) return nullptr;
    auto** copies = new eng::Color4F*[static_cast<size_t>(n)];
    for (int i = 0; i < n; ++i) copies[i] = new eng::Color4F(colours[i]);
    return copies;
}

void TQUtils::deleteColorArray(eng::Color4F** array, int n) {
    if (!array) return;
    for (int i = 0; i < n; ++i) delete array[i];
    delete[] array;
}
