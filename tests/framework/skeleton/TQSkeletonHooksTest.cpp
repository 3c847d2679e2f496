// The program's skeleton hooks and the slot-texture registry they read first.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "framework/skeleton/TQSkeletonHooks.h"
#include "framework/skeleton/TQSlotTextureRegistry.h"
#include "tests/framework/skeleton/SkeletonFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using yumbly::test::SkeletonFixture;

class TQSkeletonHooksTest : public SkeletonFixture {
protected:
    // An autoreleased texture of one colour.
    static eng::Texture2D* solid(int width, int height) {
        // The cast comes first so that the whole product, four bytes for each pixel, is computed
        // as size_t and not as int.
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
        return eng::Texture2D::createWithData(pixels.data(), eng::Texture2D::PixelFormat::RGBA8888, width,
                                              height);
    }
};

TEST_F(TQSkeletonHooksTest, RegistryKeepsTheFirstTextureOfAKey) {
    eng::Texture2D* first = solid(4, 4);
    eng::Texture2D* second = solid(8, 8);
    const int firstCount = first->getReferenceCount();
    tqslot::_addSlotAttachmentTexture("shirt", first);
    // Adding under a key already in use changes nothing: the first texture stays until the key is
    // removed.
    tqslot::_addSlotAttachmentTexture("shirt", second);
    EXPECT_EQ(tqslot::_getSlotAttachmentTexture("shirt"), first);
    // Since the registry holds only the pointer, whoever registers a texture must keep it alive
    // for as long as the key is there.
    EXPECT_EQ(first->getReferenceCount(), firstCount) << "the registry keeps no reference";

    tqslot::_addSlotAttachmentTexture("hat", second);
    tqslot::_removeSlotAttachmentTexture("shirt");
    // Removing a key that was never added is allowed and leaves the other entries alone.
    tqslot::_removeSlotAttachmentTexture("never added");
    EXPECT_EQ(tqslot::_getSlotAttachmentTexture("shirt"), nullptr);
    EXPECT_EQ(tqslot::_getSlotAttachmentTexture("hat"), second);
    tqslot::_clearSlotAttachmentTexture();
    EXPECT_EQ(tqslot::_getSlotAttachmentTexture("hat"), nullptr);
}

TEST_F(TQSkeletonHooksTest, PageTakesARegisteredTextureBeforeTheFileOfThatName) {
    // The file "blue.png" is 8 by 8, as a test below shows, so a page of 6 by 3 can only have its
    // size from the registered texture.
    eng::Texture2D* inMemory = solid(6, 3);
    tqslot::_addSlotAttachmentTexture("blue.png", inMemory);
    const int before = inMemory->getReferenceCount();
    eng::AtlasPage page;
    TQSkeletonHooks::createPageTexture(page, "blue.png");
    EXPECT_EQ(page.texture, inMemory);
    // The page takes a reference of its own, which disposePageTexture gives back. Each created
    // page therefore needs exactly one dispose.
    EXPECT_EQ(inMemory->getReferenceCount(), before + 1);
    EXPECT_EQ(page.width, 6);
    EXPECT_EQ(page.height, 3);
    EXPECT_EQ(eng::TextureCache::getInstance()->textureForKey("blue.png"), nullptr)
        << "the file was not loaded";

    TQSkeletonHooks::disposePageTexture(page);
    EXPECT_EQ(page.texture, nullptr);
    EXPECT_EQ(inMemory->getReferenceCount(), before);
}

// As the preloader's worker does beside the main thread: pages opened and closed on several threads
// over one registered texture, while other keys come and go, leave its count as it was.
TEST_F(TQSkeletonHooksTest, PagesOnSeveralThreadsKeepTheRegisteredTexturesCount) {
    eng::Texture2D* shared = solid(4, 4);
    tqslot::_addSlotAttachmentTexture("shared.png", shared);
    const int before = shared->getReferenceCount();
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        // The key is captured by value, since `t` changes while the threads run. Each thread adds
        // and removes only its own key, so the registry changes all the time while the others look
        // up "shared.png".
        workers.emplace_back([shared, key = "own" + std::to_string(t)] {
            for (int i = 0; i < 500; ++i) {
                tqslot::_addSlotAttachmentTexture(key, shared);
                eng::AtlasPage page;
                TQSkeletonHooks::createPageTexture(page, "shared.png");
                TQSkeletonHooks::disposePageTexture(page);
                tqslot::_removeSlotAttachmentTexture(key);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    // The threads take and give back the texture 4 * 500 = 2000 times between them. A single lost
    // change to the count would show here.
    EXPECT_EQ(shared->getReferenceCount(), before);
    EXPECT_EQ(tqslot::_getSlotAttachmentTexture("own0"), nullptr);
    EXPECT_EQ(tqslot::_getSlotAttachmentTexture("shared.png"), shared);
}

TEST_F(TQSkeletonHooksTest, PageLoadsTheFileThroughTheTextureCache) {
    eng::AtlasPage page;
    TQSkeletonHooks::createPageTexture(page, "blue.png");
    ASSERT_NE(page.texture, nullptr);
    // The page holds the very texture the cache keeps under that name, so another user of the file
    // shares it.
    EXPECT_EQ(page.texture, eng::TextureCache::getInstance()->textureForKey("blue.png"));
    EXPECT_EQ(page.width, 8);
    EXPECT_EQ(page.height, 8);
    TQSkeletonHooks::disposePageTexture(page);
}

TEST_F(TQSkeletonHooksTest, MissingPageShowsThePlaceholderAtTheSizeTheAtlasNames) {
    LogCapture log;
    eng::AtlasPage page;
    // The size is set beforehand, as when the atlas has named one. A missing picture must leave it
    // alone, whereas a texture that was found writes its own size into the page.
    page.width = 64;
    page.height = 32;
    TQSkeletonHooks::createPageTexture(page, "nowhere.png");
    EXPECT_EQ(page.texture, eng::TextureCache::getInstance()->getPlaceholderTexture());
    EXPECT_EQ(page.width, 64);
    EXPECT_EQ(page.height, 32);
    EXPECT_EQ(log.count("nowhere.png"), 1u);
    // The placeholder is disposed of like any other page texture, so create and dispose stay
    // paired whichever texture was chosen.
    TQSkeletonHooks::disposePageTexture(page);
}

TEST_F(TQSkeletonHooksTest, FilesAreReadThroughTheSearchPaths) {
    std::string contents;
    EXPECT_TRUE(TQSkeletonHooks::readFile("skeleton/dresser.atlas", contents));
    // The contents are checked as well as the result, because a reader that returned true with an
    // empty string would otherwise pass.
    EXPECT_NE(contents.find("dresser.png"), std::string::npos);
    // Set up just before the read that fails, so the reader's message about the missing file is
    // captured here.
    LogCapture log;
    EXPECT_FALSE(TQSkeletonHooks::readFile("skeleton/none.atlas", contents));
}

}  // namespace
