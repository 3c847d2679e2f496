/*
 * Turns base64 text into a picture in three steps: decode to bytes, inflate them if they start
 * like a gzip or zlib stream, and hand the result to Image. The helpers report failure as an empty
 * vector, so one check before the last step covers empty text and a corrupt stream alike.
 */
#include "engine/render/EmbeddedImage.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace eng {

namespace {

constexpr const char* kTag = "EmbeddedImage";

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Skips whitespace and stops at padding.
std::vector<uint8_t> decodeBase64(const std::string& text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') break;
        int value = base64Value(c);
        if (value < 0) continue;
        // Six bits enter per character and a byte leaves once eight are waiting. For "TW" (19, 22)
        // bits is 1238 with count 12; shifted right by 4 that gives 77, 'M', and 4 bits wait for
        // the next character. Older bits fall off the top harmlessly.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<uint8_t>(bits >> count));
        }
    }
    return out;
}

bool isCompressed(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 2) return false;
    bool gzip = bytes[0] == 0x1f && bytes[1] == 0x8b;
    // A zlib header has method 8 in its low nibble and is a multiple of 31 as a big-endian number:
    // 0x789c is 30876 = 31 * 996. PNG (0x89) and JPEG (0xff) starts fail the nibble test.
    bool zlib = (bytes[0] & 0x0f) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
    return gzip || zlib;
}

// Empty when the stream is corrupt.
std::vector<uint8_t> inflateAll(const std::vector<uint8_t>& input) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return {};  // 32: accept gzip and zlib headers
    std::vector<uint8_t> out(input.size() * 4 + 1024);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    int status = Z_OK;
    while (status == Z_OK) {
        // Doubling may move the buffer, so next_out is worked out again from total_out on each
        // pass. A truncated input ends the loop with Z_BUF_ERROR, and the partial output is
        // dropped below.
        if (stream.total_out == out.size()) out.resize(out.size() * 2);
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::vector<uint8_t>();
}

}  // namespace

Image* decodeEmbeddedImage(const std::string& base64, const std::string& nameForLog) {
    std::vector<uint8_t> bytes = decodeBase64(base64);
    if (isCompressed(bytes)) bytes = inflateAll(bytes);
    if (bytes.empty()) {
        ENG_LOGE(kTag, "corrupt embedded picture (%s)", nameForLog.c_str());
        return nullptr;
    }
    return Image::createWithImageData(bytes.data(), bytes.size(), nameForLog);
}

}  // namespace eng
