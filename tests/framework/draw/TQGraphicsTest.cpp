/*
 * Checks flood fill and alpha conversion on small images. For the fills, paint turns rows of
 * characters into an image, fillColor changes that image in place, and render turns it back into
 * characters, so whole pictures are compared as text and a mismatch prints as a picture. The
 * conversion tests set single pixels instead and compare the channels they read back. No test
 * releases its images by hand: the fixture empties the autorelease pool after each test, so an
 * image must not be kept beyond the test that made it.
 */
#include "framework/draw/TQGraphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"

namespace {

using eng::Color4B;

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBorder{255, 0, 0, 255};
constexpr Color4B kNearBorder{240, 10, 5, 255};  // channel differences sum to 30
constexpr Color4B kFill{0, 0, 255, 255};
constexpr Color4B kAbsent{1, 2, 3, 4};  // a border colour no pixel has

// Pictures as text, one row a string from the top: '#' border, '~' near the border, '.' white,
// 'o' the fill colour.
eng::Image* paint(const std::vector<std::string>& art) {
    // The first row sets the width for the whole picture, so art needs at least one row and no
    // later row may be shorter than the first.
    const int width = static_cast<int>(art[0].size());
    const int height = static_cast<int>(art.size());
    // These zeros only give the image its size; the loop below overwrites each pixel.
    std::vector<uint8_t> none(static_cast<size_t>(width) * height * 4, 0);
    eng::Image* image = eng::Image::createWithRawData(none.data(), width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = art[y][x];
            // A character outside the legend becomes white, so a typing slip in a picture raises
            // no error here.
            image->setPixel(x, y, c == '#' ? kBorder : c == '~' ? kNearBorder : c == 'o' ? kFill : kWhite);
        }
    }
    return image;
}

std::string render(const eng::Image* image) {
    std::string art;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            const Color4B c = image->getPixel(x, y);
            // A colour equal to none of the four becomes '?', which no expected picture contains,
            // so a stray value fails the comparison.
            art += c == kBorder ? '#' : c == kNearBorder ? '~' : c == kFill ? 'o' : c == kWhite ? '.' : '?';
        }
        art += '\n';
    }
    return art;
}

// Ends each row with a newline just as render does; the two must change together or no picture
// would match.
std::string joined(const std::vector<std::string>& art) {
    std::string text;
    for (const std::string& row : art) text += row + '\n';
    return text;
}

class TQGraphicsTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
};

TEST_F(TQGraphicsTest, FloodFillReachesEveryConnectedPixelOfAMaze) {
    eng::Image* image = paint({
        "##############",
        "#....#.......#",
        "#.##.#.#####.#",
        "#.#..#.#...#.#",
        "#.#.##.#.#.#.#",
        "#.#....#.#...#",
        "#.######.#####",
        "#........#...#",
        "##########...#",
        "#.....#......#",
        "##############",
    });
    // The seed lies in the corridor at column 3, row 5. From there the path turns up, down and
    // sideways several times before it reaches the far ends, so a fill that goes only one way from
    // the seed leaves gaps. The two rooms at the bottom are walled off and must stay white.
    ASSERT_TRUE(TQGraphics::fillColor(image, {3, 5}, kFill, kBorder, 0));
    EXPECT_EQ(render(image), joined({
                                 "##############",
                                 "#oooo#ooooooo#",
                                 "#o##o#o#####o#",
                                 "#o#oo#o#ooo#o#",
                                 "#o#o##o#o#o#o#",
                                 "#o#oooo#o#ooo#",
                                 "#o######o#####",
                                 "#oooooooo#...#",
                                 "##########...#",
                                 "#.....#......#",
                                 "##############",
                             }));
}

TEST_F(TQGraphicsTest, FloodFillStopsAtBordersWithinTheTolerance) {
    // clang-format off
    const std::vector<std::string> picture = {
        "########",
        "#......#",
        "#.~~~~.#",
        "#.~..~.#",
        "#.~~~~.#",
        "#......#",
        "########",
    };
    const std::vector<std::string> contained = {
        "########",
        "#......#",
        "#.~~~~.#",
        "#.~oo~.#",
        "#.~~~~.#",
        "#......#",
        "########",
    };
    // Once the fill passes the '~' ring, the ring itself is painted too, and only the '#' frame is
    // left.
    const std::vector<std::string> leaked = {
        "########",
        "#oooooo#",
        "#oooooo#",
        "#oooooo#",
        "#oooooo#",
        "#oooooo#",
        "########",
    };
    // clang-format on
    struct Case {
        const char* name;
        std::vector<Color4B> borders;
        int tolerance;
        // Held by reference, so the expected pictures above must outlive the cases.
        const std::vector<std::string>& expected;
    } cases[] = {
        {"tolerance 0 passes a near colour", {kBorder}, 0, leaked},
        {"tolerance 29 still passes it", {kBorder}, 29, leaked},
        {"tolerance 30 stops at it", {kBorder}, 30, contained},
        {"a second border colour stops exactly", {kAbsent, kNearBorder}, 0, contained},
    };
    // The ring differs from kBorder by 15 + 10 + 5 = 30. Tolerance 29 lets the fill through and 30
    // stops it, so a distance equal to the tolerance counts as border. In the last case the
    // matching colour comes second in the list, which fails if only the first is tried.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Image* image = paint(picture);
        ASSERT_TRUE(TQGraphics::fillColor(image, {3, 3}, kFill, c.borders, c.tolerance));
        EXPECT_EQ(render(image), joined(c.expected));
    }
}

