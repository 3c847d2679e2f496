#pragma once

#include "engine/base/Geometry.h"

namespace host {

// The mouse as a finger. With Ctrl held when the button goes down a second finger joins,
// mirrored through the middle of the window, so dragging pinches and circling twists.
class MouseFingers {
public:
    // Positions in window pixels (origin top-left); `frame` is the window size in pixels.
    void press(const eng::Vec2& pixel, bool secondFinger, const eng::Size& frame);
    void move(const eng::Vec2& pixel, const eng::Size& frame);
    void release(const eng::Vec2& pixel, const eng::Size& frame);
    // The window lost the mouse (focus, background): fingers are cancelled.
    void cancel();
    bool isDown() const { return m_count > 0; }

    static constexpr int kFirstFinger = 0;
    static constexpr int kSecondFinger = 1;

private:
    void fingersAt(const eng::Vec2& pixel, const eng::Size& frame, eng::Vec2 out[2]) const;

    int m_count = 0;
    eng::Vec2 m_last[2];
};

}  // namespace host
