/*
 * Saves small images, reads them back and checks size, alpha and pixels, then feeds the decoder
 * broken or oversized files. Files go through a temporary folder held by the fixture, and log
 * output is captured to check that each failure leaves one line. The size tests build a valid
 * file, overwrite the dimensions in its header and expect a refusal. The renderer limit they
 * change is static state, so their fixture sets it to 0 after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::Color4B;
using eng::Image;

// Images need no GL context.
class ImageTest : public ::testing::Test {
protected:
    // Nothing here releases the created images by hand; clearing the pool lets them go after each
    // test.
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // A 4 x 2 image: a gradient of reds, one half-transparent pixel, one clear pixel.
    static Image* sample(bool premultiplied) {
        // The half-transparent pixel is at (0, 1) and the clear one at (1, 1); the tests below
        // read them by these positions.
        const uint8_t rgba[] = {255, 0, 0, 255, 200, 10, 0, 255, 150, 20, 0, 255, 100, 30, 0, 255,
                                200, 100, 50, 128, 0, 0, 0, 0, 10, 20, 30, 255, 40, 50, 60, 255};
        return Image::createWithRawData(rgba, 4, 2, premultiplied);
    }
    static bool near(Color4B a, Color4B b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
    }
    TempFolder files;
};

TEST_F(ImageTest, PngRoundTripPremultipliesOnDecode) {
    std::string path = files / "sample.png";
    ASSERT_TRUE(sample(false)->saveToFile(path));
    Image* decoded = Image::createWithImageFile(path);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->getWidth(), 4);
    EXPECT_EQ(decoded->getHeight(), 2);
    EXPECT_TRUE(decoded->hasAlpha());
    EXPECT_TRUE(decoded->isPremultipliedAlpha());
    EXPECT_EQ(decoded->getPixel(1, 0), (Color4B{200, 10, 0, 255}));
    // 200 * 128 / 255 is 100.4, so red is stored as 100; in the same way green 100 becomes 50 and
    // blue 50 becomes 25.
    EXPECT_EQ(decoded->getPixel(0, 1), (Color4B{100, 50, 25, 128}));
    EXPECT_EQ(decoded->getPixel(1, 1), (Color4B{0, 0, 0, 0}));
}

TEST_F(ImageTest, PngWithoutAlphaIsOpaque) {
    std::string path = files / "opaque.png";
    ASSERT_TRUE(sample(false)->saveToFile(path, false));
    Image* decoded = Image::createWithImageFile(path);
    ASSERT_NE(decoded, nullptr);
    EXPECT_FALSE(decoded->hasAlpha());
    // The colour comes back at full strength: it was saved without its alpha, so decoding has
    // nothing to multiply by.
    EXPECT_EQ(decoded->getPixel(0, 1), (Color4B{200, 100, 50, 255}));
}

TEST_F(ImageTest, JpegRoundTripKeepsColoursCloseAndDropsAlpha) {
    std::vector<uint8_t> flat(32 * 32 * 4);
    for (size_t i = 0; i < flat.size(); i += 4) flat[i] = 200, flat[i + 1] = 120, flat[i + 2] = 40, flat[i + 3] = 255;
    std::string path = files / "flat.jpg";
    ASSERT_TRUE(Image::createWithRawData(flat.data(), 32, 32, true)->saveToFile(path));
    Image* decoded = Image::createWithImageFile(path);
    ASSERT_NE(decoded, nullptr);
    EXPECT_FALSE(decoded->hasAlpha());
    // JPEG is lossy, so the colour is compared within 3 per channel.
    EXPECT_TRUE(near(decoded->getPixel(16, 16), {200, 120, 40, 255}, 3));
}

TEST_F(ImageTest, BadInputGivesNullAndOneLogLineNamingTheFile) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The truncated entries need explicit lengths because their bytes contain zeros, at which a
    // plain C string would end. Both begin with a valid signature and break off inside the first
    // header that follows.
    const Case cases[] = {{"empty.png", ""},
                          {"text.png", "hello"},
                          {"truncated.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                          {"truncated.jpg", std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = files.write(c.name, c.bytes);
        LogCapture log;
        EXPECT_EQ(Image::createWithImageFile(path), nullptr);
        EXPECT_EQ(log.getLines().size(), 1u);
        EXPECT_EQ(log.count(c.name), 1u);
    }
    LogCapture log;
    EXPECT_FALSE(sample(true)->saveToFile(files / "picture.bmp"));
    EXPECT_FALSE(sample(true)->saveToFile(files / "missing-folder/picture.png"));
    EXPECT_EQ(log.getLines().size(), 2u);
}

// Crafted headers: a small real file whose declared size is patched afterwards, so the refusal
// must come from the header alone (the pixels those sizes ask for would be up to 1 TB).
class ImageSizeCapTest : public ImageTest {
protected:
    void TearDown() override {
        Image::setRendererMaxTextureSize(0);
        ImageTest::TearDown();
    }

    std::string savedBytes(const char* name) {
        std::vector<uint8_t> flat(16 * 16 * 4, 255);
        std::string path = files / name;
        EXPECT_TRUE(Image::createWithRawData(flat.data(), 16, 16, true)->saveToFile(path));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void putBigEndian(std::string& bytes, size_t at, uint32_t value, int count) {
        // Most significant byte first: 100000 is 0x000186a0, so four bytes give 00 01 86 a0. With
        // a count of 2, anything above 65535 would lose its high bits.
        for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)));
    }
    static uint32_t crc32(const std::string& bytes, size_t from, size_t to) {
        uint32_t crc = 0xffffffffu;
        for (size_t i = from; i < to; ++i) {
            crc ^= static_cast<uint8_t>(bytes[i]);
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }
    // The IHDR chunk follows the signature: width at 16, height at 20, its CRC over 12..29 at 29.
    std::string png(uint32_t width, uint32_t height) {
        std::string bytes = savedBytes("base.png");
        putBigEndian(bytes, 16, width, 4);
        putBigEndian(bytes, 20, height, 4);
        // Must come after both patches, since the checksum covers them; with a stale one the file
        // could be rejected as damaged instead of for its size.
        putBigEndian(bytes, 29, crc32(bytes, 12, 29), 4);
        return bytes;
    }
    // The baseline frame header: marker, length, precision, then height and width.
    std::string jpeg(uint32_t width, uint32_t height) {
        std::string bytes = savedBytes("base.jpg");
        size_t frame = bytes.find("\xff\xc0");
        EXPECT_NE(frame, std::string::npos);
        // Offset 5 skips 2 bytes of marker, 2 of length and 1 of precision.
        putBigEndian(bytes, frame + 5, height, 2);
        putBigEndian(bytes, frame + 7, width, 2);
        return bytes;
    }
    void expectRefused(const char* name, const std::string& bytes) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(Image::createWithImageFile(files.write(name, bytes)), nullptr);
        ASSERT_EQ(log.getLines().size(), 1u);
        // The word tells a refusal for size from an ordinary decoding failure.
        EXPECT_EQ(log.count("refused"), 1u);
        EXPECT_EQ(log.count(name), 1u);
    }
};

TEST_F(ImageSizeCapTest, DeclaredSizesPastTheCapAreRefusedFromTheHeader) {
    // A file patched with its true size must still load, which shows that the refusals below come
    // from the size and not from a broken header.
    const std::string unchanged = png(16, 16);
    ASSERT_NE(Image::createWithImageData(reinterpret_cast<const uint8_t*>(unchanged.data()), unchanged.size(), "16.png"),
              nullptr);
    // One long side is enough, even though this image would have few pixels.
    expectRefused("wide.png", png(100000, 1));
    expectRefused("huge.png", png(500000, 500000));
    expectRefused("just-over.png", png(Image::kSideCap + 1, 16));
    expectRefused("tall.jpg", jpeg(16, 65000));
    expectRefused("huge.jpg", jpeg(65000, 65000));
    expectRefused("just-over.jpg", jpeg(16, Image::kSideCap + 1));
}

TEST_F(ImageSizeCapTest, TheRendererLimitLowersTheCapButNeverRaisesIt) {
    Image::setRendererMaxTextureSize(1 << 20);
    EXPECT_EQ(Image::getMaxSide(), Image::kSideCap);
    Image::setRendererMaxTextureSize(8);
    EXPECT_EQ(Image::getMaxSide(), 8);
    // The other size test loads a PNG of 16 x 16; here the same size is over the limit of 8.
    expectRefused("over-renderer.png", png(16, 16));
    expectRefused("over-renderer.jpg", jpeg(16, 16));
}

}  // namespace
