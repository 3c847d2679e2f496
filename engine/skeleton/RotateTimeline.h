#pragma once

#include "engine/skeleton/CurveTimeline.h"

namespace eng {

// Bone rotation keys in degrees, added to the setup rotation; turns take the short way.
class RotateTimeline : public CurveTimeline {
public:
    RotateTimeline(int frameCount, int boneIndex);

    void setFrame(int frame, float time, float angle);
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    int getBoneIndex() const { return m_boneIndex; }

private:
    int m_boneIndex;
    std::vector<float> m_angles;
};

}  // namespace eng
