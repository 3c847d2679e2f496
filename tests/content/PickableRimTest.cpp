#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"

namespace {

// A picture a child picks stands out from dark customers by a light rim and from light walls by
// the dark line inside it (the content kit's `rimmed`). Along the picture's outer edge the
// outermost solid pixel must be light and a dark pixel must lie a few points inside.
constexpr int kSolidAlpha = 128;
constexpr int kLight = 180;          // luma, 0-255
constexpr int kDark = 90;
constexpr int kDarkWithin = 7;       // points from the edge: the rim (3) and the line
constexpr double kRimmedShare = 0.9;

int luma(const uint8_t* rgba) { return (2126 * rgba[0] + 7152 * rgba[1] + 722 * rgba[2]) / 10000; }

// The share of the outer edge that has the rim, 0 for a picture with nothing solid.
double rimmedShare(eng::Image& picture) {
    picture.unpremultiplyAlpha();
    const int w = picture.getWidth(), h = picture.getHeight();
    const uint8_t* pixels = picture.getData();
    auto solid = [&](int x, int y) { return pixels[(x + y * w) * 4 + 3] >= kSolidAlpha; };

    // Clear pixels reached from the border without crossing solid ones: a glass's clear inside is
    // not outside, so its inner walls need no rim.
    std::vector<char> outside(static_cast<size_t>(w) * h, 0);
    std::vector<int> todo;
    for (int x = 0; x < w; ++x) todo.insert(todo.end(), {x, x + (h - 1) * w});
    for (int y = 0; y < h; ++y) todo.insert(todo.end(), {y * w, w - 1 + y * w});
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        const int x = i % w, y = i / w;
        if (outside[i] || solid(x, y)) continue;
        outside[i] = 1;
        if (x > 0) todo.push_back(i - 1);
        if (x < w - 1) todo.push_back(i + 1);
        if (y > 0) todo.push_back(i - w);
        if (y < h - 1) todo.push_back(i + w);
    }
    auto bordersOutside = [&](int x, int y) {
        return x == 0 || y == 0 || x == w - 1 || y == h - 1 || outside[(x - 1) + y * w] || outside[(x + 1) + y * w] ||
               outside[x + (y - 1) * w] || outside[x + (y + 1) * w];
    };
    auto darkNear = [&](int x, int y) {
        for (int ny = std::max(0, y - kDarkWithin); ny <= std::min(h - 1, y + kDarkWithin); ++ny)
            for (int nx = std::max(0, x - kDarkWithin); nx <= std::min(w - 1, x + kDarkWithin); ++nx)
                if (solid(nx, ny) && luma(pixels + (nx + ny * w) * 4) <= kDark) return true;
        return false;
    };

    int edge = 0, rimmed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!solid(x, y) || !bordersOutside(x, y)) continue;
            ++edge;
            if (luma(pixels + (x + y * w) * 4) >= kLight && darkNear(x, y)) ++rimmed;
        }
    }
    return edge ? static_cast<double>(rimmed) / edge : 0.0;
}

// "A+B": B laid over A (both premultiplied, of one size), as a station shows a picture whose
// outline another finishes; null with a failure when a file is missing or the sizes differ.
eng::Image* loadLayered(const std::string& spec) {
    eng::Image* result = nullptr;
    std::istringstream parts(spec);
    std::string path;
    while (std::getline(parts, path, '+')) {
        eng::Image* layer = eng::Image::createWithImageFile(std::string(YUMBLY_RESOURCES_DIR) + "/" + path);
        if (!layer) {
            ADD_FAILURE() << path << " cannot be read";
            return nullptr;
        }
        if (!result) {
            result = layer;
            continue;
        }
        if (layer->getWidth() != result->getWidth() || layer->getHeight() != result->getHeight()) {
            ADD_FAILURE() << spec << ": the layers differ in size";
            return nullptr;
        }
        uint8_t* below = result->getData();
        const uint8_t* above = layer->getData();
        for (size_t i = 0; i < result->getDataLength(); i += 4)
            for (size_t c = 0; c < 4; ++c)
                below[i + c] = static_cast<uint8_t>(above[i + c] + below[i + c] * (255 - above[i + 3]) / 255);
    }
    return result;
}

std::vector<std::string> pickablePictures() {
    std::ifstream in(std::string(YUMBLY_SOURCE_DIR) + "/tests/content/data/pickable_pictures.txt");
    std::vector<std::string> pictures;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string station, path;
        if (line.empty() || line[0] == '#' || !(fields >> station >> path)) continue;
        pictures.push_back(path);
    }
    return pictures;
}

}  // namespace

TEST(PickableRim, EveryPictureAChildPicksHasALightRimOutsideItsDarkLine) {
    const std::vector<std::string> pictures = pickablePictures();
    ASSERT_FALSE(pictures.empty());
    for (const std::string& path : pictures) {
        eng::Image* picture = loadLayered(path);
        if (!picture) continue;
        EXPECT_GE(rimmedShare(*picture), kRimmedShare)
            << path << ": its edge has no light rim outside a dark line; draw it through pickable_png";
    }
    eng::AutoreleasePool::current().clear();
}

// The check itself: a plain dark-lined disc fails, the same disc with a white ring passes, and a
// ring round a clear inside (a glass) is judged by its outer edge only.
TEST(PickableRim, TellsARimmedPictureFromABareOne) {
    constexpr int kSize = 40;
    auto disc = [](bool rim, bool clearInside) {
        std::vector<uint8_t> rgba(kSize * kSize * 4, 0);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const int dx = x - kSize / 2, dy = y - kSize / 2, d2 = dx * dx + dy * dy;
                uint8_t* p = &rgba[(x + y * kSize) * 4];
                auto set = [p](uint8_t v, uint8_t a) { p[0] = p[1] = p[2] = v, p[3] = a; };
                if (d2 <= 10 * 10) set(clearInside ? 0 : 200, clearInside ? 0 : 255);
                else if (d2 <= 14 * 14) set(40, 255);
                else if (rim && d2 <= 17 * 17) set(255, 255);
            }
        }
        return eng::Image::createWithRawData(rgba.data(), kSize, kSize, false);
    };
    EXPECT_LT(rimmedShare(*disc(false, false)), 0.1);
    EXPECT_GE(rimmedShare(*disc(true, false)), kRimmedShare);
    EXPECT_GE(rimmedShare(*disc(true, true)), kRimmedShare);
    eng::AutoreleasePool::current().clear();
}
