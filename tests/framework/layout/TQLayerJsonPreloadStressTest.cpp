/*
 * Issues 80 preload requests of four kinds, up to three a frame from the loop and further ones
 * from callbacks, and counts how often each is heard. Frames are stepped until every request has
 * been heard and nothing is pending, then a few more to reveal repeats. Live engine objects are
 * counted before the first request and again after shutdown, so the scene, the pool and the caches
 * are emptied before both counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PreloadFixture.h"
#include "framework/layout/TQLayerJsonPreload.h"

namespace yumbly::test {
namespace {

class TQLayerJsonPreloadStressTest : public PreloadFixture {};

// Overlapping layouts and skeletons requested frame after frame, some from inside callbacks, while the
// main thread builds and drops layouts and throws away unused textures and skeletons.
TEST_F(TQLayerJsonPreloadStressTest, EveryCallbackArrivesOnceOnTheMainThreadAndNothingLeaks) {
    // Made once per process and kept: the placeholder and the font of the layout.
    eng::TextureCache::getInstance()->getPlaceholderTexture();
    scene()->addChild(TQLayerJson::create("preload/plain.json"));
    scene()->removeAllChildrenWithCleanup(true);
    eng::AutoreleasePool::current().clear();
    TQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    eng::TextureCache::getInstance()->removeUnusedTextures();
    // Taken after the warm-up above, so objects that stay for the whole process are part of the
    // baseline and do not look like leaks at the end.
    const int alive = eng::Ref::liveObjectCount();

    constexpr int kRequests = 80;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> calls(kRequests, 0);
    int offThread = 0;
    int issued = 0;
    // A std::function because the callback calls it again by name, which a plain auto lambda
    // cannot do. Both callers check `issued` first, which keeps `index` inside `calls`.
    std::function<void()> request = [&] {
        const int index = issued++;
        auto heard = [&, index] {
            ++calls[index];
            if (std::this_thread::get_id() != mainThread) ++offThread;
            if (index % 5 == 0 && issued < kRequests) request();
        };
        auto layout = [heard](const std::string&, void*) { heard(); };
        switch (index % 4) {
            case 0:
                // Within this case `index % 8` is 0 or 4: request 0 takes the sheets layout,
                // request 4 the plain one.
                preload()->asyncPreload(index % 8 ? "preload/plain.json" : "preload/sheets.json", nullptr,
                                        layout);
                break;
            case 1:
                preload()->asyncPreloadSpine("preload/skeleton/hero.json",
                                             "preload/skeleton/blank_first.atlas", nullptr, layout);
                break;
            case 2:
                TQSkeletonDataCache::getInstance()->addSkeletonDataAsync(
                    "preload/skeleton/hero.json", "preload/skeleton/page_first.atlas", nullptr,
                    [heard](const std::string&, const std::string&, void*) { heard(); });
                break;
            default:
                preload()->asyncPreload("preload/empty.json", nullptr, layout);
                break;
        }
    };

    int frame = 0;
    ASSERT_TRUE(stepUntil([&] {
        ++frame;
        for (int i = 0; i < 3 && issued < kRequests; ++i) request();
        // A layout added on frame 9 is dropped on frame 13, so the caches are purged both with and
        // without a user.
        if (frame % 9 == 0) scene()->addChild(TQLayerJson::create("preload/plain.json"));
        if (frame % 9 == 4) scene()->removeAllChildrenWithCleanup(true);
        if (frame % 6 == 0) TQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        eng::TextureCache::getInstance()->removeUnusedTextures();
        int done = 0;
        for (int count : calls) done += count > 0 ? 1 : 0;
        return issued == kRequests && done == kRequests && preload()->getPendingCount() == 0;
    }));
    // The loop ends once each count is at least 1; these frames give a wrong second call time to
    // arrive before the exact check.
    for (int i = 0; i < 5; ++i) stepFrame();
    EXPECT_EQ(offThread, 0);
    for (int index = 0; index < kRequests; ++index) EXPECT_EQ(calls[index], 1) << "request " << index;

    TQLayerJsonPreload::destroyInstance();
    scene()->removeAllChildrenWithCleanup(true);
    eng::AutoreleasePool::current().clear();
    TQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    eng::TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(eng::Ref::liveObjectCount(), alive);
}

}  // namespace
}  // namespace yumbly::test
