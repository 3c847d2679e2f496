/*
 * Stores x and y side by side, two floats per key, and blends neighbouring keys for a given time.
 */
#include "engine/skeleton/VectorTimeline.h"

namespace eng {

VectorTimeline::VectorTimeline(int frameCount, int boneIndex)
    : CurveTimeline(frameCount), m_boneIndex(boneIndex), m_values(frameCount * 2, 0.f) {}

void VectorTimeline::setFrame(int frame, float time, float x, float y) {
    m_times[frame] = time;
    m_values[frame * 2] = x;
    m_values[frame * 2 + 1] = y;
}

bool VectorTimeline::sample(float time, float& x, float& y) const {
    int frame;
    float percent;
    if (!locate(time, frame, percent)) return false;
    x = m_values[frame * 2];
    y = m_values[frame * 2 + 1];
    // The last key has no successor and is held; otherwise x keys 10 and 20 at percent 0.25 give
    // 12.5.
    if (frame + 1 < getFrameCount()) {
        x += (m_values[frame * 2 + 2] - x) * percent;
        y += (m_values[frame * 2 + 3] - y) * percent;
    }
    return true;
}

}  // namespace eng
