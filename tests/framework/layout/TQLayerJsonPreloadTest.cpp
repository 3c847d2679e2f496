/*
 * Checks the preloader at two levels. The scan tests call its static parsers and compare the
 * pictures and skeletons they list; the others send real requests and step frames until callbacks
 * arrive on the main thread. Whether a preload worked is judged by the texture count, which must
 * not grow when the layout is built afterwards. A request can stop being pending one frame before
 * its callback runs, so tests that need both wait for both.
 */
#include "framework/layout/TQLayerJsonPreload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PreloadFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/layout/TQLayoutPaths.h"
#include "framework/skeleton/TQSkeletonData.h"

namespace yumbly::test {
namespace {

using Images = std::set<std::string>;

// One document to scan and what the scan must list. A null `skeleton` sends `layout` to parseJson;
// otherwise `layout` is read as an atlas belonging to that skeleton.
struct ScanCase {
    const char* name;
    const char* layout;  // or the atlas, with `skeleton` set
    const char* skeleton;
    // A set, so the order in which the document names its pictures does not matter and a picture
    // used twice is expected once.
    Images images;
    // Each entry is the skeleton file, a space and its atlas file, the form the test body builds
    // from the scan result.
    std::vector<std::string> skeletons;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const ScanCase& scan, std::ostream* out) {
    *out << scan.name;
}

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would add a second Test base.
class TQLayerJsonPreloadScanTest : public PreloadFixture, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(TQLayerJsonPreloadScanTest, ListsThePicturesAndSkeletonsANeeds) {
    const ScanCase& scan = GetParam();
    TQLayoutPaths::install();
    PreloadJsonResourceInfo resources;
    if (scan.skeleton) {
        // The skeleton name is recorded just as passed: "hero.json" with page_first.atlas comes
        // back as "hero.json preload/skeleton/page_first.atlas". A missing file leaves `resources`
        // empty, as the last two cases expect.
        TQLayerJsonPreload::parseAtlasFile(scan.layout, scan.skeleton, resources);
    } else {
        TQLayerJsonPreload::parseJson(scan.layout, resources);
    }
    EXPECT_EQ(resources.images, scan.images);
    std::vector<std::string> skeletons;
    for (const auto& [file, skeleton] : resources.skeletons)
        skeletons.push_back(file + " " + skeleton.atlasFile);
    EXPECT_EQ(skeletons, scan.skeletons);
}

// The lambda at the end turns each case name into part of the test name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, TQLayerJsonPreloadScanTest,
    ::testing::Values(
        // Per-widget pictures, the font's picture and the atlas pages; absolute paths are left out.
        ScanCase{"WithoutSheets",
                 "preload/plain.json",
                 nullptr,
                 {"fonts/number.png", "pics/a.png", "pics/absent.png", "pics/b.png", "pics/c.png",
                  "preload/skeleton/hero.png", "preload/skeleton/hero2.png"},
                 {"preload/skeleton/hero.json preload/skeleton/blank_first.atlas"}},
        // Only the sheet pictures and the skeleton pages, never the per-widget pictures.
        ScanCase{"WithSheets",
                 "preload/sheets.json",
                 nullptr,
                 {"preload/pics/sheet.png", "preload/skeleton/second.png"},
                 {"preload/skeleton/hero.json preload/skeleton/page_first.atlas"}},
        // A page named on the first line has no empty line before it; a carriage return before a line
        // feed is not part of the name.
        ScanCase{"AtlasWithPageOnTheFirstLine",
                 "preload/skeleton/page_first.atlas",
                 "hero.json",
                 {"preload/skeleton/second.png"},
                 {"hero.json preload/skeleton/page_first.atlas"}},
        ScanCase{"AtlasStartingWithAnEmptyLine",
                 "preload/skeleton/blank_first.atlas",
                 "hero.json",
                 {"preload/skeleton/hero.png", "preload/skeleton/hero2.png"},
                 {"hero.json preload/skeleton/blank_first.atlas"}},
        ScanCase{"MissingLayout", "preload/absent.json", nullptr, {}, {}},
        ScanCase{"MissingAtlas", "preload/absent.atlas", "hero.json", {}, {}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

class TQLayerJsonPreloadTest : public PreloadFixture {};

TEST_F(TQLayerJsonPreloadTest, ALayoutIsPreloadedAndItsLaterLoadIsACacheHit) {
    int calls = 0;
    int tag = 7;
    // A default id belongs to no running thread, so the comparison below cannot pass unless the
    // callback stored one.
    std::thread::id caller;
    preload()->asyncPreload("preload/plain.json", &tag, [&](const std::string& file, void* userData) {
        ++calls;
        caller = std::this_thread::get_id();
        EXPECT_EQ(file, "preload/plain.json");
        EXPECT_EQ(userData, &tag);
    });
    EXPECT_EQ(calls, 0) << "never before the request returns";
    // The missing picture fails but still completes the batch.
    ASSERT_TRUE(stepUntil([&] { return calls > 0; }));
    EXPECT_EQ(caller, std::this_thread::get_id());
    EXPECT_EQ(preload()->getPendingCount(), 0);
    for (const char* path : {"pics/a.png", "pics/b.png", "pics/c.png", "fonts/number.png",
                             "preload/skeleton/hero.png", "preload/skeleton/hero2.png"})
        EXPECT_NE(texture(path), nullptr) << path;
    // The skeleton is looked up by its own file name alone; the atlas is not part of the key.
    TQSkeletonData* data = TQSkeletonDataCache::getInstance()->getSkeletonData("preload/skeleton/hero.json");
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->getSkeletonData().findAnimation("wave"), nullptr);

    // Counted after the preload and compared after the build: a picture the scan had overlooked
    // would be loaded by the build and raise the number.
    const size_t textures = eng::TextureCache::getInstance()->getTextureCount();
    TQLayerJson* layer = load("preload/plain.json");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureCount(), textures) << "every picture was preloaded";
    // One reference belongs to the cache and one to the widget. A widget that parsed its own copy
    // would leave this at 1.
    EXPECT_EQ(data->getReferenceCount(), 2) << "the skeleton widget uses the preloaded data";
    // Further frames with the layout alive, to show that the finished request is not reported a
    // second time.
    for (int frame = 0; frame < 3; ++frame) stepFrame();
    EXPECT_EQ(calls, 1);
}

// Every layout of the game: once preloaded, building it decodes no picture.
TEST_F(TQLayerJsonPreloadTest, EveryGameLayoutPreloadedBuildsFromTheCache) {
    const std::filesystem::path root(YUMBLY_RESOURCES_DIR);
    int layouts = 0;
    // Without an error_code argument the iterator throws when the folder is missing, so the test
    // fails instead of passing over nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        // This separate scan only decides whether the file is worth testing; the request below
        // does its own scan of the same document.
        PreloadJsonResourceInfo scan;
        TQLayoutPaths::install();
        TQLayerJsonPreload::parseJson(name, scan);
        if (scan.images.empty()) continue;  // a skeleton or a layout without pictures
        ++layouts;
        bool called = false;
        preload()->asyncPreload(name, nullptr, [&](const std::string&, void*) { called = true; });
        ASSERT_TRUE(stepUntil([&] { return called; })) << name;
        const size_t textures = eng::TextureCache::getInstance()->getTextureCount();
        ASSERT_NE(load(name), nullptr) << name;
        EXPECT_EQ(eng::TextureCache::getInstance()->getTextureCount(), textures) << name;
        scene()->removeAllChildrenWithCleanup(true);
        stepFrame();
    }
    // Guards against a loop that skipped nearly everything: at least 11 layouts with pictures must
    // have gone through.
    EXPECT_GT(layouts, 10);
}

TEST_F(TQLayerJsonPreloadTest, ARequestWithNothingToLoadCallsBackOnTheFrameAfterItsScanIsTaken) {
    bool called = false;
    preload()->asyncPreload("preload/empty.json", nullptr, [&](const std::string&, void*) { called = true; });
    // The pending count drops to 0 when the empty scan result is taken, while the callback waits
    // for the next frame. Waiting on the count alone is therefore not enough to know that a
    // callback has run.
    ASSERT_TRUE(stepUntil([&] { return preload()->getPendingCount() == 0; }));
    EXPECT_FALSE(called);
    stepFrame();
    EXPECT_TRUE(called);
}

// The skeleton request is made first but heard last, because it has a skeleton and pictures to
// load while the empty and the missing layout have nothing. Callers must not rely on callbacks
// coming in request order.
TEST_F(TQLayerJsonPreloadTest, ARequestWithSkeletonsMayFinishAfterALaterOne) {
    std::vector<std::string> order;
    auto record = [&](const std::string& file, void*) { order.push_back(file); };
    preload()->asyncPreloadSpine("preload/skeleton/hero.json", "preload/skeleton/blank_first.atlas", nullptr,
                                 record);
    preload()->asyncPreload("preload/empty.json", nullptr, record);
    preload()->asyncPreload("preload/sheets.json", nullptr, nullptr);  // no callback: nothing to hear
    preload()->asyncPreload("preload/absent.json", nullptr, record);
    // Three callbacks are expected from four requests. The silent one shows up only in the pending
    // count, so both conditions are needed to know that all four are done.
    ASSERT_TRUE(stepUntil([&] { return order.size() == 3 && preload()->getPendingCount() == 0; }));
    EXPECT_EQ(order, (std::vector<std::string>{"preload/empty.json", "preload/absent.json",
                                               "preload/skeleton/hero.json"}));
}

TEST_F(TQLayerJsonPreloadTest, TheSkeletonCacheAddsAsynchronouslyThroughThePreloader) {
    TQSkeletonDataCache* cache = TQSkeletonDataCache::getInstance();
    int calls = 0;
    int tag = 0;
    cache->addSkeletonDataAsync("preload/skeleton/hero.json", "preload/skeleton/blank_first.atlas", &tag,
                                [&](const std::string& skeleton, const std::string& atlas, void* userData) {
                                    ++calls;
                                    EXPECT_EQ(skeleton, "preload/skeleton/hero.json");
                                    EXPECT_EQ(atlas, "preload/skeleton/blank_first.atlas");
                                    EXPECT_EQ(userData, &tag);
                                });
    // No frame has been stepped yet, so neither the callback nor the cache entry may exist at this
    // point.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cache->getSkeletonData("preload/skeleton/hero.json"), nullptr) << "parsed off the main thread";
    ASSERT_TRUE(stepUntil([&] { return calls > 0; }));
    TQSkeletonData* data = cache->getSkeletonData("preload/skeleton/hero.json");
    ASSERT_NE(data, nullptr);
    // Only the cache holds the data here, as no widget has been built from it.
    EXPECT_EQ(data->getReferenceCount(), 1);
    // The page the atlas draws from is the texture preloaded under the path the atlas names.
    eng::Texture2D* page = texture("preload/skeleton/hero.png");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(data->getAtlas(), nullptr);
    // Compares pointers, not contents: the atlas must share the cached texture instead of holding
    // a second copy of the same picture.
    EXPECT_EQ(data->getAtlas()->getPages().front()->texture, page);

    // Already cached: the second add is done without a new parse.
    cache->addSkeletonDataAsync("preload/skeleton/hero.json", "preload/skeleton/blank_first.atlas", &tag,
                                nullptr);
    ASSERT_TRUE(stepUntil([&] { return preload()->getPendingCount() == 0; }));
    // The same pointer as before shows that the second request kept the existing entry; a
    // replacement would leave earlier users on different data.
    EXPECT_EQ(cache->getSkeletonData("preload/skeleton/hero.json"), data);
}

TEST_F(TQLayerJsonPreloadTest, ShutdownJoinsTheWorkerDropsWhatIsUnfinishedAndLeaksNothing) {
    eng::AutoreleasePool::current().clear();
    eng::TextureCache::getInstance()->removeUnusedTextures();
    // The pool and the unused textures are cleared first, so that leftovers released during the
    // test cannot lower the final count and hide a leak.
    const int alive = eng::Ref::liveObjectCount();
    bool called = false;
    preload()->asyncPreload("preload/plain.json", nullptr, [&](const std::string&, void*) { called = true; });
    preload()->asyncPreloadSpine("preload/skeleton/hero.json", "preload/skeleton/page_first.atlas", nullptr,
                                 [&](const std::string&, void*) { called = true; });
    // A single frame lets the requests get under way without waiting for them, so the shutdown
    // meets unfinished work.
    stepFrame();
    TQLayerJsonPreload::destroyInstance();
    // Picture decodes belong to the texture cache and can outlast the preloader. Waiting for them
    // and then stepping gives late results every chance to reach a callback that should be gone.
    for (int frame = 0; frame < 5; ++frame) {
        eng::TextureCache::getInstance()->waitForAsyncDecodes();
        stepFrame();
    }
    EXPECT_FALSE(called) << "unfinished requests are not called back after shutdown";
    eng::TextureCache::getInstance()->removeUnusedTextures();
    TQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    eng::AutoreleasePool::current().clear();
    EXPECT_EQ(eng::Ref::liveObjectCount(), alive);

    // Without the preloader the cache adds at once.
    bool added = false;
    TQSkeletonDataCache::getInstance()->addSkeletonDataAsync(
        "preload/skeleton/hero.json", "preload/skeleton/blank_first.atlas", nullptr,
        [&](const std::string&, const std::string&, void*) { added = true; });
    // Checked without stepping a frame: the callback has to run inside the call itself.
    EXPECT_TRUE(added);
}

TEST_F(TQLayerJsonPreloadTest, RequestsFromAnotherThreadAreRefusedInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserted in debug builds only";
#else
    // In this style GoogleTest starts the test program anew for the child instead of continuing
    // from a bare fork, which matters in a process that has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Used on the main thread first, so the call from the other thread is not the first use of the
    // preloader. The child process runs this line too.
    preload();
    EXPECT_DEATH(std::thread([] { preload()->asyncPreload("preload/empty.json", nullptr, nullptr); }).join(),
                 "main thread only");
#endif
}

}  // namespace
}  // namespace yumbly::test
