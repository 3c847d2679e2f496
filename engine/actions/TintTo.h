#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace eng {

// Changes the target's colour from its value at the start to (r, g, b).
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override { return create(getDuration(), m_end.r, m_end.g, m_end.b); }
    const char* getName() const override { return "TintTo"; }

private:
    Color3B m_start;
    Color3B m_end;
};

}  // namespace eng
