#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Image;

// PNG and JPEG reading and writing for Image (internal to engine/render).
struct ImageCodec {
    // Fills `image` with straight RGBA; false with one log line naming the file.
    static bool decodePng(const uint8_t* data, size_t length, const std::string& name, Image& image);
    static bool decodeJpeg(const uint8_t* data, size_t length, const std::string& name, Image& image);
    static bool encodePng(const Image& image, bool withAlpha, const std::string& path);
    static bool encodeJpeg(const Image& image, int quality, const std::string& path);

    static void resize(Image& image, int width, int height, bool hasAlpha);
    static std::vector<uint8_t>& pixels(Image& image);
};

}  // namespace eng
