#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Turns the target to `degrees` (clockwise) along the shorter way round; it ends on
// exactly `degrees`.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(getDuration(), m_end); }
    const char* getName() const override { return "RotateTo"; }

private:
    float m_start = 0.f;
    float m_delta = 0.f;
    float m_end = 0.f;
};

// Turns the target by `degrees` (clockwise when positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(getDuration(), m_delta); }
    RotateBy* reverse() const override { return create(getDuration(), -m_delta); }
    const char* getName() const override { return "RotateBy"; }

private:
    float m_start = 0.f;
    float m_delta = 0.f;
};

}  // namespace eng
