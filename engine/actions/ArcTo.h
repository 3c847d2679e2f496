#pragma once

#include "engine/actions/MoveActions.h"

namespace eng {

// Moves the target to `position` (parent space) along a parabola that rises `height` points
// above the straight line at half time (a thrown thing); a negative height dips below it.
class ArcTo : public MoveTo {
public:
    static ArcTo* create(float duration, const Vec2& position, float height);
    bool init(float duration, const Vec2& position, float height);
    void update(float t) override;
    ArcTo* clone() const override;
    const char* getName() const override { return "ArcTo"; }

private:
    Vec2 m_end;
    float m_height = 0.f;
};

}  // namespace eng
