/*
 * Draws a sprite as a draw call of its own under a chosen GL blend equation. The setters just
 * store a mode; draw translates it, brackets the quad with the equation change, and gives
 * subclasses the bindDrawState hook in between.
 */
#include "framework/draw/TQSpriteBlendEquation.h"

#include <GLES2/gl2.h>

#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "engine/base/InitOrDrop.h"

namespace {

unsigned glEquation(int mode) {
    switch (mode) {
    // With both blend factors one, source 0.25 and destination 0.75, subtract gives -0.5, clamped
    // to 0 in a normalised target, and reverse subtract gives 0.5.
    case TQSpriteBlendEquation::kSubtract:
        return GL_FUNC_SUBTRACT;
    case TQSpriteBlendEquation::kReverseSubtract:
        return GL_FUNC_REVERSE_SUBTRACT;
    default:
        return GL_FUNC_ADD;
    }
}

}  // namespace

TQSpriteBlendEquation* TQSpriteBlendEquation::create(const std::string& file) {
    return eng::initOrDrop(new TQSpriteBlendEquation(), [&](TQSpriteBlendEquation& s) { return s.initWithFile(file); });
}

TQSpriteBlendEquation* TQSpriteBlendEquation::createWithTexture(eng::Texture2D* texture) {
    return eng::initOrDrop(new TQSpriteBlendEquation(),
                           [&](TQSpriteBlendEquation& s) { return s.initWithTexture(texture); });
}

void TQSpriteBlendEquation::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    if (!getTexture() || !getShaderProgram()) return;
    eng::V3F_C4B_T2F_Quad world;
    computeWorldQuad(nodeToWorld, world);
    // The batch so far still belongs to the add equation.
    renderer.flush();
    eng::GLStateCache::blendEquation(glEquation(m_blendEquationMode));
    bindDrawState();
    renderer.drawQuadsNow(getTexture(), getShaderProgram(), getBlendFunc(), &world, 1);
    eng::GLStateCache::blendEquation(GL_FUNC_ADD);
    // bindDrawState may have left another texture unit active, and later texture binds expect unit
    // 0.
    eng::GLStateCache::activeTexture(0);
}
