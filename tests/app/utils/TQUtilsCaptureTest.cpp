/*
 * Drives the screenshot functions of TQUtils in a headless GL context and checks the pixels, the
 * texture cache and the files written. A capture leaves a last screenshot, held as an image and as
 * a texture under kScreenShotTextureKey, or as a picture file when it was taken from one. The save
 * functions then write it to a given path, to the host's temporary folder or to its photo album.
 * The last screenshot and the current host outlive a test unless they are reset, which TearDown()
 * does.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostActions.h"
#include "app/bridge/PendingCallback.h"
#include "app/utils/TQUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/app/support/RecordingHost.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

const eng::Color4B kRed{255, 0, 0, 255};
// Where nothing is drawn, a capture is fully transparent rather than black.
const eng::Color4B kClear{0, 0, 0, 0};

// A file that cannot be opened reads as an empty string, so two missing files would compare equal;
// assert that the saves succeeded before comparing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isPngFile(const std::string& path) {
    // The hex escape ends at 'P', which is no hex digit, so this compares the four bytes 89 50 4E
    // 47 that open a PNG file.
    return readFile(path).rfind("\x89PNG", 0) == 0;
}

bool isJpegFile(const std::string& path) {
    // FF D8 is the start-of-image marker that opens a JPEG file.
    return readFile(path).rfind("\xFF\xD8", 0) == 0;
}

// The pixel at (x, y) counted from the image's bottom-left, as the design space counts.
eng::Color4B pixelFromBottom(const eng::Image* image, int x, int y) {
    // Image rows count from the top: in an image 300 high, y = 0 reads row 299 and y = 299 reads
    // row 0.
    return image->getPixel(x, image->getHeight() - 1 - y);
}

class TQUtilsCaptureTest : public yumbly::test::HeadlessGLFixture {
protected:
    void SetUp() override {
        HeadlessGLFixture::SetUp();
        HostActions::setCurrent(&m_host);
        m_host.setAnswer(HostAction::TemporaryFolder, m_folder / "tmp");
        m_host.setAnswer(HostAction::PhotoAlbumFolder, m_folder / "album");
        // The save functions need these folders to exist; a missing album folder makes a save
        // fail, as a case further down shows.
        std::filesystem::create_directories(m_folder / "tmp");
        std::filesystem::create_directories(m_folder / "album");
    }
    void TearDown() override {
        // Goes first, while the GL context that the screenshot's texture belongs to still exists.
        TQUtils::releaseLastScreenShot();
        HostActions::setCurrent(nullptr);
        PendingCallback::shared().clear();
        // Undoes the doubled frame size of the first test, so that the others run at one pixel per
        // point.
        eng::Director::getInstance()->setFrameSize(kWidth, kHeight);
        HeadlessGLFixture::TearDown();
    }

    // A half-transparent red square of `size` points at `at` (its bottom-left corner).
    eng::LayerColor* square(const eng::Vec2& at, float size, uint8_t alpha = 255) {
        eng::LayerColor* layer = eng::LayerColor::create({255, 0, 0, alpha}, size, size);
        layer->setPosition(at);
        scene()->addChild(layer);
        return layer;
    }
    // A capture of something drawn, to have a last screenshot.
    void captureSomething(uint8_t alpha = 255) {
        // The square covers 10 to 110 both ways, so (50, 50) lies well inside it. A failed
        // assertion here returns from this helper only, and the calling test goes on.
        ASSERT_NE(TQUtils::captureScreen(square({10, 10}, 100, alpha), eng::Rect(0, 0, 200, 200), false),
                  nullptr);
    }
    bool hostWasAsked(int action) const {
        // Looks at the calls since the last clearCalls(), or since the start of the test.
        for (const RecordingHost::Call& call : m_host.calls()) {
            if (call.action == action) return true;
        }
        return false;
    }

    RecordingHost m_host;
    TempFolder m_folder;
};

// A node away from the origin lands at scale * (position - rect corner), whatever its anchor.
TEST_F(TQUtilsCaptureTest, NodeAwayFromTheOriginLandsWhereTheScreenShowsIt) {
    eng::Director::getInstance()->setFrameSize(2 * kWidth, 2 * kHeight);  // two pixels per point
    const eng::Rect rect(100, 50, 400, 300);
    struct Case {
        const char* name;
        bool inPixels;
        bool centredSprite;
    };
    for (const Case& c : {Case{"layer, points", false, false}, Case{"layer, pixels", true, false},
                          Case{"centred sprite, pixels", true, true}}) {
        SCOPED_TRACE(c.name);
        const uint8_t red[] = {255, 0, 0, 255};
        eng::Node* node = nullptr;
        if (c.centredSprite) {
            eng::Texture2D* dot =
                eng::Texture2D::createWithData(red, eng::Texture2D::PixelFormat::RGBA8888, 1, 1);
            eng::Sprite* sprite = eng::Sprite::createWithTexture(dot);
            // One pixel scaled by 20 around (310, 210) covers 300 to 320 by 200 to 220, the same
            // square as the layer below, but with its anchor in the middle.
            sprite->setScale(20);
            sprite->setPosition(310, 210);  // the square's centre
            scene()->addChild(sprite);
            node = sprite;
        } else {
            node = square({300, 200}, 20);
        }
        ASSERT_NE(TQUtils::captureScreen(node, rect, c.inPixels), nullptr);
        const eng::Image* image = TQUtils::getLastScreenShotImage();
        // In pixels the 400 by 300 rect gives an 800 by 600 image; in points it stays 400 by 300
        // although the frame is doubled.
        const int k = c.inPixels ? 2 : 1;
        ASSERT_EQ(image->getWidth(), 400 * k);
        ASSERT_EQ(image->getHeight(), 300 * k);
        // The square's corner (300, 200) less the rect's corner (100, 50) is (200, 150), so with k
        // = 2 it spans 400 to 440 by 300 to 340. The probes at x = 401 and 438 lie just inside,
        // those at 398 and 441 just outside, so a shift of a few pixels fails.
        EXPECT_TRUE(near(pixelFromBottom(image, k * 200 + 1, k * 150 + 1), kRed));
        EXPECT_TRUE(near(pixelFromBottom(image, k * 220 - 2, k * 170 - 2), kRed));
        EXPECT_TRUE(near(pixelFromBottom(image, k * 200 - 2, k * 160), kClear));
        EXPECT_TRUE(near(pixelFromBottom(image, k * 220 + 1, k * 160), kClear));
        // The node is back as it was.
        EXPECT_FLOAT_EQ(node->getScaleX(), c.centredSprite ? 20.f : 1.f);
        EXPECT_FLOAT_EQ(node->getPositionX(), c.centredSprite ? 310.f : 300.f);
        // The next case must not find this square still in the scene.
        node->removeFromParent();
    }
}

TEST_F(TQUtilsCaptureTest, ZeroRectTakesTheVisibleAreaAndOneTextureStaysUnderTheKey) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::LayerColor* layer = square({0, 0}, 50);
    eng::Texture2D* first = TQUtils::captureScreen(layer, false);
    ASSERT_NE(first, nullptr);
    // Counted after the first capture, so the entry under the key is already included.
    const size_t textures = cache->getTextureCount();
    eng::Texture2D* second = TQUtils::captureScreen(layer, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(cache->getTextureCount(), textures);
    // The second capture took over the key in place of the first, which is why the count did not
    // grow.
    EXPECT_EQ(cache->textureForKey(TQUtils::kScreenShotTextureKey), second);
    EXPECT_EQ(TQUtils::getLastScreenShotImage()->getWidth(), kWidth);
    EXPECT_EQ(TQUtils::getLastScreenShotImage()->getHeight(), kHeight);
}

TEST_F(TQUtilsCaptureTest, CaptureWithoutPixelsReturnsNullAndKeepsTheLastScreenshot) {
    captureSomething();
    eng::Image* kept = TQUtils::getLastScreenShotImage();
    LogCapture log;
    // None of these rects holds a whole pixel: 0.3 by 0.3 is less than one, the second has no
    // height and the third has a negative width.
    for (const eng::Rect& rect :
         {eng::Rect(0, 0, 0.3f, 0.3f), eng::Rect(0, 0, 100, 0), eng::Rect(0, 0, -5, 10)}) {
        EXPECT_EQ(TQUtils::captureScreen(scene(), rect, true), nullptr);
        EXPECT_EQ(TQUtils::getLastScreenShotImage(), kept);
        EXPECT_NE(TQUtils::getLastScreenShotTexture(), nullptr);
    }
    EXPECT_EQ(TQUtils::captureScreen(nullptr, false), nullptr);
    EXPECT_EQ(TQUtils::getLastScreenShotImage(), kept);
    // Three rects and the null node make four logged refusals.
    EXPECT_EQ(log.count("captureScreen"), 4u);
}

TEST_F(TQUtilsCaptureTest, TextureDroppedFromTheCacheIsAddedAgain) {
    captureSomething();
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    cache->removeTextureForKey(TQUtils::kScreenShotTextureKey);
    // Asking for the texture also puts it back under the key, since TQUtils still keeps the
    // screenshot itself.
    eng::Texture2D* texture = TQUtils::getLastScreenShotTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->textureForKey(TQUtils::kScreenShotTextureKey), texture);
    // Releasing clears both places, so the getter has nothing left to add again.
    TQUtils::releaseLastScreenShot();
    EXPECT_EQ(TQUtils::getLastScreenShotTexture(), nullptr);
    EXPECT_EQ(cache->textureForKey(TQUtils::kScreenShotTextureKey), nullptr);
}

// Un-premultiplying works on a copy: the kept image stays as drawn and a second save is the same file.
TEST_F(TQUtilsCaptureTest, SavingTwiceWithUnblendingGivesTheSameFile) {
    captureSomething(128);
    const eng::Color4B drawn = pixelFromBottom(TQUtils::getLastScreenShotImage(), 50, 50);
    // The last argument asks for un-premultiplying: a drawn pixel of about (128, 0, 0, 128) is
    // written as about (255, 0, 0, 128).
    ASSERT_TRUE(TQUtils::saveLastScreenShot(m_folder / "one.png", false, true));
    ASSERT_TRUE(TQUtils::saveLastScreenShot(m_folder / "two.png", false, true));
    EXPECT_EQ(readFile(m_folder / "one.png"), readFile(m_folder / "two.png"));
    // Compared with a tolerance of 0, because a kept image converted in place would show red near
    // 255 here instead of 128.
    EXPECT_TRUE(near(pixelFromBottom(TQUtils::getLastScreenShotImage(), 50, 50), drawn, 0));
    eng::Image* saved = eng::Image::createWithImageFile(m_folder / "one.png");
    ASSERT_NE(saved, nullptr);
    // Straight red at half alpha on disk (decoding premultiplies it again).
    EXPECT_NEAR(pixelFromBottom(saved, 50, 50).a, 128, 1);
    // Straight red gives 255 * 128 / 255 = 128 after decoding. Had the premultiplied 128 been
    // written unchanged, it would come back as about 64.
    EXPECT_NEAR(pixelFromBottom(saved, 50, 50).r, 128, 2);
}

TEST_F(TQUtilsCaptureTest, FileTypeFollowsTheExtension) {
    captureSomething();
    struct Case {
        const char* name;
        bool jpeg;
        bool expectPng;
    };
    // The jpeg flag never picks the type here: "a.png" with the flag set is still a PNG, and
    // "c.jpg" without it is still a JPEG.
    for (const Case& c : {Case{"a.png", true, true}, Case{"b.png", false, true}, Case{"c.jpg", false, false},
                          Case{"d.jpeg", true, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TQUtils::saveLastScreenShot(m_folder / c.name, c.jpeg, false));
        EXPECT_EQ(isPngFile(m_folder / c.name), c.expectPng);
        EXPECT_EQ(isJpegFile(m_folder / c.name), !c.expectPng);
    }
    LogCapture log;
    // An extension that is neither PNG nor JPEG is refused before any file appears, whatever the
    // flag says.
    EXPECT_FALSE(TQUtils::saveLastScreenShot(m_folder / "e.bmp", true, false));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "e.bmp"));
}

TEST_F(TQUtilsCaptureTest, PictureFileIsConvertedForJpegAndCopiedForPng) {
    captureSomething();
    ASSERT_TRUE(TQUtils::saveLastScreenShot(m_folder / "source.png", false, false));
    // From here on the last screenshot is backed by a file: there is no kept image and no entry
    // under the key, yet the getter can still provide a texture.
    ASSERT_NE(TQUtils::captureScreenFromFile(m_folder / "source.png"), nullptr);
    EXPECT_EQ(TQUtils::getLastScreenShotImage(), nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance()->textureForKey(TQUtils::kScreenShotTextureKey), nullptr);
    EXPECT_NE(TQUtils::getLastScreenShotTexture(), nullptr);

    ASSERT_TRUE(TQUtils::saveLastScreenShot(m_folder / "copy.png", false, false));
    // Equal bytes show that the PNG file was passed on as it is.
    EXPECT_EQ(readFile(m_folder / "copy.png"), readFile(m_folder / "source.png"));
    ASSERT_TRUE(TQUtils::saveLastScreenShot(m_folder / "converted.jpg", true, false));
    EXPECT_TRUE(isJpegFile(m_folder / "converted.jpg"));
    // A PNG path with jpeg set keeps the PNG type, without alpha.
    ASSERT_TRUE(TQUtils::saveLastScreenShot(m_folder / "opaque.png", true, false));
    EXPECT_TRUE(isPngFile(m_folder / "opaque.png"));

    // A file that cannot load keeps the last screenshot.
    LogCapture log;
    EXPECT_EQ(TQUtils::captureScreenFromFile(m_folder / "missing.png"), nullptr);
    EXPECT_NE(TQUtils::getLastScreenShotTexture(), nullptr);
}

TEST_F(TQUtilsCaptureTest, NothingToSaveAnswersFalseOrAnEmptyPath) {
    LogCapture log;
    // Nothing was captured in this test, and TearDown() released what earlier tests left, so each
    // save has no source.
    EXPECT_FALSE(TQUtils::saveLastScreenShot(m_folder / "x.jpg", true, false));
    EXPECT_EQ(TQUtils::saveLastScreenShot(true, false), "");
    EXPECT_EQ(TQUtils::saveLastScreenShotToSystemAlbum("Yumbly", true, false), "");
    // A failed save must neither announce success nor add anything to the gallery.
    EXPECT_FALSE(hostWasAsked(HostAction::MessageBox));
    EXPECT_FALSE(hostWasAsked(HostAction::AddToGallery));
}

TEST_F(TQUtilsCaptureTest, TemporaryFileGoesIntoTheHostsFolderOnly) {
    captureSomething();
    // With no path given, the flag does pick the type: true writes screenshot.jpg and false
    // screenshot.png.
    EXPECT_EQ(TQUtils::saveLastScreenShot(true, false), m_folder / "tmp/screenshot.jpg");
    EXPECT_TRUE(isJpegFile(m_folder / "tmp/screenshot.jpg"));
    // A trailing slash in the host's answer must not be doubled, so both forms lead to the same
    // folder.
    m_host.setAnswer(HostAction::TemporaryFolder, m_folder / "tmp/");
    EXPECT_EQ(TQUtils::saveLastScreenShot(false, false), m_folder / "tmp/screenshot.png");

    // Without a folder nothing is written, neither here nor at the root.
    LogCapture log;
    m_host.setAnswer(HostAction::TemporaryFolder, "");
    // Removes what an earlier run may have left, which would fail the check below.
    std::filesystem::remove(std::filesystem::current_path() / "screenshot.jpg");
    EXPECT_EQ(TQUtils::saveLastScreenShot(true, false), "");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "screenshot.jpg"));
    // An empty folder joined with "/screenshot.jpg" would name a file at the root.
    EXPECT_FALSE(std::filesystem::exists("/screenshot.jpg"));
    EXPECT_EQ(log.count("no temporary folder"), 1u);
}

TEST_F(TQUtilsCaptureTest, AlbumSaveAnnouncesSuccessOnlyWhenThePictureIsThere) {
    captureSomething();
    const std::string path = TQUtils::saveLastScreenShotToSystemAlbum("Yumbly", true, false);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(isJpegFile(path));
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_EQ(name, "Yumbly" + TQUtils::getSystemYMDHMS() + ".jpg");
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(m_folder / "album"));
    std::vector<RecordingHost::Call> calls = m_host.calls();
    // The three are the question for the album folder, the gallery call and the message. The last
    // two are indexed from the end, so further calls before them do no harm.
    ASSERT_GE(calls.size(), 3u);
    // The gallery is told before success is announced, so the message comes only once the picture
    // is in place.
    EXPECT_EQ(calls[calls.size() - 2].action, HostAction::AddToGallery);
    EXPECT_EQ(calls[calls.size() - 2].parameter, path);
    EXPECT_EQ(calls.back().action, HostAction::MessageBox);
    EXPECT_EQ(calls.back().parameter.rfind("Success!|", 0), 0u);

    struct Case {
        const char* name;
        std::string folder;
    };
    for (const Case& c : {Case{"no album folder", ""}, Case{"album folder missing", m_folder / "gone"}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Drops the calls of the successful save above, which would otherwise count as asked in
        // this case.
        m_host.clearCalls();
        m_host.setAnswer(HostAction::PhotoAlbumFolder, c.folder);
        EXPECT_EQ(TQUtils::saveLastScreenShotToSystemAlbum("Yumbly", true, false), "");
        EXPECT_FALSE(hostWasAsked(HostAction::MessageBox));
        EXPECT_FALSE(hostWasAsked(HostAction::AddToGallery));
        EXPECT_EQ(log.count("saveLastScreenShot"), 1u);
    }
}

}  // namespace
