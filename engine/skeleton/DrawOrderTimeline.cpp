/*
 * Rewrites the skeleton's draw order from the key in effect, which holds until the next one.
 */
#include "engine/skeleton/DrawOrderTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace eng {

DrawOrderTimeline::DrawOrderTimeline(int frameCount) : Timeline(frameCount), m_orders(frameCount) {}

void DrawOrderTimeline::setFrame(int frame, float time, std::vector<int> slotOrder) {
    m_times[frame] = time;
    m_orders[frame] = std::move(slotOrder);
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float) const {
    int frame = frameAt(time);
    if (frame < 0) return;
    std::vector<Slot*>& drawOrder = skeleton.getDrawOrder();
    std::vector<Slot>& slots = skeleton.getSlots();
    const std::vector<int>& order = m_orders[frame];
    // A non-empty order needs a valid slot index for every draw position: {2, 0, 1} puts slot 2 at
    // position 0.
    for (size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = &slots[order.empty() ? i : order[i]];
}

}  // namespace eng
