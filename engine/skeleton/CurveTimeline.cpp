/*
 * Converts a time into a key index and the eased fraction toward the next key.
 */
#include "engine/skeleton/CurveTimeline.h"

namespace eng {

bool CurveTimeline::locate(float time, int& frame, float& percent) const {
    frame = frameAt(time);
    if (frame < 0) return false;
    percent = 0.f;
    if (frame + 1 >= getFrameCount()) return true;
    float span = m_times[frame + 1] - m_times[frame];
    // Two keys at the same time would divide by zero.
    float linear = span > 0.f ? (time - m_times[frame]) / span : 1.f;
    percent = m_curves[frame].apply(linear);
    return true;
}

}  // namespace eng
