/*
 * Turns mouse presses into one finger or two mirrored ones and sends them through InputInjector.
 * The count set by press() stays fixed until release or cancel, and zero means no gesture is
 * running.
 */
#include "host/window/MouseFingers.h"

#include "host/session/InputInjector.h"

namespace host {

namespace {

using Phase = InputInjector::Phase;
const int kIds[2] = {MouseFingers::kFirstFinger, MouseFingers::kSecondFinger};

}  // namespace

void MouseFingers::fingersAt(const eng::Vec2& pixel, const eng::Size& frame, eng::Vec2 out[2]) const {
    // The second finger mirrors the first through the frame's centre: in an 800 by 600 frame,
    // (100, 50) gives (700, 550). It is computed for a single finger too, but m_count keeps it
    // from being sent.
    out[0] = pixel;
    out[1] = {frame.width - pixel.x, frame.height - pixel.y};
}

void MouseFingers::press(const eng::Vec2& pixel, bool secondFinger, const eng::Size& frame) {
    if (m_count > 0) return;
    m_count = secondFinger ? 2 : 1;
    fingersAt(pixel, frame, m_last);
    InputInjector::touchPixels(Phase::Down, m_count, kIds, m_last);
}

void MouseFingers::move(const eng::Vec2& pixel, const eng::Size& frame) {
    if (m_count == 0) return;
    fingersAt(pixel, frame, m_last);
    InputInjector::touchPixels(Phase::Move, m_count, kIds, m_last);
}

void MouseFingers::release(const eng::Vec2& pixel, const eng::Size& frame) {
    if (m_count == 0) return;
    fingersAt(pixel, frame, m_last);
    InputInjector::touchPixels(Phase::Up, m_count, kIds, m_last);
    m_count = 0;
}

void MouseFingers::cancel() {
    if (m_count == 0) return;
    // No position is passed in, so the fingers are cancelled where they were last sent.
    InputInjector::touchPixels(Phase::Cancel, m_count, kIds, m_last);
    m_count = 0;
}

}  // namespace host