// On a 6 x 5 picture without borders, columns 0 and 5 stay white whatever the seed. A seed in the
// first or last row paints only its own run, while one in an inner row reaches all five rows,
// including the first and last.
TEST_F(TQGraphicsTest, FloodFillNeverTouchesTheOutermostColumnsAndSpreadsFromInnerRowsOnly) {
    struct Case {
        const char* name;
        eng::Vec2 seed;
        std::vector<std::string> expected;
    } cases[] = {
        {"inner seed", {2, 2}, {".oooo.", ".oooo.", ".oooo.", ".oooo.", ".oooo."}},
        {"seed on the first row", {2, 0}, {".oooo.", "......", "......", "......", "......"}},
        {"seed below the last row is clamped", {2, 50}, {"......", "......", "......", "......", ".oooo."}},
        {"seed past the last column is clamped", {50, 2}, {".oooo.", ".oooo.", ".oooo.", ".oooo.", ".oooo."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Image* image = paint({"......", "......", "......", "......", "......"});
        ASSERT_TRUE(TQGraphics::fillColor(image, c.seed, kFill, kAbsent, 0));
        EXPECT_EQ(render(image), joined(c.expected));
    }
}

TEST_F(TQGraphicsTest, FloodFillRefusesAMissingImage) {
    EXPECT_FALSE(TQGraphics::fillColor(nullptr, {0, 0}, kFill, kBorder, 0));
}

TEST_F(TQGraphicsTest, PremultiplyAndBackStaysWithinTwo) {
    eng::Image* image = paint({".."});
    TQGraphics::setImagePointColor(image, 0, 0, {200, 100, 50, 128});
    TQGraphics::setImagePointColor(image, 1, 0, {10, 20, 30, 0});

    TQGraphics::blendAlpha(image);
    Color4B blended;
    TQGraphics::getImagePointColor(image, 0, 0, &blended);
    // 200 * 128 / 255 = 100.4, 100 * 128 / 255 = 50.2 and 50 * 128 / 255 = 25.1, each stored as a
    // whole byte.
    EXPECT_EQ(blended, (Color4B{100, 50, 25, 128}));
    EXPECT_TRUE(image->isPremultipliedAlpha());

    TQGraphics::unblendAlpha(image);
    Color4B back;
    TQGraphics::getImagePointColor(image, 0, 0, &back);
    // The fractions lost above don't come back: 100 * 255 / 128 is 199.2, not 200. Hence the
    // margin of 2, while alpha must return exactly.
    EXPECT_NEAR(back.r, 200, 2);
    EXPECT_NEAR(back.g, 100, 2);
    EXPECT_NEAR(back.b, 50, 2);
    EXPECT_EQ(back.a, 128);
    EXPECT_FALSE(image->isPremultipliedAlpha());
}

TEST_F(TQGraphicsTest, UnpremultiplyLeavesClearPixelsAndCapsStraightInput) {
    eng::Image* image = paint({".."});
    TQGraphics::setImagePointColor(image, 0, 0, {10, 20, 30, 0});
    TQGraphics::setImagePointColor(image, 1, 0, {200, 100, 50, 100});  // not premultiplied
    TQGraphics::unblendAlpha(image);
    // With alpha 0 there is nothing to divide by, so the colour has to come through unchanged.
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{10, 20, 30, 0}));
    // 200 * 255 / 100 = 510 is capped at 255, 100 gives exactly 255, and 50 gives 127.5, cut to
    // 127.
    EXPECT_EQ(image->getPixel(1, 0), (Color4B{255, 255, 127, 100})) << "no byte wraps round";
}

TEST_F(TQGraphicsTest, PackedColourHoldsTheBytesInImageOrder) {
    eng::Image* image = paint({"..."});
    TQGraphics::setImagePointColor(image, 2, 0, {0x11, 0x22, 0x33, 0x44});
    // Red sits in the lowest byte of the packed value and alpha in the highest.
    EXPECT_EQ(TQGraphics::getImagePointColor(image, 2, 0), 0x44332211u);
    // Four bytes a pixel, so pixel 2 starts at byte 2 * 4 = 8, with red first.
    EXPECT_EQ(image->getData()[8], 0x11);
}

}  // namespace
