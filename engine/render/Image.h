#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace eng {

// A decoded picture: width x height pixels of 4 bytes R, G, B, A, rows from the top,
// pixel (x, y) at byte (x + y * width) * 4. Decoded files are premultiplied by alpha.
class Image : public Ref {
public:
    enum class Format { Unknown, Png, Jpeg };

    // Each returns an autoreleased image, or null with one log line naming the file.
    static Image* createWithImageFile(const std::string& fullPath);
    static Image* createWithImageData(const uint8_t* data, size_t length, const std::string& nameForLog);
    // Copies width * height * 4 bytes of RGBA.
    static Image* createWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied);

    // Decoding without the autorelease pool, for worker threads: the caller owns the reference.
    static Image* decode(const uint8_t* data, size_t length, const std::string& nameForLog);
    static Format detectFormat(const uint8_t* data, size_t length);

    // Pictures wider or taller than this are refused from their header, before any pixels are
    // allocated: a fixed cap, lowered to the largest texture the renderer takes once it is known.
    static constexpr int kSideCap = 4096;
    static int getMaxSide();
    static void setRendererMaxTextureSize(int side);
    // True when a picture of that declared size may be decoded; otherwise false with one log line.
    static bool acceptsDeclaredSize(uint64_t width, uint64_t height, const std::string& nameForLog);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // False for JPEG files and PNGs without an alpha channel (alpha is then 255 throughout).
    bool hasAlpha() const { return m_hasAlpha; }
    bool isPremultipliedAlpha() const { return m_premultiplied; }
    void setPremultipliedAlpha(bool premultiplied) { m_premultiplied = premultiplied; }
    uint8_t* getData() { return m_pixels.data(); }
    const uint8_t* getData() const { return m_pixels.data(); }
    size_t getDataLength() const { return m_pixels.size(); }

    // No bounds checks beyond a debug assertion: callers stay inside the image.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);

    // Undoes premultiplication in place: each of R, G, B becomes value * 255 / A, truncated and
    // capped at 255; pixels with A = 0 stay as they are.
    void unpremultiplyAlpha();

    // The file type follows the extension (.png, .jpg, .jpeg). Pixels are written as
    // stored; `withAlpha` false (and always for JPEG) drops the alpha channel.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

private:
    Image() = default;
    friend struct ImageCodec;

    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = true;
    bool m_premultiplied = true;
    std::vector<uint8_t> m_pixels;
};

}  // namespace eng
