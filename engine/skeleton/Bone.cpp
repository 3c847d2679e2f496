/*
 * Turns a bone's local pose into its world matrix. updateWorldTransform reads the parent's
 * finished values, so within a pass each parent has to be updated before its children.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/skeleton/BoneData.h"

namespace eng {

Bone::Bone(const BoneData& data, Bone* parent) : m_data(data), m_parent(parent) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    x = m_data.x;
    y = m_data.y;
    rotation = m_data.rotation;
    scaleX = m_data.scaleX;
    scaleY = m_data.scaleY;
}

void Bone::updateWorldTransform(bool flipX, bool flipY) {
    if (m_parent) {
        // The parent's matrix already contains the flips, so a child's position is not negated
        // again as a root's is.
        worldX = x * m_parent->m00 + y * m_parent->m01 + m_parent->worldX;
        worldY = x * m_parent->m10 + y * m_parent->m11 + m_parent->worldY;
        worldScaleX = m_data.inheritScale ? m_parent->worldScaleX * scaleX : scaleX;
        worldScaleY = m_data.inheritScale ? m_parent->worldScaleY * scaleY : scaleY;
        worldRotation = m_data.inheritRotation ? m_parent->worldRotation + rotation : rotation;
    } else {
        worldX = flipX ? -x : x;
        worldY = flipY ? -y : y;
        worldScaleX = scaleX;
        worldScaleY = scaleY;
        worldRotation = rotation;
    }
    float radians = degreesToRadians(worldRotation);
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    m00 = cosine * worldScaleX;
    m10 = sine * worldScaleX;
    m01 = -sine * worldScaleY;
    m11 = cosine * worldScaleY;
    // worldRotation and worldScaleX carry no flip, so every bone mirrors its own freshly built
    // matrix; at rotation 0 and scale 1, flipX gives m00 = -1.
    if (flipX) {
        m00 = -m00;
        m01 = -m01;
    }
    if (flipY) {
        m10 = -m10;
        m11 = -m11;
    }
}

}  // namespace eng
