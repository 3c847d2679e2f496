/*
 * Provides an off-screen drawing target: a texture attached to a GL framebuffer and shown in the
 * scene by a child sprite. Drawing goes between begin and end, which push and pop the framebuffer
 * on the renderer's target stack and must be paired; m_depth counts the open pairs. Clearing and
 * reading back open such a pair themselves, while loadImage writes to the texture directly.
 */
#include "engine/scene/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <vector>

#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
constexpr const char* kTag = "RenderTexture";
}

RenderTexture* RenderTexture::create(int widthPx, int heightPx, Texture2D::PixelFormat format, bool depthStencil) {
    return initOrDrop(new RenderTexture(), [&](RenderTexture& target) {
        return target.initWithWidthAndHeight(widthPx, heightPx, format, depthStencil);
    });
}

bool RenderTexture::initWithWidthAndHeight(int widthPx, int heightPx, Texture2D::PixelFormat format,
                                           bool depthStencil) {
    Texture2D* texture = Texture2D::createWithData(nullptr, format, widthPx, heightPx);
    if (!texture) return false;
    assignRetained(m_texture, texture);
    m_width = widthPx;
    m_height = heightPx;

    GLint previous = 0;
    // The caller's framebuffer is remembered and bound again before the status is examined, so the
    // failure path restores it too.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    if (depthStencil) {
        glGenRenderbuffers(1, &m_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, widthPx, heightPx);
        // One packed buffer serves as both depth and stencil, so it is attached at both points.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ENG_LOGE(kTag, "framebuffer incomplete (status 0x%x, %dx%d)", status, widthPx, heightPx);
        // The GL objects made so far stay in the members, and the destructor deletes them.
        return false;
    }

    m_sprite = Sprite::createWithTexture(texture);
    // GL fills the texture from the bottom row up, so the sprite is flipped to show the drawing
    // upright.
    m_sprite->setFlipY(true);
    addChild(m_sprite);
    setContentSize(texture->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    m_sprite->setPosition(widthPx / 2.f, heightPx / 2.f);
    // The texture was created without pixel data, so it is cleared to transparent before anything
    // shows it. This goes through begin and needs the size, texture and framebuffer set above.
    clear({0.f, 0.f, 0.f, 0.f});
    return true;
}

RenderTexture::~RenderTexture() {
    if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
    if (m_texture) m_texture->release();
}

void RenderTexture::begin() {
    ++m_depth;
    Renderer::getInstance()->pushTarget(m_framebuffer, Rect(0.f, 0.f, static_cast<float>(m_width),
                                                            static_cast<float>(m_height)),
                                        m_texture->getContentSize());
}

void RenderTexture::beginWithClear(const Color4F& color) {
    begin();
    Renderer::getInstance()->clear(color);
}

void RenderTexture::end() {
    // An unmatched end must not pop a target that somebody else pushed.
    if (m_depth == 0) {
        ENG_LOGE(kTag, "end without begin (%dx%d)", m_width, m_height);
        return;
    }
    --m_depth;
    Renderer::getInstance()->popTarget();
}

void RenderTexture::clear(const Color4F& color) {
    beginWithClear(color);
    end();
}

void RenderTexture::renderNode(Node* node) {
    if (!node) return;
    if (m_depth == 0) ENG_LOGW(kTag, "renderNode outside begin/end draws to the screen (%dx%d)", m_width, m_height);
    // Starting from identity leaves out the transforms of the node's ancestors: it is drawn
    // relative to the target's own origin.
    node->visit(*Renderer::getInstance(), AffineTransform::identity());
}

Image* RenderTexture::createImage() {
    // Pixels are read from the current target, so this one is made current for the duration of the
    // read.
    begin();
    Image* image = Renderer::getInstance()->readPixels(0, 0, m_width, m_height);
    end();
    return image;
}

bool RenderTexture::loadImage(const Image* image) {
    // The size must match exactly; nothing is scaled or cropped.
    if (!image || image->getWidth() != m_width || image->getHeight() != m_height) {
        ENG_LOGE(kTag, "image does not fit the target (%dx%d)", m_width, m_height);
        return false;
    }
    // GL counts rows from the bottom; the image from the top.
    size_t rowBytes = static_cast<size_t>(m_width) * 4;
    std::vector<uint8_t> flipped(rowBytes * m_height);
    for (int row = 0; row < m_height; ++row) {
        // In an image of 3 rows, row 0 of the copy takes image row 2, row 1 stays and row 2 takes
        // image row 0.
        std::memcpy(&flipped[rowBytes * row], image->getData() + rowBytes * (m_height - 1 - row), rowBytes);
    }
    // Draws still queued may use the old contents, so they are issued before the pixels are
    // replaced.
    Renderer::getInstance()->flush();
    return m_texture->updateWithData(flipped.data(), 0, 0, m_width, m_height);
}

bool RenderTexture::saveToFile(const std::string& fullPath, bool withAlpha) {
    Image* image = createImage();
    // A failed read-back gives false without trying to write the file.
    return image && image->saveToFile(fullPath, withAlpha);
}

}  // namespace eng
