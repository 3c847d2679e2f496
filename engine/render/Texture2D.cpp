/*
 * Creates GL textures from pixel memory, overwrites regions of them and keeps a running total of
 * the bytes they occupy. Both factories end in init(), which validates, allocates the GL name,
 * uploads, and adds byteSize() to the total that the destructor later subtracts. Binding goes
 * through GLStateCache rather than straight to GL. Renderer::willChange() is told before existing
 * pixels are overwritten or the texture is destroyed.
 */
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

constexpr const char* kTag = "Texture2D";
size_t g_textureBytes = 0;  // textures live on the main thread only

// A power of two has a single set bit, so clearing the lowest one leaves zero: 8 & 7 is 0, but 12
// & 11 is 8. Zero would pass the bit test, hence n > 0.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

void glFormatOf(Texture2D::PixelFormat format, GLenum& layout, GLenum& type) {
    switch (format) {
        case Texture2D::PixelFormat::RGB888: layout = GL_RGB; type = GL_UNSIGNED_BYTE; return;
        case Texture2D::PixelFormat::RGB565: layout = GL_RGB; type = GL_UNSIGNED_SHORT_5_6_5; return;
        case Texture2D::PixelFormat::RGBA4444: layout = GL_RGBA; type = GL_UNSIGNED_SHORT_4_4_4_4; return;
        case Texture2D::PixelFormat::RGBA8888: break;
    }
    layout = GL_RGBA;
    type = GL_UNSIGNED_BYTE;
}

}  // namespace

Texture2D* Texture2D::createWithImage(const Image* image) {
    if (!image) {
        ENG_LOGE(kTag, "no image to upload (null)");
        return nullptr;
    }
    Texture2D* texture =
        createWithData(image->getData(), PixelFormat::RGBA8888, image->getWidth(), image->getHeight());
    // createWithData() leaves the flag at its default of true, so the image's own setting has to
    // be copied over.
    if (texture) texture->m_premultiplied = image->isPremultipliedAlpha();
    return texture;
}

Texture2D* Texture2D::createWithData(const uint8_t* rgba, PixelFormat format, int widthPx, int heightPx) {
    auto* texture = new Texture2D();
    if (!texture->init(rgba, format, widthPx, heightPx)) {
        // The destructor copes with a rejected init(): width and height are still 0, so nothing is
        // subtracted from the total, and a zero name is not deleted.
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool Texture2D::init(const uint8_t* rgba, PixelFormat format, int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0 || (rgba && format != PixelFormat::RGBA8888)) {
        ENG_LOGE(kTag, "invalid texture data (%dx%d)", widthPx, heightPx);
        return false;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (widthPx > maxSize || heightPx > maxSize) {
        ENG_LOGE(kTag, "texture larger than GL allows (%dx%d, max %d)", widthPx, heightPx, maxSize);
        return false;
    }
    // Size and format are set before setTexParameters() and byteSize() read them below.
    m_width = widthPx;
    m_height = heightPx;
    m_format = format;
    glGenTextures(1, &m_name);
    GLStateCache::bindTexture(0, m_name);
    GLenum layout = GL_RGBA, type = GL_UNSIGNED_BYTE;
    glFormatOf(format, layout, type);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GLES 2 requires the internal format to equal the pixel layout, so the same value is passed
    // twice.
    glTexImage2D(GL_TEXTURE_2D, 0, layout, widthPx, heightPx, 0, layout, type, rgba);
    // GL's default minification filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample black.
    setTexParameters({GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
    g_textureBytes += byteSize();
    return true;
}

Texture2D::~Texture2D() {
    Renderer::willChange(this);
    g_textureBytes -= byteSize();
    if (m_name) GLStateCache::deleteTexture(m_name);
}

size_t Texture2D::byteSize() const {
    size_t pixels = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    switch (m_format) {
        case PixelFormat::RGBA8888: return pixels * 4;
        case PixelFormat::RGB888: return pixels * 3;
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444: break;
    }
    // The 16-bit formats take two bytes a pixel: 16x16 in RGB565 is 512 bytes.
    return pixels * 2;
}

size_t Texture2D::getTotalBytes() { return g_textureBytes; }

bool Texture2D::updateWithData(const uint8_t* rgba, int x, int y, int widthPx, int heightPx) {
    // A region may touch the far edge: x 48 with width 16 fits a texture 64 wide.
    if (!rgba || m_format != PixelFormat::RGBA8888 || x < 0 || y < 0 || widthPx <= 0 || heightPx <= 0 ||
        x + widthPx > m_width || y + heightPx > m_height) {
        ENG_LOGE(kTag, "update outside the texture (%d,%d %dx%d of %dx%d)", x, y, widthPx, heightPx, m_width,
                 m_height);
        return false;
    }
    Renderer::willChange(this);
    GLStateCache::bindTexture(0, m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, widthPx, heightPx, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return true;
}

void Texture2D::setTexParameters(const TexParams& params) {
    bool repeats = params.wrapS != GL_CLAMP_TO_EDGE || params.wrapT != GL_CLAMP_TO_EDGE;
    if (repeats && !(isPowerOfTwo(m_width) && isPowerOfTwo(m_height))) {
        ENG_LOGW(kTag, "repeat needs a power-of-two size (%dx%d)", m_width, m_height);
    }
    // Remembered so that the two filter presets below can change filtering and keep the wrap
    // modes.
    m_params = params;
    GLStateCache::bindTexture(0, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params.wrapT));
}

void Texture2D::setAntiAliasTexParameters() {
    setTexParameters({GL_LINEAR, GL_LINEAR, m_params.wrapS, m_params.wrapT});
}

void Texture2D::setAliasTexParameters() {
    setTexParameters({GL_NEAREST, GL_NEAREST, m_params.wrapS, m_params.wrapT});
}

}  // namespace eng
