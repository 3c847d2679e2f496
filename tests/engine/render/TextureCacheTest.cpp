/*
 * Checks that the texture cache keeps one texture per path or key, loads in the background and
 * lets go of textures at the right time. Asynchronous loads need two steps: the decode has to
 * finish, and then stepped frames deliver the result to the callbacks. The ownership tests read
 * reference counts, so they keep their own references and empty the autorelease pool before they
 * judge what the cache holds.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace yumbly::test;
using eng::Texture2D;
using eng::TextureCache;

class TextureCacheTest : public RenderTest {
protected:
    TextureCache* cache() const { return TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, SameFileGivesTheSameTexture) {
    std::string file = writeSolidPng(files, "a.png", 8, 4, kRed);
    Texture2D* texture = cache()->addImage(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache()->addImage(file), texture);
    EXPECT_EQ(cache()->textureForKey(file), texture);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    EXPECT_EQ(texture->getContentSize(), eng::Size(8, 4));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
}

TEST_F(TextureCacheTest, AsyncLoadCallsBackOnALaterFrameOnTheMainThread) {
    std::string file = writeSolidPng(files, "a.png", 8, 8, kGreen);
    std::vector<Texture2D*> delivered;
    std::thread::id mainThread = std::this_thread::get_id(), callbackThread;
    uint64_t requestFrame = eng::Director::getInstance()->getTotalFrames(), callbackFrame = 0;
    cache()->addImageAsync(file, [&](Texture2D* texture) {
        delivered.push_back(texture);
        callbackThread = std::this_thread::get_id();
        callbackFrame = eng::Director::getInstance()->getTotalFrames();
    });
    // A second request for a file still being loaded must get its own callback, with the same
    // texture.
    cache()->addImageAsync(file, [&](Texture2D* texture) { delivered.push_back(texture); });
    // With the decoding done, the empty list below shows that delivery waits for a frame and not
    // just for the decoder.
    cache()->waitForAsyncDecodes();
    EXPECT_TRUE(delivered.empty());
    for (int frame = 0; frame < 3 && delivered.empty(); ++frame) stepFrame();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[0], delivered[1]);
    EXPECT_EQ(delivered[0], cache()->textureForKey(file));
    EXPECT_EQ(callbackThread, mainThread);
    EXPECT_GT(callbackFrame, requestFrame);
}

TEST_F(TextureCacheTest, AsyncLoadOfAMissingFileCallsBackWithNull) {
    bool called = false;
    // A value that is not null, so that the null expected at the end must have come from the
    // callback. It is never dereferenced.
    Texture2D* delivered = reinterpret_cast<Texture2D*>(1);
    LogCapture log;
    cache()->addImageAsync(files / "absent.png", [&](Texture2D* texture) {
        called = true;
        delivered = texture;
    });
    // Even a file that is missing must not call back from inside the request.
    EXPECT_FALSE(called);
    stepFrame();
    stepFrame();
    EXPECT_TRUE(called);
    EXPECT_EQ(delivered, nullptr);
    EXPECT_EQ(log.count("absent.png"), 1u);
}

TEST_F(TextureCacheTest, AsyncLoadRetainsItsTargetUntilTheCall) {
    struct Receiver : eng::Ref {
        void onLoaded(eng::Ref* texture) { received = texture; }
        eng::Ref* received = nullptr;
    };
    auto* receiver = new Receiver();
    std::string file = writeSolidPng(files, "a.png", 8, 8, kGreen);
    cache()->addImageAsync(file, receiver, callfuncO_selector(Receiver::onLoaded));
    // One reference is the test's own from new, the other is held for the pending call and dropped
    // once it has been made.
    EXPECT_EQ(receiver->getReferenceCount(), 2);
    cache()->waitForAsyncDecodes();
    stepFrame();
    stepFrame();
    EXPECT_EQ(receiver->received, cache()->textureForKey(file));
    EXPECT_EQ(receiver->getReferenceCount(), 1);
    receiver->release();
}

TEST_F(TextureCacheTest, RemoveUnusedFreesExactlyTheTexturesOnlyTheCacheHolds) {
    std::string used = writeSolidPng(files, "used.png", 8, 8, kRed);
    std::string unused = writeSolidPng(files, "unused.png", 8, 8, kBlue);
    scene()->addChild(eng::Sprite::create(used));
    cache()->addImage(unused);
    // The 16 bytes are 2 x 2 pixels of four channels. This texture has a key but no file, and must
    // be removed like the others.
    cache()->addImage(eng::Image::createWithRawData(std::vector<uint8_t>(16, 255).data(), 2, 2, true), "keyed");
    // Drops the temporary references, so that the sprite in the scene is what keeps the first
    // texture in use.
    eng::AutoreleasePool::current().clear();
    ASSERT_EQ(cache()->getTextureCount(), 3u);
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_NE(cache()->textureForKey(used), nullptr);
    EXPECT_EQ(cache()->textureForKey(unused), nullptr);
    EXPECT_EQ(cache()->textureForKey("keyed"), nullptr);
}

TEST_F(TextureCacheTest, ImagesUnderAKeyCanBeReplacedAndRemoved) {
    std::vector<uint8_t> white(16, 255);
    eng::Image* image = eng::Image::createWithRawData(white.data(), 2, 2, true);
    // The image is added twice with the pool emptied in between; without this reference it could
    // be gone by the second call.
    image->retain();
    Texture2D* first = cache()->addImage(image, "_K_TQ_SC");
    // Keeps the replaced texture alive, so that its address cannot be used again for the second
    // one and its count can still be read.
    first->retain();
    eng::AutoreleasePool::current().clear();
    Texture2D* second = cache()->addImage(image, "_K_TQ_SC");
    EXPECT_NE(first, second);
    EXPECT_EQ(cache()->textureForKey("_K_TQ_SC"), second);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    // Just the test's own reference is left: replacing the key made the cache release the old
    // texture.
    EXPECT_EQ(first->getReferenceCount(), 1);
    first->release();
    cache()->removeTextureForKey("_K_TQ_SC");
    EXPECT_EQ(cache()->textureForKey("_K_TQ_SC"), nullptr);
    image->release();
}

}  // namespace
