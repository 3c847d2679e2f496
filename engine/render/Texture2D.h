#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class Image;

// A GL texture. Pixel size is the storage; content size is what nodes measure it by
// (the same numbers: one design point is one texture pixel).
class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGB888, RGB565, RGBA4444 };

    // GL filter and wrap enums (GL_LINEAR, GL_CLAMP_TO_EDGE, GL_REPEAT ...).
    struct TexParams {
        unsigned minFilter;
        unsigned magFilter;
        unsigned wrapS;
        unsigned wrapT;
    };

    // Uploads an image (RGBA8888); null with a log line when the image is missing.
    static Texture2D* createWithImage(const Image* image);
    // `rgba` may be null for storage to draw into (render targets); only RGBA8888
    // takes pixel data. Autoreleased, null on failure.
    static Texture2D* createWithData(const uint8_t* rgba, PixelFormat format, int widthPx, int heightPx);

    // Replaces a region with RGBA8888 pixels (rows from the bottom, as GL counts them).
    bool updateWithData(const uint8_t* rgba, int x, int y, int widthPx, int heightPx);

    unsigned getName() const { return m_name; }
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    PixelFormat getPixelFormat() const { return m_format; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    void setPremultipliedAlpha(bool premultiplied) { m_premultiplied = premultiplied; }

    // Repeat needs power-of-two sizes on GLES 2; other sizes log a warning and sample black.
    void setTexParameters(const TexParams& params);
    void setAntiAliasTexParameters();  // linear filtering
    void setAliasTexParameters();      // nearest filtering
    const TexParams& getTexParameters() const { return m_params; }

    // Bytes of pixel storage this texture holds, and all textures alive together hold.
    size_t byteSize() const;
    static size_t getTotalBytes();

    ~Texture2D() override;

private:
    Texture2D() = default;
    bool init(const uint8_t* rgba, PixelFormat format, int widthPx, int heightPx);

    unsigned m_name = 0;
    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format = PixelFormat::RGBA8888;
    bool m_premultiplied = true;
    TexParams m_params{};
};

}  // namespace eng
