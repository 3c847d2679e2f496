/*
 * Places a textured rectangle on a bone and computes its corners. The placement setters and
 * setRegion only mark the corner offsets stale; getOffsets rebuilds them in bone space at the next
 * read, and computeWorldVertices carries them through the bone's matrix. Offsets and UVs share one
 * corner order, so a change to the order in one array must be made in the other.
 */
#include "engine/skeleton/RegionAttachment.h"

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Bone.h"

namespace eng {

namespace {

void setIfChanged(float& field, float value, bool& dirty) {
    // Writing the same value again costs no rebuild.
    if (field == value) return;
    field = value;
    dirty = true;
}

}  // namespace

RegionAttachment::RegionAttachment(std::string name) : Attachment(std::move(name)) {}

void RegionAttachment::setX(float x) {
    setIfChanged(m_x, x, m_offsetsDirty);
}
void RegionAttachment::setY(float y) {
    setIfChanged(m_y, y, m_offsetsDirty);
}
void RegionAttachment::setScaleX(float scaleX) {
    setIfChanged(m_scaleX, scaleX, m_offsetsDirty);
}
void RegionAttachment::setScaleY(float scaleY) {
    setIfChanged(m_scaleY, scaleY, m_offsetsDirty);
}
void RegionAttachment::setRotation(float degrees) {
    setIfChanged(m_rotation, degrees, m_offsetsDirty);
}
void RegionAttachment::setWidth(float width) {
    setIfChanged(m_width, width, m_offsetsDirty);
}
void RegionAttachment::setHeight(float height) {
    setIfChanged(m_height, height, m_offsetsDirty);
}

// The attachment's own width and height are left alone; the region's sizes only decide which part
// of that rectangle the packed picture covers.
void RegionAttachment::setRegion(const AtlasRegion& region) {
    m_texture = region.page ? region.page->texture : nullptr;
    setUVs(region.u, region.v, region.u2, region.v2, region.rotate);
    m_regionOffsetX = static_cast<float>(region.offsetX);
    m_regionOffsetY = static_cast<float>(region.offsetY);
    m_regionWidth = static_cast<float>(region.width);
    m_regionHeight = static_cast<float>(region.height);
    m_regionOriginalWidth = static_cast<float>(region.originalWidth);
    m_regionOriginalHeight = static_cast<float>(region.originalHeight);
    m_offsetsDirty = true;
}

void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotate) {
    // v grows downwards in the page; a rotated region lies turned 90 degrees clockwise.
    const float unrotated[8] = {u, v2, u, v, u2, v, u2, v2};
    // The picture's bottom-left corner reads (u, v), the packed rectangle's top-left, and the
    // other corners follow in the same turn.
    const float rotated[8] = {u, v, u2, v, u2, v2, u, v2};
    const float* source = rotate ? rotated : unrotated;
    for (int i = 0; i < 8; ++i) m_uvs[i] = source[i];
}

void RegionAttachment::refreshOffsets() const {
    // Without a region the picture fills the whole attachment rectangle.
    float originalWidth = m_regionOriginalWidth > 0.f ? m_regionOriginalWidth : m_width;
    // Width and height fall back separately, each when its own original size is not positive.
    float originalHeight = m_regionOriginalHeight > 0.f ? m_regionOriginalHeight : m_height;
    float packedWidth = m_regionOriginalWidth > 0.f ? m_regionWidth : m_width;
    float packedHeight = m_regionOriginalHeight > 0.f ? m_regionHeight : m_height;
    // Converts region pixels to scaled attachment units. A zero size gives 0, collapsing the
    // rectangle instead of dividing by zero.
    float regionScaleX = originalWidth > 0.f ? m_width / originalWidth * m_scaleX : 0.f;
    float regionScaleY = originalHeight > 0.f ? m_height / originalHeight * m_scaleY : 0.f;
    // The offset skips the stripped edge. With width 100, scale 1, original width 200, packed
    // width 120 and offset 30, the pixel scale is 0.5, left is -50 + 15 = -35 and right is -35 +
    // 60 = 25.
    float left = -m_width / 2.f * m_scaleX + m_regionOffsetX * regionScaleX;
    float bottom = -m_height / 2.f * m_scaleY + m_regionOffsetY * regionScaleY;
    float right = left + packedWidth * regionScaleX;
    float top = bottom + packedHeight * regionScaleY;
    float radians = degreesToRadians(m_rotation);
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    for (int i = 0; i < 8; i += 2) {
        // Scaling is already in the corners, so rotation turns the scaled rectangle about its
        // centre before the shift to (m_x, m_y).
        m_offsets[i] = corners[i] * cosine - corners[i + 1] * sine + m_x;
        m_offsets[i + 1] = corners[i] * sine + corners[i + 1] * cosine + m_y;
    }
    m_offsetsDirty = false;
}

const float* RegionAttachment::getOffsets() const {
    // The first read after a change writes the mutable offsets even though the method is const.
    if (m_offsetsDirty) refreshOffsets();
    return m_offsets;
}

void RegionAttachment::computeWorldVertices(const Bone& bone, float out[8]) const {
    const float* offsets = getOffsets();
    for (int i = 0; i < 8; i += 2) {
        out[i] = offsets[i] * bone.m00 + offsets[i + 1] * bone.m01 + bone.worldX;
        out[i + 1] = offsets[i] * bone.m10 + offsets[i + 1] * bone.m11 + bone.worldY;
    }
}

}  // namespace eng
