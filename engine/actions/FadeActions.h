#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace eng {

// Changes the target's opacity from its value at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(getDuration(), m_end); }
    const char* getName() const override { return "FadeTo"; }

protected:
    uint8_t m_start = 255;
    uint8_t m_end = 255;
};

// From fully transparent to opaque, whatever the opacity was.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    void startWithTarget(Node* target) override;
    FadeIn* clone() const override { return create(getDuration()); }
    FadeTo* reverse() const override;
    const char* getName() const override { return "FadeIn"; }
};

// From opaque to fully transparent, whatever the opacity was.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    void startWithTarget(Node* target) override;
    FadeOut* clone() const override { return create(getDuration()); }
    FadeTo* reverse() const override { return FadeIn::create(getDuration()); }
    const char* getName() const override { return "FadeOut"; }
};

}  // namespace eng
