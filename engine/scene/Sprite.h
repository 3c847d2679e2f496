#pragma once

#include <string>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace eng {

class GLProgram;
class SpriteFrame;
class Texture2D;

// A textured quad: a whole texture, a rectangle of it, or a sprite frame of a sheet.
// Its content size is the untrimmed size of what it shows; its anchor starts centred.
// Drawing hands one quad to the renderer, so sprites sharing a texture, program and
// blend function batch by themselves.
class Sprite : public Node {
public:
    // --- Creation (autoreleased; null with a log line when the picture is missing) ---
    static Sprite* create();  // no texture; draws nothing
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // The frame of that name when a loaded sheet holds one, so the picture batches with the
    // sheet's others; else the file itself.
    static Sprite* createFromSheetOrFile(const std::string& file);

    // Each (re)initialisation resets anchor (centre), flips, colour, opacity and blend
    // function; position, scale, rotation and children stay.
    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // --- Texture and rectangle ---
    // Keeps the rectangle; a blend function never set explicitly follows the texture's
    // premultiplied flag.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    // In texture pixels, origin top-left. Clamped to the texture (with a log line) unless
    // the texture repeats in that direction: set repeat before a larger rectangle.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    // A trimmed rectangle, its middle `offsetFromCenter` (points, y up) from the middle of the
    // untrimmed content, as a trimmed sheet frame shows.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize,
                        const Vec2& offsetFromCenter);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Offset of the drawn rectangle inside the untrimmed content (trimmed sheet frames).
    const Vec2& getOffsetPosition() const { return m_offsetPosition; }

    // --- Frames ---
    // Shows a frame: its texture, rectangle, rotation, trim offset and untrimmed size.
    virtual void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // A new frame describing what is shown now (autoreleased).
    SpriteFrame* displayFrame() const;

    // --- Look ---
    void setFlipX(bool flipX);
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flipY);
    bool isFlipY() const { return m_flipY; }
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return m_blend; }
    // The program the quad is drawn with (the position-texture-colour program by default).
    void setShaderProgram(GLProgram* program);
    GLProgram* getShaderProgram() const { return m_program; }

    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    // --- Drawing ---
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // The quad in node space and the same quad in world space, for batch nodes.
    const V3F_C4B_T2F_Quad& getQuad() const { return m_quad; }
    void computeWorldQuad(const AffineTransform& nodeToWorld, V3F_C4B_T2F_Quad& out) const;

    ~Sprite() override;

protected:
    Sprite() = default;
    void updateQuadColor();

private:
    Rect clampedToTexture(const Rect& rect, bool rotated) const;
    void updateQuadVertices();
    void updateQuadTexCoords();
    void applyDefaultBlend();

    Texture2D* m_texture = nullptr;  // retained
    GLProgram* m_program = nullptr;  // retained
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_unflippedOffsetFromCenter;
    Vec2 m_offsetPosition;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendFunc m_blend;
    bool m_blendExplicit = false;
    V3F_C4B_T2F_Quad m_quad;
};

}  // namespace eng
