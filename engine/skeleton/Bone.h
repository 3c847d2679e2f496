#pragma once

namespace eng {

struct BoneData;

// A posed bone. The local pose (x, y, rotation, scale) is what animations write; the
// world transform is derived from it and the parent's by updateWorldTransform, parents
// first. World values are in skeleton space (y up, rotation counter-clockwise).
class Bone {
public:
    Bone(const BoneData& data, Bone* parent);

    const BoneData& getData() const { return m_data; }
    Bone* getParent() const { return m_parent; }
    void setToSetupPose();
    // World rotation adds the parent's unless inheritRotation is off, world scale
    // multiplies the parent's unless inheritScale is off; the position always follows
    // the parent's full transform. Flips mirror the root's placement and every axis.
    void updateWorldTransform(bool flipX, bool flipY);

    // Local pose.
    float x = 0.f, y = 0.f;
    float rotation = 0.f;  // degrees
    float scaleX = 1.f, scaleY = 1.f;

    // World transform: world = (m00 m01; m10 m11) * local + (worldX, worldY).
    float m00 = 1.f, m01 = 0.f, m10 = 0.f, m11 = 1.f;
    float worldX = 0.f, worldY = 0.f;
    float worldRotation = 0.f;
    float worldScaleX = 1.f, worldScaleY = 1.f;

private:
    const BoneData& m_data;
    Bone* m_parent;
};

}  // namespace eng
