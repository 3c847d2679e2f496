/*
 * Tints a slot by interpolating between two colour keys, then moving the slot's current colour
 * toward the result by alpha. Before the first key the slot keeps its colour.
 */
#include "engine/skeleton/ColorTimeline.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Slot.h"

namespace eng {

namespace {

Color4F mix(const Color4F& from, const Color4F& to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}

}  // namespace

ColorTimeline::ColorTimeline(int frameCount, int slotIndex)
    : CurveTimeline(frameCount), m_slotIndex(slotIndex), m_colors(frameCount) {}

void ColorTimeline::setFrame(int frame, float time, const Color4F& color) {
    m_times[frame] = time;
    m_colors[frame] = color;
}

void ColorTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    int frame;
    float percent;
    if (!locate(time, frame, percent)) return;
    Color4F color = m_colors[frame];
    // The last key has no successor and its colour is held.
    if (frame + 1 < getFrameCount()) color = mix(color, m_colors[frame + 1], percent);
    Slot& slot = skeleton.getSlots()[m_slotIndex];
    // A current red of 1, a key red of 0 and alpha 0.25 give 0.75.
    slot.color = mix(slot.color, color, alpha);
}

}  // namespace eng
