#pragma once

#include "engine/skeleton/Curve.h"
#include "engine/skeleton/Timeline.h"

namespace eng {

// A timeline whose values are interpolated between keys; each key's curve shapes the
// way to the next key.
class CurveTimeline : public Timeline {
public:
    void setCurve(int frame, const Curve& curve) { m_curves[frame] = curve; }
    const Curve& getCurve(int frame) const { return m_curves[frame]; }

protected:
    explicit CurveTimeline(int frameCount) : Timeline(frameCount), m_curves(frameCount, Curve::linear()) {}
    // Finds where `time` falls: false before the first key; otherwise `frame` is the key
    // at or before it and `percent` the eased way to the next key (0 on the last key).
    bool locate(float time, int& frame, float& percent) const;

private:
    std::vector<Curve> m_curves;
};

}  // namespace eng
