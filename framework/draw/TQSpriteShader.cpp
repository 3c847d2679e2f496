/*
 * Gives a sprite its own fragment program and feeds it a second texture. Initialisation fetches or
 * builds the program, stores its uniform locations and calls onInitShaderEnded; at draw time the
 * base calls bindDrawState, which sets the samplers and then calls onDrawBindParameters.
 */
#include "framework/draw/TQSpriteShader.h"

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr const char* kMaskUniform = "u_mask";
constexpr unsigned kMaskUnit = 1;

eng::GLProgram* sharedProgram(const std::string& fragment) {
    const std::string key = "TQSpriteShader:" + fragment;
    eng::GLProgramCache* cache = eng::GLProgramCache::getInstance();
    // The program text is part of the key, so sprites with equal text share one program. A failed
    // build is not cached and is tried again next time.
    if (eng::GLProgram* cached = cache->getProgram(key)) return cached;
    eng::GLProgram* program = eng::GLProgram::create(eng::shaders::kPositionTextureColorVert, fragment.c_str());
    if (program) cache->addProgram(program, key);
    return program;
}

}  // namespace

bool TQSpriteShader::initWithTexture(eng::Texture2D* texture, const eng::Rect& rect, bool rotated) {
    if (!TQSpriteBlendEquation::initWithTexture(texture, rect, rotated)) return false;
    // The text comes from a pure virtual method, so this has to run after construction, not in the
    // constructor.
    eng::GLProgram* shader = sharedProgram(getShader_frag());
    if (!shader) {
        ENG_LOGW("TQSpriteShader", "the fragment program does not build");
        return false;
    }
    setShaderProgram(shader);
    m_textureUniform = shader->getUniformLocation(eng::GLProgram::kUniformTexture);
    m_maskUniform = shader->getUniformLocation(kMaskUniform);
    shader->use();
    onInitShaderEnded();
    return true;
}

TQSpriteShader::~TQSpriteShader() {
    if (m_maskTexture) m_maskTexture->release();
}

void TQSpriteShader::setMaskTexture(eng::Texture2D* mask) {
    if (mask == m_maskTexture) return;
    // Retaining the new mask before releasing the old one keeps it alive if the old one held its
    // last reference.
    if (mask) mask->retain();
    if (m_maskTexture) m_maskTexture->release();
    m_maskTexture = mask;
}

void TQSpriteShader::bindDrawState() {
    eng::GLProgram* shader = program();
    // Uniform values belong to the shared program, so another sprite may have changed them since
    // the last draw.
    if (m_textureUniform >= 0) shader->setUniform1i(m_textureUniform, 0);
    if (m_maskTexture && m_maskUniform >= 0) {
        eng::GLStateCache::bindTexture(kMaskUnit, m_maskTexture->getName());
        shader->setUniform1i(m_maskUniform, static_cast<int>(kMaskUnit));
    }
    onDrawBindParameters();
}
