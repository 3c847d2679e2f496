#pragma once

#include "engine/skeleton/VectorTimeline.h"

namespace eng {

// Bone position keys, added to the setup position.
class TranslateTimeline : public VectorTimeline {
public:
    TranslateTimeline(int frameCount, int boneIndex) : VectorTimeline(frameCount, boneIndex) {}
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

}  // namespace eng
