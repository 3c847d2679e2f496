/*
 * Declares scaling to a fixed size and by a factor; the second reuses the first's update() by
 * turning its factors into end values at each start.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Scales the target to (sx, sy).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Only the end is copied; the clone reads its own start when it runs.
    ScaleTo* clone() const override { return create(getDuration(), m_endX, m_endY); }
    const char* getName() const override { return "ScaleTo"; }

protected:
    // Protected because ScaleBy computes the end from the start in its startWithTarget().
    float m_startX = 1.f, m_startY = 1.f;
    float m_endX = 1.f, m_endY = 1.f;
};

// Multiplies the target's scale by (sx, sy).
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    // Copies the factors, because once the action has started m_endX and m_endY hold products of
    // that run's starting scale.
    ScaleBy* clone() const override { return create(getDuration(), m_factorX, m_factorY); }
    ScaleBy* reverse() const override;
    const char* getName() const override { return "ScaleBy"; }

private:
    float m_factorX = 1.f, m_factorY = 1.f;
};

}  // namespace eng
