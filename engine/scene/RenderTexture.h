#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

class Image;
class Sprite;

// An off-screen target of width x height pixels (one pixel per design point) that nodes
// are drawn into between begin() and end(); inside, the target's bottom-left is the
// design origin. Its sprite child shows the result: the texture is stored upside down,
// as GL stores it, so the sprite is flipped in y. Read-backs come out upright.
class RenderTexture : public Node {
public:
    // Null (with a log line) when GL cannot make the target.
    static RenderTexture* create(int widthPx, int heightPx,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 bool depthStencil = false);
    bool initWithWidthAndHeight(int widthPx, int heightPx, Texture2D::PixelFormat format, bool depthStencil);
    ~RenderTexture() override;

    // --- Drawing into the target (begin/end pairs nest with other targets) ---
    void begin();
    void beginWithClear(const Color4F& color);
    void end();
    // Clears the whole target at once (outside begin/end).
    void clear(const Color4F& color);
    // Visits `node` as a root (its own transform only) into the target; call between begin and end.
    void renderNode(Node* node);

    // --- Results ---
    Sprite* getSprite() const { return m_sprite; }
    Texture2D* getTexture() const { return m_texture; }
    // Upright copy of the pixels, premultiplied (autoreleased).
    Image* createImage();
    // Puts an upright image of the target's size into the target.
    bool loadImage(const Image* image);
    // Full path; the type follows the extension (.png or .jpg); JPEG drops the alpha.
    bool saveToFile(const std::string& fullPath, bool withAlpha = true);

protected:
    RenderTexture() = default;

private:
    Texture2D* m_texture = nullptr;  // retained
    Sprite* m_sprite = nullptr;      // child
    unsigned m_framebuffer = 0;
    unsigned m_depthStencil = 0;
    int m_width = 0;
    int m_height = 0;
    int m_depth = 0;  // begin() calls not yet ended
};

}  // namespace eng
