/*
 * Edits the pixels of a decoded image in place: alpha conversion, single-pixel access and a flood
 * fill bounded by border colours. The public fillColor checks the image, clamps the seed and hands
 * over to SeedFill. That takes a seed from its stack, paints the horizontal run around it and
 * searches the rows above and below for new seeds, until the stack is empty.
 */
#include "framework/draw/TQGraphics.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace {

bool usable(const eng::Image* image, const char* operation) {
    if (image && image->getWidth() > 0 && image->getHeight() > 0) return true;
    ENG_LOGW("TQGraphics", "%s: no image to work on", operation);
    return false;
}

// The fill's working state: one image, its colours and the stack of seeds still to fill.
class SeedFill {
public:
    SeedFill(eng::Image* image, const eng::Color4B& fill, const std::vector<eng::Color4B>& borders,
             int tolerance)
        : m_image(image),
          m_width(image->getWidth()),
          m_height(image->getHeight()),
          m_fill(fill),
          m_borders(borders),
          m_tolerance(tolerance) {}

    // An explicit stack replaces recursion, so a large area costs heap memory and not call depth.
    void run(int seedX, int seedY) {
        m_seeds.push_back({seedX, seedY});
        while (!m_seeds.empty()) {
            const auto [x, y] = m_seeds.back();
            m_seeds.pop_back();
            fillRun(x, y);
        }
    }

private:
    struct Seed {
        int x, y;
    };

    bool isBorder(int x, int y) const {
        return TQGraphics::matchesBorder(m_image->getPixel(x, y), m_borders, m_tolerance);
    }
    // The test against m_fill ends the fill: without it, two open rows would keep seeding each
    // other unless the fill colour itself matched a border.
    bool isFillable(int x, int y) const { return m_image->getPixel(x, y) != m_fill && !isBorder(x, y); }

    void fillRun(int x, int y) {
        int left = 0;
        // Both loops stop only at borders and pass over pixels already filled. With width 10, seed
        // x = 5 and borders at 2 and 8, this one paints 4 and 3 (left = 2), the next paints 5, 6,
        // 7 (right = 3), and the neighbours are searched from 3 to 5 + 3 - 1 = 7.
        for (int i = x - 1; i > 0 && !isBorder(i, y); --i, ++left) m_image->setPixel(i, y, m_fill);
        int right = 0;
        for (int i = x; i < m_width - 1 && !isBorder(i, y); ++i, ++right) m_image->setPixel(i, y, m_fill);
        const int xLeft = std::max(0, x - left);
        const int xRight = std::min(m_width - 1, x + right - 1);
        // Only inner rows spread: a run on the first or last row stays on its row.
        if (y < 1 || y > m_height - 2) return;
        searchRow(y - 1, xLeft, xRight);
        searchRow(y + 1, xLeft, xRight);
    }

    // Pushes one seed per fillable run of the row between the two columns.
    void searchRow(int y, int xLeft, int xRight) {
        bool inRun = false;
        for (int x = xLeft; x <= xRight; ++x) {
            const bool fillable = isFillable(x, y);
            // The seed is the pixel just past the run, which fillRun reaches back from. If 3, 4, 6
            // and 7 are fillable and 5 is a border, seeds go to 5 and 7; the one at 5 paints 4 and
            // 3 and nothing to its right.
            if (inRun && !fillable) m_seeds.push_back({x, y});
            inRun = fillable;
        }
        if (inRun) m_seeds.push_back({xRight, y});
    }

    eng::Image* m_image;
    int m_width;
    int m_height;
    eng::Color4B m_fill;
    // A reference: the caller's list must outlive the fill. The single-border overload's temporary
    // does, as it lives until its return expression is done.
    const std::vector<eng::Color4B>& m_borders;
    int m_tolerance;
    std::vector<Seed> m_seeds;
};

}  // namespace

// Expects four bytes per pixel and colours not yet multiplied. It doesn't look at the image's
// flag, so a second call darkens again: 200 at alpha 128 becomes 100, then 50.
void TQGraphics::blendAlpha(eng::Image* image) {
    if (!usable(image, "blendAlpha")) return;
    uint8_t* p = image->getData();
    for (size_t i = 0; i < image->getDataLength(); i += 4) {
        const unsigned a = p[i + 3];
        for (size_t c = 0; c < 3; ++c) p[i + c] = static_cast<uint8_t>(p[i + c] * a / 255);
    }
    image->setPremultipliedAlpha(true);
}

void TQGraphics::unblendAlpha(eng::Image* image) {
    if (usable(image, "unblendAlpha")) image->unpremultiplyAlpha();
}

uint32_t TQGraphics::getImagePointColor(const eng::Image* image, int x, int y) {
    const eng::Color4B c = image->getPixel(x, y);
    // For example, R 1, G 2, B 3, A 255 packs to 0xFF030201.
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
           static_cast<uint32_t>(c.a) << 24;
}

void TQGraphics::getImagePointColor(const eng::Image* image, int x, int y, eng::Color4B* colour) {
    if (colour) *colour = image->getPixel(x, y);
}

void TQGraphics::setImagePointColor(eng::Image* image, int x, int y, const eng::Color4B& colour) {
    image->setPixel(x, y, colour);
}

bool TQGraphics::matchesBorder(const eng::Color4B& colour, const std::vector<eng::Color4B>& borders,
                               int tolerance) {
    // An empty list matches nothing. (250, 10, 0, 255) is 5 + 10 = 15 away from (255, 0, 0, 255),
    // so it matches at tolerance 15 but not at 14.
    return std::any_of(borders.begin(), borders.end(), [&](const eng::Color4B& border) {
        const int distance = std::abs(colour.r - border.r) + std::abs(colour.g - border.g) +
                             std::abs(colour.b - border.b) + std::abs(colour.a - border.a);
        return distance <= tolerance;
    });
}

bool TQGraphics::fillColor(eng::Image* image, const eng::Vec2& seed, const eng::Color4B& fillColour,
                           const std::vector<eng::Color4B>& borderColours, int tolerance) {
    if (!usable(image, "fillColor")) return false;
    // The fraction is cut off before clamping: seed (150.7, 500) on a 100 x 80 image becomes (99,
    // 79).
    const int x = std::clamp(static_cast<int>(seed.x), 0, image->getWidth() - 1);
    const int y = std::clamp(static_cast<int>(seed.y), 0, image->getHeight() - 1);
    SeedFill(image, fillColour, borderColours, tolerance).run(x, y);
    return true;
}

bool TQGraphics::fillColor(eng::Image* image, const eng::Vec2& seed, const eng::Color4B& fillColour,
                           const eng::Color4B& borderColour, int tolerance) {
    return fillColor(image, seed, fillColour, std::vector<eng::Color4B>{borderColour}, tolerance);
}
