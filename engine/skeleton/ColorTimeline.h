#pragma once

#include "engine/base/Color.h"
#include "engine/skeleton/CurveTimeline.h"

namespace eng {

// Slot tint keys (r, g, b, a, each 0..1).
class ColorTimeline : public CurveTimeline {
public:
    ColorTimeline(int frameCount, int slotIndex);

    void setFrame(int frame, float time, const Color4F& color);
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    int getSlotIndex() const { return m_slotIndex; }

private:
    int m_slotIndex;
    std::vector<Color4F> m_colors;
};

}  // namespace eng
