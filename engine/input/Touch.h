#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

// One finger on the screen, from the moment it comes down until it lifts or is cancelled.
// Every location is a design point (origin bottom-left, y up).
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location)
        : m_id(id), m_location(location), m_previous(location), m_start(location) {}

    int getID() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    // Where the finger was at the event before the latest one.
    const Vec2& getPreviousLocation() const { return m_previous; }
    // Where the finger came down.
    const Vec2& getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    void moveTo(const Vec2& location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

}  // namespace eng
