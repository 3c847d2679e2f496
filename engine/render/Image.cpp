/*
 * Turns PNG or JPEG bytes, or raw RGBA, into an in-memory picture and writes pictures back to
 * files. Loading from a path reads the whole file and passes the bytes on to decode, which picks a
 * codec by the leading bytes, not the file name, and then premultiplies. Saving goes the other way
 * and picks the codec by extension. The only state shared between pictures is the side limit, an
 * atomic, so decode can run on a worker thread while the main thread changes the limit.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cctype>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ResourceFiles.h"

namespace eng {

namespace {

constexpr const char* kTag = "Image";

// Read by decoding worker threads, set on the main thread when a GL context appears.
std::atomic<int> g_maxSide{Image::kSideCap};

// Scales R, G and B by alpha / 255, truncated, in place. With alpha 128 a value of 200 becomes 200
// * 128 / 255 = 100. Opaque pixels would not change and are skipped.
void premultiply(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>(pixels[i + c] * alpha / 255);
    }
}

// Only the text is lowered, so the suffix must be given in lower case: "A.PNG" matches ".png", but
// nothing can match ".PNG".
bool endsWith(const std::string& text, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
    }
    return true;
}

}  // namespace

Image::Format Image::detectFormat(const uint8_t* data, size_t length) {
    static const uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data && length >= sizeof kPngSignature && !std::memcmp(data, kPngSignature, sizeof kPngSignature)) {
        return Format::Png;
    }
    if (data && length >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return Format::Jpeg;
    return Format::Unknown;
}

// Relaxed order is enough because the limit is a lone number; no other data is published through
// it.
int Image::getMaxSide() { return g_maxSide.load(std::memory_order_relaxed); }

void Image::setRendererMaxTextureSize(int side) {
    // A side of 8192 is held to 4096, 2048 is taken as it is, and zero or a negative value brings
    // back the fixed cap.
    g_maxSide.store(side > 0 ? std::min(side, kSideCap) : kSideCap, std::memory_order_relaxed);
}

bool Image::acceptsDeclaredSize(uint64_t width, uint64_t height, const std::string& nameForLog) {
    // The comparison is done in 64 bits, so a huge declared side is refused rather than wrapping
    // into a small one.
    const auto limit = static_cast<uint64_t>(getMaxSide());
    if (width > 0 && height > 0 && width <= limit && height <= limit) return true;
    ENG_LOGE(kTag, "picture of %llux%llu refused, at most %llu a side (%s)",
             static_cast<unsigned long long>(width), static_cast<unsigned long long>(height),
             static_cast<unsigned long long>(limit), nameForLog.c_str());
    return false;
}

Image* Image::decode(const uint8_t* data, size_t length, const std::string& nameForLog) {
    auto* image = new Image();
    bool decoded = false;
    switch (detectFormat(data, length)) {
        case Format::Png: decoded = ImageCodec::decodePng(data, length, nameForLog, *image); break;
        case Format::Jpeg: decoded = ImageCodec::decodeJpeg(data, length, nameForLog, *image); break;
        case Format::Unknown:
            ENG_LOGE(kTag, "not a PNG or JPEG picture (%s)", nameForLog.c_str());
            break;
    }
    // A codec can fail after it has sized or partly filled the image, so the half-made picture is
    // released and the caller sees only null.
    if (!decoded) {
        image->release();
        return nullptr;
    }
    // The codecs deliver straight colour. Without an alpha channel every alpha is 255, straight
    // and premultiplied are the same, and the pass can be skipped while the flag below still
    // holds.
    if (image->m_hasAlpha) premultiply(image->m_pixels);
    image->m_premultiplied = true;
    return image;
}

Image* Image::createWithImageData(const uint8_t* data, size_t length, const std::string& nameForLog) {
    Image* image = decode(data, length, nameForLog);
    if (image) image->autorelease();
    return image;
}

Image* Image::createWithImageFile(const std::string& fullPath) {
    std::vector<uint8_t> bytes = resource_files::readAll(fullPath);
    if (bytes.empty()) {
        ENG_LOGE(kTag, "cannot read picture (%s)", fullPath.c_str());
        return nullptr;
    }
    return createWithImageData(bytes.data(), bytes.size(), fullPath);
}

Image* Image::createWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied) {
    if (!rgba || width <= 0 || height <= 0) {
        ENG_LOGE(kTag, "invalid raw pixels (%dx%d)", width, height);
        return nullptr;
    }
    auto* image = new Image();
    ImageCodec::resize(*image, width, height, true);
    // The length comes from the buffer just sized, so rgba must hold at least width * height * 4
    // bytes.
    std::memcpy(image->m_pixels.data(), rgba, image->m_pixels.size());
    image->m_premultiplied = premultiplied;
    image->autorelease();
    return image;
}

Color4B Image::getPixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < m_width && y < m_height && "Image::getPixel outside the image");
    // The cast makes the whole index calculation run in size_t instead of int.
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    assert(x >= 0 && y >= 0 && x < m_width && y < m_height && "Image::setPixel outside the image");
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::unpremultiplyAlpha() {
    uint8_t* p = m_pixels.data();
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        const unsigned a = p[i + 3];
        // Alpha 0 would divide by zero, and the original colour cannot be recovered from it
        // anyway. Elsewhere truncation loses a little: 100 at alpha 128 gives 100 * 255 / 128 =
        // 199, where 200 may have gone in.
        if (a == 0) continue;
        // Straight input would overflow a byte; premultiplied input never reaches the cap.
        for (size_t c = 0; c < 3; ++c) p[i + c] = static_cast<uint8_t>(std::min(255u, p[i + c] * 255u / a));
    }
    m_premultiplied = false;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    if (m_pixels.empty()) {
        ENG_LOGE(kTag, "nothing to save (%s)", path.c_str());
        return false;
    }
    if (endsWith(path, ".png")) return ImageCodec::encodePng(*this, withAlpha, path);
    if (endsWith(path, ".jpg") || endsWith(path, ".jpeg")) return ImageCodec::encodeJpeg(*this, 90, path);
    ENG_LOGE(kTag, "unknown picture type (%s)", path.c_str());
    return false;
}

}  // namespace eng
