#pragma once

// Pictures render tests write for themselves, and the fixture they share.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/TempFolder.h"

namespace yumbly::test {

inline constexpr eng::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Writes a PNG whose pixel (x, y), y from the top, is paint(x, y) in straight alpha.
template <typename Paint>
std::string writePng(const TempFolder& folder, const std::string& name, int width, int height, Paint paint) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            eng::Color4B c = paint(x, y);
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    std::string path = folder / name;
    eng::Image::createWithRawData(pixels.data(), width, height, false)->saveToFile(path);
    return path;
}

// Quadrants red (top-left), green (top-right), blue (bottom-left), white (bottom-right).
inline std::string writeQuadrantPng(const TempFolder& folder, const std::string& name, int width, int height) {
    return writePng(folder, name, width, height, [&](int x, int y) {
        bool left = x < width / 2, top = y < height / 2;
        return top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
    });
}

inline std::string writeSolidPng(const TempFolder& folder, const std::string& name, int width, int height,
                                 eng::Color4B color) {
    return writePng(folder, name, width, height, [&](int, int) { return color; });
}

// A pixel test with its own folder of written files.
class RenderTest : public HeadlessGLFixture {
protected:
    // The pixel at a design point (y up) of the last frame.
    eng::Color4B screenPixel(eng::Image* screen, int x, int y) const { return screen->getPixel(x, kHeight - 1 - y); }

    TempFolder files;
};

// The largest difference of any channel between two drawings of the same size.
inline int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return a.size() == b.size() ? largest : 255;
}

// gtest prints colours readably.
inline std::string describe(const eng::Color4B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

}  // namespace yumbly::test
