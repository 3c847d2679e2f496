/*
 * Turns finger gestures into dispatcher events of one touch each. Every event goes through send,
 * which notes the finger's point under its id, so lifting or cancelling needs only the id.
 */
#include "tests/support/TouchDriver.h"

#include <cmath>

#include "engine/scene/Director.h"

namespace yumbly::test {

void TouchDriver::send(eng::TouchPhase phase, int id, const eng::Vec2& at) {
    m_fingers[id] = at;
    eng::TouchDispatcher::getInstance()->dispatchTouches(phase, 1, &id, &at);
}

void TouchDriver::down(const eng::Vec2& at, int id) {
    send(eng::TouchPhase::Began, id, at);
}

void TouchDriver::move(const eng::Vec2& to, int id) {
    send(eng::TouchPhase::Moved, id, to);
}

void TouchDriver::up(int id) {
    send(eng::TouchPhase::Ended, id, location(id));
}

void TouchDriver::cancel(int id) {
    send(eng::TouchPhase::Cancelled, id, location(id));
}

void TouchDriver::tap(const eng::Vec2& at, int id) {
    down(at, id);
    up(id);
}

// A frame runs before each move, so the last move and the lift share a frame. With 4 steps t is
// 0.25, 0.5, 0.75 and 1; with 0 the finger lifts at `from`.
void TouchDriver::drag(const eng::Vec2& from, const eng::Vec2& to, int steps, int id) {
    down(from, id);
    for (int i = 1; i <= steps; ++i) {
        stepFrames(1);
        float t = static_cast<float>(i) / static_cast<float>(steps);
        move(from + (to - from) * t, id);
    }
    up(id);
}

void TouchDriver::hold(const eng::Vec2& at, float seconds, int id) {
    down(at, id);
    stepSeconds(seconds);
    up(id);
}

void TouchDriver::stepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) eng::Director::getInstance()->stepFrame(dt);
}

// Rounds to the nearest whole frame: 1.4 s steps 84.
void TouchDriver::stepSeconds(float seconds) {
    stepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

// An id never sent answers a default point.
eng::Vec2 TouchDriver::location(int id) const {
    auto finger = m_fingers.find(id);
    return finger != m_fingers.end() ? finger->second : eng::Vec2{};
}

}  // namespace yumbly::test
