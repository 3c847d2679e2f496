#pragma once

#include "engine/base/Color.h"
#include "engine/skeleton/Attachment.h"

namespace eng {

class Bone;
class Texture2D;
struct AtlasRegion;

// A rectangular picture placed on a bone: centred at (x, y) in bone space, turned by
// `rotation` degrees counter-clockwise, `width` x `height` before scaling. The picture
// comes from an atlas region, whose stripped edges keep the picture where it was drawn.
class RegionAttachment : public Attachment {
public:
    // Corner order of vertices and UVs: bottom-left, top-left, top-right, bottom-right.
    enum Corner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

    explicit RegionAttachment(std::string name);
    AttachmentType getType() const override { return AttachmentType::Region; }

    // Placement (changes take effect at the next vertex computation).
    float getX() const { return m_x; }
    void setX(float x);
    float getY() const { return m_y; }
    void setY(float y);
    float getScaleX() const { return m_scaleX; }
    void setScaleX(float scaleX);
    float getScaleY() const { return m_scaleY; }
    void setScaleY(float scaleY);
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees);
    float getWidth() const { return m_width; }
    void setWidth(float width);
    float getHeight() const { return m_height; }
    void setHeight(float height);

    const std::string& getPath() const { return m_path; }
    void setPath(std::string path) { m_path = std::move(path); }
    const Color4F& getColor() const { return m_color; }
    void setColor(const Color4F& color) { m_color = color; }

    // Takes UVs, packed and original sizes, offsets and texture from the region.
    void setRegion(const AtlasRegion& region);
    Texture2D* getTexture() const { return m_texture; }
    float getRegionWidth() const { return m_regionWidth; }
    float getRegionHeight() const { return m_regionHeight; }
    float getRegionOriginalWidth() const { return m_regionOriginalWidth; }
    float getRegionOriginalHeight() const { return m_regionOriginalHeight; }
    const float* getUVs() const { return m_uvs; }  // 4 corners, u then v

    // Recomputes the corner offsets in bone space from placement and region.
    void updateOffset() { refreshOffsets(); }
    const float* getOffsets() const;  // 4 corners, x then y, bone space
    // Corners in skeleton space for the bone's current world transform.
    void computeWorldVertices(const Bone& bone, float out[8]) const;

private:
    void refreshOffsets() const;
    void setUVs(float u, float v, float u2, float v2, bool rotate);

    float m_x = 0.f, m_y = 0.f;
    float m_scaleX = 1.f, m_scaleY = 1.f;
    float m_rotation = 0.f;
    float m_width = 0.f, m_height = 0.f;
    std::string m_path;
    Color4F m_color;

    Texture2D* m_texture = nullptr;  // the page's; not retained (the atlas outlives its attachments)
    float m_regionOffsetX = 0.f, m_regionOffsetY = 0.f;
    float m_regionWidth = 0.f, m_regionHeight = 0.f;
    float m_regionOriginalWidth = 0.f, m_regionOriginalHeight = 0.f;
    float m_uvs[8] = {};
    mutable float m_offsets[8] = {};
    mutable bool m_offsetsDirty = true;
};

}  // namespace eng
