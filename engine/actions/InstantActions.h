#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace eng {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    const char* getName() const override { return "Show"; }
};

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override { return Show::create(); }
    const char* getName() const override { return "Hide"; }
};

// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return create(); }
    const char* getName() const override { return "ToggleVisibility"; }
};

// Puts the target at `position` (parent space).
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;
    Place* clone() const override { return create(m_position); }
    const char* getName() const override { return "Place"; }

private:
    Vec2 m_position;
};

// Removes the target from its parent. With cleanup (the default) its actions and timers
// stop, which also ends the sequence this step belongs to.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override { return create(m_cleanup); }
    const char* getName() const override { return "RemoveSelf"; }

private:
    bool m_cleanup = true;
};

}  // namespace eng
