#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace eng {

// Moves the target by `delta` (parent space) from where it is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(getDuration(), m_delta); }
    MoveBy* reverse() const override { return create(getDuration(), -m_delta); }
    const char* getName() const override { return "MoveBy"; }

protected:
    Vec2 m_delta;
    Vec2 m_start;
};

// Moves the target to `position` (parent space).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override { return create(getDuration(), m_end); }
    MoveTo* reverse() const override;
    const char* getName() const override { return "MoveTo"; }

private:
    Vec2 m_end;
};

}  // namespace eng
