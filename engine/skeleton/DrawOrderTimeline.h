#pragma once

#include "engine/skeleton/Timeline.h"

namespace eng {

// Keys of the whole draw order: for each position, the index of the slot drawn there.
// An empty order restores the setup order. Not mixed.
class DrawOrderTimeline : public Timeline {
public:
    explicit DrawOrderTimeline(int frameCount);

    void setFrame(int frame, float time, std::vector<int> slotOrder);
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    std::vector<std::vector<int>> m_orders;
};

}  // namespace eng
