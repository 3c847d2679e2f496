/*
 * Moves a bone toward setup position plus key: with setup 10, key 5, current 11 and alpha 0.5, x
 * becomes 13.
 */
#include "engine/skeleton/TranslateTimeline.h"

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

void TranslateTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    float x, y;
    if (!sample(time, x, y)) return;
    Bone& bone = skeleton.getBones()[m_boneIndex];
    bone.x += (bone.getData().x + x - bone.x) * alpha;
    bone.y += (bone.getData().y + y - bone.y) * alpha;
}

}  // namespace eng
