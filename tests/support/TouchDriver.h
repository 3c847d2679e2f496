#pragma once

#include <map>

#include "engine/base/Geometry.h"
#include "engine/input/TouchDispatcher.h"

namespace yumbly::test {

// Fingers for tests, in design points (y up), through the engine's touch dispatcher, with the
// director's frames stepped on the manual clock in between. Each finger is a touch id; one
// that is not given is finger 1. Gestures that take time step one frame per move.
class TouchDriver {
public:
    static constexpr float kFrame = 1.f / 60.f;

    void down(const eng::Vec2& at, int id = 1);
    void move(const eng::Vec2& to, int id = 1);
    // Lifts the finger where it is now.
    void up(int id = 1);
    void cancel(int id = 1);
    // Down and up at one point, in the same frame.
    void tap(const eng::Vec2& at, int id = 1);
    // Down at `from`, `steps` equal moves a frame apart ending at `to`, then up there.
    void drag(const eng::Vec2& from, const eng::Vec2& to, int steps = 4, int id = 1);
    // Down, `seconds` of frames, up.
    void hold(const eng::Vec2& at, float seconds, int id = 1);

    // The director's frames (timers, actions, drawing) and the manual clock with them.
    static void stepFrames(int count, float dt = kFrame);
    static void stepSeconds(float seconds);

    // Where the finger is now (or was last).
    eng::Vec2 location(int id = 1) const;

private:
    void send(eng::TouchPhase phase, int id, const eng::Vec2& at);

    std::map<int, eng::Vec2> m_fingers;
};

}  // namespace yumbly::test
