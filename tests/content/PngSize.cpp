/*
 * Reads a PNG's width and height from its first 24 bytes, without decoding the picture.
 */
#include "PngSize.h"

#include <cstring>
#include <fstream>

PngSize PngSize::of(const std::string& path) {
    // Signature (8 bytes), IHDR length and type (8), then width and height big-endian.
    unsigned char header[24];
    std::ifstream in(path, std::ios::binary);
    // A file shorter than the header fails here as well as a missing one.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return {};
    const auto word = [&](int at) {
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
               int(header[at + 3]);
    };
    // Big-endian: bytes 0, 0, 4, 0 make 4 x 256 = 1024.
    return {word(16), word(20)};
}
