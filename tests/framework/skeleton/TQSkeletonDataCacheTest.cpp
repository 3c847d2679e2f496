/*
 * Checks that the cache keeps one parsed record for each skeleton file and gives that same record
 * to repeated, nested and concurrent adds. The fixture puts a counting hook in front of the
 * program's file reader, so a test can tell a parse from a cache hit. The cache and the hooks are
 * shared by the whole process, so the teardown has to put back what a test replaced. Reference
 * counts show who holds a record: the cache has one, each node using it has another, and callers
 * of an add get none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonHooks.h"
#include "engine/skeleton/SkeletonJson.h"
#include "framework/skeleton/TQSkeletonData.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "framework/skeleton/TQSkeletonHooks.h"
#include "framework/skeleton/TQSlotTextureRegistry.h"
#include "tests/framework/skeleton/SkeletonFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using yumbly::test::kAtlasFile;
using yumbly::test::kSkeletonFile;
using yumbly::test::SkeletonFixture;

class TQSkeletonDataCacheTest : public SkeletonFixture {
protected:
    void SetUp() override {
        SkeletonFixture::SetUp();
        // The cache has to be fetched before the counting hook is set: if it installed the
        // program's hooks afterwards, they would replace the counting one and `reads` would stay
        // empty.
        cache = TQSkeletonDataCache::getInstance();  // installs the program's hooks
        eng::SkeletonHooks::setReadFile([this](const std::string& path, std::string& contents) {
            ++reads[path];
            return TQSkeletonHooks::readFile(path, contents);
        });
    }
    void TearDown() override {
        // The counting hook holds `this`, and hooks set by tests may hold their locals, so the
        // plain reader must be back before the fixture object goes away.
        eng::SkeletonHooks::setReadFile(&TQSkeletonHooks::readFile);
        // A backend set by a test may refer to that test's locals. Without one, asynchronous adds
        // run at once.
        cache->setAsyncBackend(nullptr);
        SkeletonFixture::TearDown();
    }

    TQSkeletonDataCache* cache = nullptr;
    std::map<std::string, int> reads;  // file reads by path
};

TEST_F(TQSkeletonDataCacheTest, TwoAddsOfOneFileParseOnceAndShareTheRecord) {
    EXPECT_EQ(cache->getSkeletonData(kSkeletonFile), nullptr);
    TQSkeletonData* first = cache->addSkeletonData(kSkeletonFile, kAtlasFile);
    ASSERT_NE(first, nullptr);
    TQSkeletonData* second = cache->addSkeletonData(kSkeletonFile, kAtlasFile);
    EXPECT_EQ(second, first);
    EXPECT_EQ(cache->getSkeletonData(kSkeletonFile), first);
    // One read of each file for two adds shows that the second add was answered from the cache.
    EXPECT_EQ(reads[kSkeletonFile], 1);
    EXPECT_EQ(reads[kAtlasFile], 1);
    EXPECT_EQ(first->getReferenceCount(), 1) << "the cache holds one reference and hands out none";
    EXPECT_NE(first->getSkeletonData().findAnimation("walk"), nullptr);
}

// As when two threads parse one file at once: whoever stores first wins, and the record handed
// to the first caller stays valid.
TEST_F(TQSkeletonDataCacheTest, EntryStoredDuringAParseIsKept) {
    TQSkeletonData* storedMeanwhile = nullptr;
    bool started = false;
    eng::SkeletonHooks::setReadFile([&](const std::string& path, std::string& contents) {
        // The flag ends the recursion: the inner add reads the same path through this hook, finds
        // `started` set and goes straight to the file. The outer add has missed the cache by then,
        // and resumes only after the inner one has stored its record.
        if (path == kSkeletonFile && !started) {
            started = true;
            storedMeanwhile = cache->addSkeletonData(kSkeletonFile, kAtlasFile);
        }
        return TQSkeletonHooks::readFile(path, contents);
    });
    TQSkeletonData* answered = cache->addSkeletonData(kSkeletonFile, kAtlasFile);
    ASSERT_NE(storedMeanwhile, nullptr);
    EXPECT_EQ(answered, storedMeanwhile);
    EXPECT_EQ(cache->getSkeletonData(kSkeletonFile), storedMeanwhile);
    // The outer add drops its own parse and answers with the stored record without leaving an
    // extra reference on it.
    EXPECT_EQ(storedMeanwhile->getReferenceCount(), 1);
}

// The preloader's way: the page picture is in memory before workers parse. Workers adding one file
// at once all get the entry kept, and only that entry's atlas still holds the page.
TEST_F(TQSkeletonDataCacheTest, WorkersAddingOneFileAtOnceAllGetTheEntryKept) {
    eng::SkeletonHooks::setReadFile(&TQSkeletonHooks::readFile);  // the counting hook is main-thread only
    std::vector<uint8_t> pixels(10 * 20 * 4, 255);
    eng::Texture2D* page =
        eng::Texture2D::createWithData(pixels.data(), eng::Texture2D::PixelFormat::RGBA8888, 10, 20);
    tqslot::_addSlotAttachmentTexture("skeleton/dresser.png", page);
    const int before = page->getReferenceCount();

    // Sized before the threads start and not resized after, so the reference each worker holds
    // stays valid. Each worker writes only its own element, which needs no lock, and the answers
    // are read after the joins.
    std::vector<TQSkeletonData*> answers(4, nullptr);
    std::vector<std::thread> workers;
    for (TQSkeletonData*& answer : answers) {
        workers.emplace_back([this, &answer] { answer = cache->addSkeletonData(kSkeletonFile, kAtlasFile); });
    }
    for (std::thread& worker : workers) worker.join();

    TQSkeletonData* kept = cache->getSkeletonData(kSkeletonFile);
    ASSERT_NE(kept, nullptr);
    for (TQSkeletonData* answer : answers) EXPECT_EQ(answer, kept);
    EXPECT_EQ(kept->getReferenceCount(), 1);
    // Several workers may have parsed, each with an atlas that took the page. Those that came too
    // late must have given their reference back.
    EXPECT_EQ(page->getReferenceCount(), before + 1);
}

TEST_F(TQSkeletonDataCacheTest, RemoveUnusedKeepsEntriesThatNodesHold) {
    TQSkeletonData* data = cache->addSkeletonData(kSkeletonFile, kAtlasFile);
    ASSERT_NE(data, nullptr);
    TQSkeletonAnimation* node = TQSkeletonAnimation::createWithData(data);
    ASSERT_NE(node, nullptr);
    scene()->addChild(node);
    // Draining drops the pool's hold on the node, which leaves the scene as its owner. The count
    // of two is then the cache and the node.
    drainPool();
    EXPECT_EQ(data->getReferenceCount(), 2);

    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getSkeletonData(kSkeletonFile), data) << "a node still uses it";

    node->removeFromParentAndCleanup(true);
    drainPool();
    // With the node destroyed only the cache's own reference is left, which is what makes an entry
    // unused. `data` may not be touched after this call, so the check asks by name.
    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getSkeletonData(kSkeletonFile), nullptr);
}

TEST_F(TQSkeletonDataCacheTest, UnreadableFilesStoreNothing) {
    LogCapture log;
    EXPECT_EQ(cache->addSkeletonData("skeleton/none.json", kAtlasFile), nullptr);
    // The skeleton file itself is readable here, yet without its atlas nothing may be stored under
    // its name.
    EXPECT_EQ(cache->addSkeletonData(kSkeletonFile, "skeleton/none.atlas"), nullptr);
    EXPECT_EQ(cache->getSkeletonData("skeleton/none.json"), nullptr);
    EXPECT_EQ(cache->getSkeletonData(kSkeletonFile), nullptr);
    // One line for each file: the reader says what is wrong, the cache adds nothing, and asking
    // again says nothing more.
    EXPECT_EQ(cache->addSkeletonData("skeleton/none.json", kAtlasFile), nullptr);
    EXPECT_EQ(log.getLines().size(), 2u);
    EXPECT_EQ(log.count("(skeleton/none.json)"), 1u);
    EXPECT_EQ(log.count("(skeleton/none.atlas)"), 1u);
}

TEST_F(TQSkeletonDataCacheTest, ParsedDataIsRefusedForANameAlreadyCachedAndStaysWithTheCaller) {
    auto parse = [] {
        // The atlas is made first because the JSON reader is built on it. Both are returned, since
        // the cache takes them over together.
        std::unique_ptr<eng::Atlas> atlas = eng::Atlas::createFromFile(kAtlasFile);
        std::unique_ptr<eng::SkeletonData> data =
            eng::SkeletonJson(*atlas).readSkeletonDataFile(kSkeletonFile);
        return std::make_pair(std::move(data), std::move(atlas));
    };
    auto [data, atlas] = parse();
    ASSERT_TRUE(data && atlas);
    // The address is noted before the move, because `data` is empty once the cache has accepted
    // it.
    const eng::SkeletonData* stored = data.get();
    EXPECT_TRUE(cache->addSkeletonData(kSkeletonFile, std::move(data), std::move(atlas)));
    EXPECT_EQ(&cache->getSkeletonData(kSkeletonFile)->getSkeletonData(), stored);

    auto [again, againAtlas] = parse();
    // std::move alone transfers nothing. The cache must look for an existing entry before it takes
    // the pointers, or the refused data would be lost to the caller.
    EXPECT_FALSE(cache->addSkeletonData(kSkeletonFile, std::move(again), std::move(againAtlas)));
    EXPECT_TRUE(again && againAtlas) << "refused data stays with the caller";
    EXPECT_EQ(&cache->getSkeletonData(kSkeletonFile)->getSkeletonData(), stored);
}

TEST_F(TQSkeletonDataCacheTest, AsyncAddCallsBackWithBothNamesWhenTheBackendIsDone) {
    std::function<void()> finish;
    cache->setAsyncBackend(
        [&](const std::string& skeletonFile, const std::string& atlasFile, std::function<void()> done) {
            // The backend does the adding itself and only then passes on `done`. Keeping `done` in
            // `finish` lets the test choose when the work counts as finished.
            cache->addSkeletonData(skeletonFile, atlasFile);
            finish = std::move(done);
        });
    // Only its address matters: it goes in as the user data and must come back unchanged.
    int marker = 0;
    std::string heard;
    cache->addSkeletonDataAsync(
        kSkeletonFile, kAtlasFile, &marker,
        [&](const std::string& skeletonFile, const std::string& atlasFile, void* userData) {
            heard = skeletonFile + " " + atlasFile;
            EXPECT_EQ(userData, &marker);
        });
    EXPECT_EQ(heard, "") << "not before the backend is done";
    ASSERT_TRUE(finish);
    finish();
    EXPECT_EQ(heard, std::string(kSkeletonFile) + " " + kAtlasFile);
    EXPECT_NE(cache->getSkeletonData(kSkeletonFile), nullptr);
}

TEST_F(TQSkeletonDataCacheTest, AsyncAddWithoutABackendAddsAtOnce) {
    bool called = false;
    cache->addSkeletonDataAsync(kSkeletonFile, kAtlasFile, nullptr,
                                [&](const std::string&, const std::string&, void*) { called = true; });
    // The callback has run before the call returns, so the lambda may safely refer to this local.
    EXPECT_TRUE(called);
    EXPECT_NE(cache->getSkeletonData(kSkeletonFile), nullptr);
    cache->addSkeletonDataAsync(kSkeletonFile, kAtlasFile, nullptr, nullptr);  // an empty callback is fine
}

}  // namespace
