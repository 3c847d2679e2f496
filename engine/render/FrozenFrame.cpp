/*
 * Saves the visible pixels of the frame's target in a texture and draws them back as one quad. The
 * expected order is capture(), then fits() before each draw(): draw() itself checks only that a
 * copy is held, not that it still matches. The framebuffer, pixel rectangle and delivery count
 * noted at capture are what fits() compares with the present state.
 */
#include "engine/render/FrozenFrame.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

constexpr const char* kTag = "FrozenFrame";

// Rounds to the nearest integer, since a plain cast would turn 479.9999 into 479 and lose a row of
// pixels.
int whole(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

FrozenFrame::~FrozenFrame() {
    release();
}

bool FrozenFrame::capture(Renderer& renderer) {
    // The old copy goes first, so after any failure isHeld() is false and no stale picture can be
    // drawn.
    release();
    if (!renderer.isDrawingFrameTarget()) {
        ENG_LOGE(kTag, "a render target is being drawn: only the frame's own target is kept");
        return false;
    }
    // Batches still queued have not reached the framebuffer and would be missing from the copy.
    renderer.flush();
    const Rect pixels = renderer.getTargetVisiblePixels();
    const int x = whole(pixels.origin.x), y = whole(pixels.origin.y);
    const int width = whole(pixels.size.width), height = whole(pixels.size.height);
    if (width <= 0 || height <= 0) return false;
    // A copy may leave out channels the framebuffer has, never add one.
    GLint alphaBits = 0;
    // Asked of the framebuffer bound now. Copying from one without alpha into an RGBA texture is
    // GL_INVALID_OPERATION, hence the RGB888 choice for 0 bits.
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const Texture2D::PixelFormat format =
        alphaBits > 0 ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888;
    Texture2D* texture = Texture2D::createWithData(nullptr, format, width, height);
    if (!texture) return false;
    texture->setAliasTexParameters();
    GLStateCache::bindTexture(0, texture->getName());
    while (glGetError() != GL_NO_ERROR) {  // errors of earlier calls are not this copy's
    }
    // Reads from the bound framebuffer, starting at (x, y), into the texture bound just above,
    // starting at its texel (0, 0).
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        ENG_LOGE(kTag, "cannot copy the frame (%dx%d, GL error 0x%x)", width, height, error);
        return false;
    }
    // This reference is the one release() gives back; it is taken only after the copy has
    // succeeded.
    texture->retain();
    m_texture = texture;
    m_framebuffer = renderer.getTargetFramebuffer();
    m_deliveries = TextureCache::getInstance()->getDeliveriesMade();
    // Holds the rounded values, so draw() covers exactly the whole pixels that were copied.
    m_pixels = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                static_cast<float>(height)};
    return true;
}

bool FrozenFrame::fits(const Renderer& renderer) const {
    if (!m_texture || !renderer.isDrawingFrameTarget() || renderer.getTargetFramebuffer() != m_framebuffer ||
        TextureCache::getInstance()->getDeliveriesMade() != m_deliveries) {
        return false;
    }
    // Both sides are rounded, so float noise in the rectangle does not discard a good copy.
    const Rect pixels = renderer.getTargetVisiblePixels();
    return whole(pixels.origin.x) == whole(m_pixels.origin.x) &&
           whole(pixels.origin.y) == whole(m_pixels.origin.y) &&
           whole(pixels.size.width) == whole(m_pixels.size.width) &&
           whole(pixels.size.height) == whole(m_pixels.size.height);
}

void FrozenFrame::draw(Renderer& renderer) const {
    if (!m_texture) return;
    // Converted at draw time with the renderer's present mapping, which puts the quad back over
    // the same target pixels.
    const Rect world = renderer.pixelsToWorld(m_pixels);
    const float left = world.getMinX(), right = world.getMaxX(), bottom = world.getMinY(),
                top = world.getMaxY();
    const Color4B white{255, 255, 255, 255};
    // GL keeps the copy's rows bottom-up, as the target had them.
    const V3F_C4B_T2F_Quad quad{{left, top, 0.f, white, 0.f, 1.f},
                                {left, bottom, 0.f, white, 0.f, 0.f},
                                {right, top, 0.f, white, 1.f, 1.f},
                                {right, bottom, 0.f, white, 1.f, 0.f}};
    renderer.submitQuads(m_texture,
                         GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor),
                         BlendFunc::DISABLE, &quad, 1);
}

// Can be called repeatedly. The other fields keep old values, which fits() does not reach while
// m_texture is null.
void FrozenFrame::release() {
    if (m_texture) m_texture->release();
    m_texture = nullptr;
}

}  // namespace eng
