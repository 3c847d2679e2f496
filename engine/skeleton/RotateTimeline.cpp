/*
 * Rotates a bone by interpolating between two angle keys and mixing the result into its current
 * rotation. Both steps turn through shortestTurn, so neither goes the long way round.
 */
#include "engine/skeleton/RotateTimeline.h"

#include <cmath>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

namespace {

// The same turn within -180..180 degrees.
float shortestTurn(float degrees) {
    // Rounds to the nearest whole turn, so 270 becomes -90.
    return std::remainder(degrees, 360.f);
}

}  // namespace

RotateTimeline::RotateTimeline(int frameCount, int boneIndex)
    : CurveTimeline(frameCount), m_boneIndex(boneIndex), m_angles(frameCount, 0.f) {}

void RotateTimeline::setFrame(int frame, float time, float angle) {
    m_times[frame] = time;
    m_angles[frame] = angle;
}

void RotateTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    int frame;
    float percent;
    if (!locate(time, frame, percent)) return;
    float angle = m_angles[frame];
    // From 170 to -170 the difference of -340 becomes 20, so halfway gives 180.
    if (frame + 1 < getFrameCount()) angle += shortestTurn(m_angles[frame + 1] - angle) * percent;
    Bone& bone = skeleton.getBones()[m_boneIndex];
    bone.rotation += shortestTurn(bone.getData().rotation + angle - bone.rotation) * alpha;
}

}  // namespace eng
