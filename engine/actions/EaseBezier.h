#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

// An ease along a custom cubic Bezier curve from (0, 0) to (1, 1) with the control points
// (x1, y1) and (x2, y2), as a layout editor draws it (see cubicBezierEase).
class EaseBezier : public ActionEase {
public:
    static EaseBezier* create(FiniteTimeAction* inner, float x1, float y1, float x2, float y2);
    bool init(FiniteTimeAction* inner, float x1, float y1, float x2, float y2);

    void update(float t) override;
    EaseBezier* clone() const override;
    // The curve turned half a turn about (0.5, 0.5), around the reversed inner action.
    EaseBezier* reverse() const override;
    const char* getName() const override { return "EaseBezier"; }

private:
    float m_x1 = 0.f, m_y1 = 0.f, m_x2 = 1.f, m_y2 = 1.f;
};

}  // namespace eng
