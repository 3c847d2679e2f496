#pragma once

#include "engine/skeleton/VectorTimeline.h"

namespace eng {

// Bone scale keys, multiplying the setup scale.
class ScaleTimeline : public VectorTimeline {
public:
    ScaleTimeline(int frameCount, int boneIndex) : VectorTimeline(frameCount, boneIndex) {}
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

}  // namespace eng
