/*
 * Moves a bone's scale by alpha toward its setup scale multiplied by the sampled key.
 */
#include "engine/skeleton/ScaleTimeline.h"

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

void ScaleTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    float x, y;
    if (!sample(time, x, y)) return;
    Bone& bone = skeleton.getBones()[m_boneIndex];
    // Setup 2, key 1.5, current 2 and alpha 0.5 give 2.5.
    bone.scaleX += (bone.getData().scaleX * x - bone.scaleX) * alpha;
    bone.scaleY += (bone.getData().scaleY * y - bone.scaleY) * alpha;
}

}  // namespace eng
