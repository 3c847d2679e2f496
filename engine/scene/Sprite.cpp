/*
 * Draws a rectangle of a texture as one coloured quad. Every way of creating a sprite ends in the
 * initWithTexture() overload that takes a rotation flag, which sets the defaults and then the
 * rectangle. The quad is cached in local coordinates, and its positions, texture coordinates and
 * colours are refreshed by separate helpers when something they depend on changes. draw()
 * transforms a copy to world space and hands it to the renderer with the texture, program and
 * blend function.
 */
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
constexpr const char* kTag = "Sprite";
}

// --- Creation ---------------------------------------------------------------------------

Sprite* Sprite::create() {
    return initOrDrop(new Sprite(), [](Sprite& s) { return s.init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return initOrDrop(new Sprite(), [&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return initOrDrop(new Sprite(), [&](Sprite& s) { return s.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return initOrDrop(new Sprite(), [&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return initOrDrop(new Sprite(), [&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return initOrDrop(new Sprite(), [&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return initOrDrop(new Sprite(), [&](Sprite& s) { return s.initWithSpriteFrameName(frameName); });
}

// A frame registered under this name wins over an image file of the same name.
Sprite* Sprite::createFromSheetOrFile(const std::string& file) {
    if (SpriteFrameCache::getInstance()->hasSpriteFrame(file)) return createWithSpriteFrameName(file);
    return create(file);
}

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
    if (m_program) m_program->release();
}

// --- Initialisation ------------------------------------------------------------------------

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

// Null is refused here because the size comes from the texture. The overloads taking a rectangle
// accept null, which is how init() makes a sprite whose texture is set later.
bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        ENG_LOGE(kTag, "no texture (null)");
        return false;
    }
    return initWithTexture(texture, Rect({}, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // A program that is already set survives a repeated init.
    if (!m_program) setShaderProgram(GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor));
    setAnchorPoint({0.5f, 0.5f});
    m_flipX = m_flipY = false;
    // Cleared here because the setTextureRect() overload called below leaves the offset alone but
    // uses it to place the vertices.
    m_unflippedOffsetFromCenter = {};
    m_blendExplicit = false;
    // The qualified calls go straight to Node's versions, even if a derived class overrides them.
    Node::setColor(Color3B::WHITE);
    Node::setOpacity(255);
    // The texture has to be in place first: the default blend reads its alpha mode, and
    // setTextureRect() clamps against its size.
    assignRetained(m_texture, texture);
    applyDefaultBlend();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // A null texture ends the init with false before the overload that would accept null is
    // reached.
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        ENG_LOGE(kTag, "no sprite frame (null)");
        return false;
    }
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The init above treats the rectangle as the whole picture; this adds the frame's trim offset
    // and original size.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    return frame && initWithSpriteFrame(frame);
}

// --- Texture and rectangle ---------------------------------------------------------------------

void Sprite::setTexture(Texture2D* texture) {
    if (m_texture == texture) return;
    assignRetained(m_texture, texture);
    if (!m_blendExplicit) applyDefaultBlend();
    // The rectangle is kept, but its texture coordinates are fractions of the texture size and
    // must be recomputed for the new texture.
    updateQuadTexCoords();
}

// A sprite without a texture counts as premultiplied, here and in updateQuadColor(). The colours
// are refreshed as well, because their form depends on the same flag as the blend.
void Sprite::applyDefaultBlend() {
    bool premultiplied = !m_texture || m_texture->hasPremultipliedAlpha();
    m_blend = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    updateQuadColor();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize,
                            const Vec2& offsetFromCenter) {
    // Stored before the call, which places the vertices from it.
    m_unflippedOffsetFromCenter = offsetFromCenter;
    setTextureRect(rect, rotated, untrimmedSize);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // The order matters: clamping needs the rotation, the content size needs the clamped
    // rectangle, and the vertices need both sizes.
    m_rectRotated = rotated;
    m_rect = clampedToTexture(rect, rotated);
    // A clamped rectangle shows only what exists; it has nothing to be trimmed from.
    setContentSize(m_rect == rect ? untrimmedSize : m_rect.size);
    updateQuadVertices();
    updateQuadTexCoords();
}

// Limits the rectangle to the texture, but only on axes that clamp to the edge; with other wrap
// modes a larger rectangle is kept, so it can tile. In a 100x100 texture, a 40x20 rectangle at
// (80, 10) becomes 20x20.
Rect Sprite::clampedToTexture(const Rect& rect, bool rotated) const {
    if (!m_texture) return rect;
    const Texture2D::TexParams& params = m_texture->getTexParameters();
    // The rectangle's extent in the texture: a rotated frame lies on its side there.
    float extentX = rotated ? rect.size.height : rect.size.width;
    float extentY = rotated ? rect.size.width : rect.size.height;
    float texW = static_cast<float>(m_texture->getPixelsWide());
    float texH = static_cast<float>(m_texture->getPixelsHigh());
    float minX = rect.origin.x, minY = rect.origin.y;
    float maxX = minX + extentX, maxY = minY + extentY;
    if (params.wrapS == GL_CLAMP_TO_EDGE) {
        minX = std::clamp(minX, 0.f, texW);
        // Using minX as the lower bound keeps the width from going negative: a rectangle starting
        // at 150 in a texture 100 wide ends up at 100 with width 0.
        maxX = std::clamp(maxX, minX, texW);
    }
    if (params.wrapT == GL_CLAMP_TO_EDGE) {
        minY = std::clamp(minY, 0.f, texH);
        maxY = std::clamp(maxY, minY, texH);
    }
    // Turns the extents back into the picture's own width and height. A rotated 40x20 frame at
    // (90, 0) in a 100x100 texture covers 20 across and 40 down; cut to 10 across, it becomes
    // 40x10.
    Rect clamped(minX, minY, rotated ? maxY - minY : maxX - minX, rotated ? maxX - minX : maxY - minY);
    if (clamped != rect) {
        ENG_LOGW(kTag, "texture rectangle beyond its %dx%d texture clamped (%g,%g %gx%g)", m_texture->getPixelsWide(),
                 m_texture->getPixelsHigh(), rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    }
    return clamped;
}

// --- Frames ---------------------------------------------------------------------------------------

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        ENG_LOGE(kTag, "no sprite frame to show (null)");
        return;
    }
    // The texture goes first because the rectangle is clamped against the current one.
    if (frame->getTexture() != m_texture) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize(), frame->getOffset());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // The stored offset is the unflipped one, so flipping does not affect the match. The original
    // size is not compared.
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_rect &&
           frame->isRotated() == m_rectRotated && frame->getOffset() == m_unflippedOffsetFromCenter;
}

SpriteFrame* Sprite::displayFrame() const {
    // Builds a new frame from the current state; passing the unflipped offset keeps a flip out of
    // the frame.
    return SpriteFrame::createWithTexture(m_texture, m_rect, m_rectRotated, m_unflippedOffsetFromCenter,
                                          getContentSize());
}

// --- Look -----------------------------------------------------------------------------------------

void Sprite::setFlipX(bool flipX) {
    if (m_flipX == flipX) return;
    m_flipX = flipX;
    // Swapping texture coordinates mirrors the picture inside its rectangle; the vertices change
    // too, because a trimmed picture's offset has to be mirrored within the content area.
    updateQuadVertices();
    updateQuadTexCoords();
}

void Sprite::setFlipY(bool flipY) {
    if (m_flipY == flipY) return;
    m_flipY = flipY;
    updateQuadVertices();
    updateQuadTexCoords();
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    m_blend = blend;
    // From now on setTexture() leaves the blend function alone, until another init clears the
    // flag.
    m_blendExplicit = true;
}

void Sprite::setShaderProgram(GLProgram* program) { assignRetained(m_program, program); }

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    // Node goes first, since updateQuadColor() reads the displayed colour it computes.
    Node::updateDisplayedColor(parentColor);
    updateQuadColor();
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateQuadColor();
}

// Premultiplied textures take premultiplied vertex colours, so opacity fades all channels.
void Sprite::updateQuadColor() {
    const Color3B& rgb = getDisplayedColor();
    unsigned alpha = getDisplayedOpacity();
    Color4B color{rgb.r, rgb.g, rgb.b, static_cast<uint8_t>(alpha)};
    if (!m_texture || m_texture->hasPremultipliedAlpha()) {
        // Integer division rounds down: red 200 at opacity 128 gives 25600 / 255, stored as 100.
        color = {static_cast<uint8_t>(rgb.r * alpha / 255), static_cast<uint8_t>(rgb.g * alpha / 255),
                 static_cast<uint8_t>(rgb.b * alpha / 255), static_cast<uint8_t>(alpha)};
    }
    m_quad.tl.color = m_quad.bl.color = m_quad.tr.color = m_quad.br.color = color;
}

// --- Quad ------------------------------------------------------------------------------------------

void Sprite::updateQuadVertices() {
    Vec2 offset = m_unflippedOffsetFromCenter;
    if (m_flipX) offset.x = -offset.x;
    if (m_flipY) offset.y = -offset.y;
    const Size& content = getContentSize();
    // The picture is centred in the content area, then shifted. With content 100x80, a 60x40
    // rectangle and offset (5, -10), its corner lies at (25, 10); flipped in x, at (15, 10).
    m_offsetPosition = {offset.x + (content.width - m_rect.size.width) / 2.f,
                        offset.y + (content.height - m_rect.size.height) / 2.f};
    float x1 = m_offsetPosition.x, y1 = m_offsetPosition.y;
    float x2 = x1 + m_rect.size.width, y2 = y1 + m_rect.size.height;
    m_quad.bl.x = x1;
    m_quad.bl.y = y1;
    m_quad.br.x = x2;
    m_quad.br.y = y1;
    m_quad.tl.x = x1;
    m_quad.tl.y = y2;
    m_quad.tr.x = x2;
    m_quad.tr.y = y2;
}

void Sprite::updateQuadTexCoords() {
    // Nothing to divide by without a texture; setTexture() calls this again once there is one.
    if (!m_texture) return;
    float texW = static_cast<float>(m_texture->getPixelsWide());
    float texH = static_cast<float>(m_texture->getPixelsHigh());
    if (m_rectRotated) {
        // Stored turned clockwise: the picture's left edge is the region's top edge.
        float left = m_rect.origin.x / texW, right = (m_rect.origin.x + m_rect.size.height) / texW;
        // The picture's width runs down the texture and its height runs across, so the two sizes
        // trade places.
        float top = m_rect.origin.y / texH, bottom = (m_rect.origin.y + m_rect.size.width) / texH;
        // For the same reason, a horizontal flip swaps the v values here and a vertical flip the u
        // values.
        if (m_flipX) std::swap(top, bottom);
        if (m_flipY) std::swap(left, right);
        m_quad.bl.u = left, m_quad.bl.v = top;
        m_quad.br.u = left, m_quad.br.v = bottom;
        m_quad.tl.u = right, m_quad.tl.v = top;
        m_quad.tr.u = right, m_quad.tr.v = bottom;
        return;
    }
    float left = m_rect.origin.x / texW, right = (m_rect.origin.x + m_rect.size.width) / texW;
    float top = m_rect.origin.y / texH, bottom = (m_rect.origin.y + m_rect.size.height) / texH;
    if (m_flipX) std::swap(left, right);
    if (m_flipY) std::swap(top, bottom);
    // v grows downwards in the stored image while the quad's y grows upwards, so the lower corners
    // take the larger v.
    m_quad.bl.u = left, m_quad.bl.v = bottom;
    m_quad.br.u = right, m_quad.br.v = bottom;
    m_quad.tl.u = left, m_quad.tl.v = top;
    m_quad.tr.u = right, m_quad.tr.v = top;
}

void Sprite::computeWorldQuad(const AffineTransform& t, V3F_C4B_T2F_Quad& out) const {
    // Works on a copy, so the cached quad stays in local coordinates for the next call.
    out = m_quad;
    transformQuad(t, out);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // A sprite without a texture is legal and simply submits nothing.
    if (!m_texture || !m_program) return;
    V3F_C4B_T2F_Quad world;
    computeWorldQuad(nodeToWorld, world);
    renderer.submitQuads(m_texture, m_program, m_blend, &world, 1);
}

}  // namespace eng
