/*
 * Reads and writes PNG through libpng's simplified png_image interface, which reports failure by
 * return value and message, so no jump point is needed here. Decoding goes in two steps, header
 * and then pixels, with the size check and the allocation between them. The helpers that size and
 * expose an Image's private buffer also live here and serve the JPEG decoder as well.
 */
#include <png.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"

namespace eng {

namespace {
constexpr const char* kTag = "Image";
}

void ImageCodec::resize(Image& image, int width, int height, bool hasAlpha) {
    image.m_width = width;
    image.m_height = height;
    image.m_hasAlpha = hasAlpha;
    // The cast comes first so the product is computed in size_t. Every byte is zeroed, so rows a
    // decoder has not reached yet are transparent black.
    image.m_pixels.assign(static_cast<size_t>(width) * height * 4, 0);
}

std::vector<uint8_t>& ImageCodec::pixels(Image& image) { return image.m_pixels; }

bool ImageCodec::decodePng(const uint8_t* data, size_t length, const std::string& name, Image& image) {
    png_image png;
    // libpng expects the struct zeroed, with the version set, before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, length)) {
        ENG_LOGE(kTag, "corrupt PNG, %s (%s)", png.message, name.c_str());
        return false;
    }
    if (!Image::acceptsDeclaredSize(png.width, png.height, name)) {
        // The header step has allocated read state that normally goes away in
        // png_image_finish_read; leaving early means freeing it by hand.
        png_image_free(&png);
        return false;
    }
    // Until the next line overwrites it, format describes the file itself, so this is the moment
    // to learn whether it had alpha.
    bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    resize(image, static_cast<int>(png.width), static_cast<int>(png.height), hasAlpha);
    // A row stride of 0 means tightly packed rows, which is how resize laid out the buffer.
    if (!png_image_finish_read(&png, nullptr, pixels(image).data(), 0, nullptr)) {
        ENG_LOGE(kTag, "corrupt PNG, %s (%s)", png.message, name.c_str());
        png_image_free(&png);
        return false;
    }
    return true;
}

bool ImageCodec::encodePng(const Image& image, bool withAlpha, const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.getWidth());
    png.height = static_cast<png_uint_32>(image.getHeight());
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb;
    const uint8_t* rows = image.getData();
    if (!withAlpha) {
        size_t count = static_cast<size_t>(image.getWidth()) * image.getHeight();
        rgb.resize(count * 3);
        // Packs pixels from four bytes to three, since PNG_FORMAT_RGB expects no gap: pixel 2
        // moves from byte 8 to byte 6.
        for (size_t i = 0; i < count; ++i) std::memcpy(&rgb[i * 3], &rows[i * 4], 3);
        rows = rgb.data();
    }
    if (!png_image_write_to_file(&png, path.c_str(), 0, rows, 0, nullptr)) {
        ENG_LOGE(kTag, "cannot write PNG, %s (%s)", png.message, path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
