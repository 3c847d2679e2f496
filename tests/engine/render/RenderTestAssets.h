#pragma once

// Pictures and text files that render tests write for themselves into a fresh folder.

#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"

namespace yumbly::test {

inline const std::string& assetFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/yumbly-render-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

inline std::string assetPath(const std::string& name) { return assetFolder() + "/" + name; }

inline std::string writeText(const std::string& name, const std::string& text) {
    std::string path = assetPath(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A width x height PNG whose quadrants are red (top-left), green (top-right),
// blue (bottom-left) and white (bottom-right), opaque.
inline std::string writeQuadrantPng(const std::string& name, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool left = x < width / 2, top = y < height / 2;
            eng::Color4B c = top ? (left ? eng::Color4B{255, 0, 0, 255} : eng::Color4B{0, 255, 0, 255})
                                 : (left ? eng::Color4B{0, 0, 255, 255} : eng::Color4B{255, 255, 255, 255});
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    std::string path = assetPath(name);
    eng::Image::createWithRawData(pixels.data(), width, height, false)->saveToFile(path);
    return path;
}

// A PNG of one colour (straight alpha as written to the file).
inline std::string writeSolidPng(const std::string& name, int width, int height, eng::Color4B color) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = color.r, pixels[i + 1] = color.g, pixels[i + 2] = color.b, pixels[i + 3] = color.a;
    }
    std::string path = assetPath(name);
    eng::Image::createWithRawData(pixels.data(), width, height, false)->saveToFile(path);
    return path;
}

}  // namespace yumbly::test
