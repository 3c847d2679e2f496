/*
 * Draws one transparent quad for each listed combination of texture shape, wrap mode and blend
 * function, plus one untextured quad, so that the driver meets these states before play. The
 * drawing goes through the renderer's own drawQuadsNow, which gives the driver the same vertex
 * layout and state calls as ordinary frames. Because that call draws at once, nothing is left
 * waiting for an endFrame.
 */
#include "engine/render/PipelineWarmUp.h"

#include <GLES2/gl2.h>

#include <array>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

// One set of texture and blend settings to draw with; wrap is used for both axes.
struct Mix {
    int width;
    int height;
    unsigned wrap;
    BlendFunc blend;
};

// Pictures, labels and layers blend premultiplied, from textures power-of-two or not on each
// side, clamped, or the repeating power-of-two one a tile uses; particles (power-of-two
// pictures) may add.
constexpr BlendFunc kAdditive{GL_ONE, GL_ONE};
// Sides of 4 and 3 stand for power-of-two and not. Repeat appears only with 4x4, since OpenGL ES 2
// by itself does not allow repeating a texture whose sides are not powers of two.
constexpr std::array<Mix, 6> kTexturedMixes = {{
    {4, 4, GL_CLAMP_TO_EDGE, BlendFunc::ALPHA_PREMULTIPLIED},
    {3, 3, GL_CLAMP_TO_EDGE, BlendFunc::ALPHA_PREMULTIPLIED},
    {4, 3, GL_CLAMP_TO_EDGE, BlendFunc::ALPHA_PREMULTIPLIED},
    {3, 4, GL_CLAMP_TO_EDGE, BlendFunc::ALPHA_PREMULTIPLIED},
    {4, 4, GL_REPEAT, BlendFunc::ALPHA_PREMULTIPLIED},
    {4, 4, GL_CLAMP_TO_EDGE, kAdditive},
}};

// One pixel in the corner, transparent black: blended premultiplied or additively it changes
// nothing.
V3F_C4B_T2F_Quad invisibleQuad() {
    V3F_C4B_T2F_Quad quad;
    const Color4B none{0, 0, 0, 0};
    quad.tl = {0.f, 1.f, 0.f, none, 0.f, 0.f};
    quad.bl = {0.f, 0.f, 0.f, none, 0.f, 1.f};
    quad.tr = {1.f, 1.f, 0.f, none, 1.f, 0.f};
    quad.br = {1.f, 0.f, 0.f, none, 1.f, 1.f};
    return quad;
}

}  // namespace

void PipelineWarmUp::run(unsigned framebuffer, const Size& framebufferPx) {
    GLProgramCache* programs = GLProgramCache::getInstance();
    GLProgram* textured = programs->getProgram(GLProgramCache::kPositionTextureColor);
    GLProgram* coloured = programs->getProgram(GLProgramCache::kPositionColor);
    Renderer* renderer = Renderer::getInstance();
    // View size and viewport size are equal, so one world unit is one pixel and the quad covers
    // just the bottom-left one.
    renderer->beginFrame(framebuffer, Rect(0.f, 0.f, framebufferPx.width, framebufferPx.height), framebufferPx);
    const V3F_C4B_T2F_Quad quad = invisibleQuad();
    // The cache returns null for a program that failed to build; its draws are then skipped and
    // the other program is still warmed up.
    if (textured) {
        for (const Mix& mix : kTexturedMixes) {
            // Zeroed RGBA, four bytes a pixel: the 3x3 mix needs 36 bytes.
            const std::vector<uint8_t> pixels(static_cast<size_t>(mix.width * mix.height) * 4, 0);
            Texture2D* texture =
                Texture2D::createWithData(pixels.data(), Texture2D::PixelFormat::RGBA8888, mix.width, mix.height);
            if (!texture) continue;
            texture->setTexParameters({GL_LINEAR, GL_LINEAR, mix.wrap, mix.wrap});
            renderer->drawQuadsNow(texture, textured, mix.blend, &quad, 1);
        }
    }
    if (coloured) renderer->drawQuadsNow(nullptr, coloured, BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1);
}

}  // namespace eng
