/*
 * Loads the pictures and skeletons of layouts ahead of use, sharing the work between one worker
 * thread, which reads and parses files, and the main thread, which handles textures, atlases, the
 * skeleton cache and callbacks. A request travels through m_requests to the worker and returns
 * through m_results, where a timer picks it up and starts its pictures, one batch at a time. When
 * every picture has been counted the atlases are built, and a result with skeletons makes a second
 * trip to the worker to be parsed against them. Each queue has its own lock; the counters and the
 * current batch belong to the main thread.
 */
#include "framework/layout/TQLayerJsonPreload.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "framework/layout/Json.h"
#include "framework/layout/TQLayoutPaths.h"
#include "framework/skeleton/TQSkeletonDataCache.h"

namespace {

constexpr const char* kTag = "TQLayerJsonPreload";

// Set by the first getInstance call and cleared by destroyInstance; a later getInstance call would
// start a new object with a new worker.
TQLayerJsonPreload* s_instance = nullptr;

}  // namespace

// These are defined here, where the headers of the atlas and the skeleton data are included,
// because destroying or moving the owned objects needs their complete types.
PreloadJsonResourceInfo::Skeleton::Skeleton() = default;
PreloadJsonResourceInfo::Skeleton::Skeleton(Skeleton&&) noexcept = default;
PreloadJsonResourceInfo::Skeleton& PreloadJsonResourceInfo::Skeleton::operator=(Skeleton&&) noexcept =
    default;
PreloadJsonResourceInfo::Skeleton::~Skeleton() = default;

// ---- Lifecycle --------------------------------------------------------------------------------------

TQLayerJsonPreload* TQLayerJsonPreload::getInstance() {
    // There is no lock around the creation. The first caller's thread is recorded as the main
    // thread, so that call must already come from there.
    if (!s_instance) s_instance = new TQLayerJsonPreload();
    s_instance->assertMainThread();
    return s_instance;
}

TQLayerJsonPreload::TQLayerJsonPreload()
    : m_batchAlive(std::make_shared<bool>(true)), m_mainThread(std::this_thread::get_id()) {
    // The thread starts in the body, after the members have been initialised, because it uses the
    // queue and its lock straight away.
    m_worker = std::thread([this] { runRequests(); });
}

TQLayerJsonPreload::~TQLayerJsonPreload() {
    stopWorker();
}

void TQLayerJsonPreload::destroyInstance() {
    // The backend goes first, even without an instance, since its function calls getInstance and
    // could bring a new object to life during shutdown.
    TQSkeletonDataCache::getInstance()->setAsyncBackend(nullptr);
    if (!s_instance) return;
    TQLayerJsonPreload* preload = s_instance;
    preload->assertMainThread();
    s_instance = nullptr;
    // Once the worker has been joined, the queues below can be emptied without taking their locks.
    preload->stopWorker();
    // The timers stop here and the flag is cleared next, so neither a timer nor a late picture
    // callback reaches the object after its release. Those callbacks share ownership of the flag
    // and can read it after the object is gone.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(preload);
    *preload->m_batchAlive = false;
    // Unfinished work may hold atlases, whose page textures are let go here on the main thread.
    preload->m_current.reset();
    preload->m_requests.clear();
    preload->m_results.clear();
    preload->m_pending = 0;
    preload->release();
}

void TQLayerJsonPreload::installAsSkeletonBackend() {
    TQSkeletonDataCache::getInstance()->setAsyncBackend(
        [](const std::string& skeletonFile, const std::string& atlasFile, std::function<void()> done) {
            // The instance is looked up on each call and not captured, so the backend holds no
            // pointer to an object that may have been destroyed.
            getInstance()->asyncPreloadSpine(skeletonFile, atlasFile, nullptr,
                                             [done = std::move(done)](const std::string&, void*) { done(); });
        });
}

void TQLayerJsonPreload::assertMainThread() const {
    assert(std::this_thread::get_id() == m_mainThread &&
           "TQLayerJsonPreload is used from the main thread only");
}

void TQLayerJsonPreload::stopWorker() {
    // Makes a second call harmless: destroyInstance stops the worker, and the destructor does so
    // again.
    if (!m_worker.joinable()) return;
    {
        // Setting the flag under the lock keeps the worker from missing it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(m_requestsLock);
        m_stopping = true;
    }
    m_requestsReady.notify_one();
    // Waits for the request in progress to finish; those still queued are not started.
    m_worker.join();
}

// ---- Requests (main thread) ---------------------------------------------------------------------------

void TQLayerJsonPreload::asyncPreload(const std::string& jsonFile, void* userData,
                                      PreloadInfo::Callback callback) {
    // The empty atlas name is what later tells the worker to parse a layout instead of a single
    // skeleton.
    asyncPreloadSpine(jsonFile, std::string(), userData, std::move(callback));
}

void TQLayerJsonPreload::asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile,
                                           void* userData, PreloadInfo::Callback callback) {
    auto info = std::make_unique<PreloadInfo>();
    info->jsonFile = jsonFile;
    info->atlasFile = atlasFile;
    info->userData = userData;
    info->callback = std::move(callback);
    asyncPreload(std::move(info));
}

void TQLayerJsonPreload::asyncPreload(std::unique_ptr<PreloadInfo> info) {
    assertMainThread();
    // The worker finds files along the search paths as they are now.
    TQLayoutPaths::install();
    {
        std::lock_guard<std::mutex> lock(m_requestsLock);
        m_requests.push_back(std::move(info));
    }
    m_requestsReady.notify_one();
    // The first outstanding request starts the timer, and later ones share it. The count falls
    // when the timer takes a result, not when its callback runs.
    if (++m_pending == 1) {
        eng::Director::getInstance()->getScheduler()->schedule(
            schedule_selector(TQLayerJsonPreload::onCheckPreloadTimer), this, 0.f, false);
    }
}

// ---- Worker thread ---------------------------------------------------------------------------------------

void TQLayerJsonPreload::runRequests() {
    for (;;) {
        std::unique_ptr<PreloadInfo> request;
        {
            std::unique_lock<std::mutex> lock(m_requestsLock);
            m_requestsReady.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
            // Tested before the queue, so stopping abandons waiting requests.
            if (m_stopping) return;
            request = std::move(m_requests.front());
            m_requests.pop_front();
        }
        // No lock is held during the work, so the main thread can queue requests and collect
        // results while files are being parsed.
        std::unique_ptr<PreloadJsonResourceInfo> result = work(std::move(request));
        std::lock_guard<std::mutex> lock(m_resultsLock);
        m_results.push_back(std::move(result));
    }
}

// Handles both trips: a request carrying resources is the second one and gets its skeletons
// parsed, while any other is a first trip that finds out what has to be loaded.
std::unique_ptr<PreloadJsonResourceInfo> TQLayerJsonPreload::work(std::unique_ptr<PreloadInfo> request) {
    if (request->resourceInfo) {
        std::unique_ptr<PreloadJsonResourceInfo> resources = std::move(request->resourceInfo);
        for (auto& [skeletonFile, skeleton] : resources->skeletons) {
            if (!skeleton.atlas) continue;
            size_t length = 0;
            char* text = zv::_Util_readFile(skeletonFile.c_str(), &length);
            if (text) {
                eng::SkeletonJson reader(*skeleton.atlas);
                skeleton.data = reader.readSkeletonData(std::string(text, length), skeletonFile);
            } else {
                ENG_LOGW(kTag, "cannot read the skeleton; it is not preloaded (%s)", skeletonFile.c_str());
            }
            zv::_free(text);
        }
        // Set even if some skeleton could not be read, so that the timer goes on to the callback
        // and does not load the pictures again.
        resources->skeletonsLoaded = true;
        return resources;
    }
    auto resources = std::make_unique<PreloadJsonResourceInfo>();
    resources->info = std::move(request);
    // Taken from the result, because the request pointer is empty after the move.
    const PreloadInfo& info = *resources->info;
    if (!info.atlasFile.empty()) {
        parseAtlasFile(info.atlasFile, info.jsonFile, *resources);
    } else {
        parseJson(info.jsonFile, *resources);
    }
    return resources;
}

// ---- Main thread: pictures, atlases, callbacks
// -------------------------------------------------------------

void TQLayerJsonPreload::onCheckPreloadTimer(float) {
    // There is one current batch and one counter, so further results wait in the queue until the
    // batch is complete.
    if (m_loadingImages) return;
    std::unique_ptr<PreloadJsonResourceInfo> result;
    {
        std::lock_guard<std::mutex> lock(m_resultsLock);
        if (m_results.empty()) return;
        result = std::move(m_results.front());
        m_results.pop_front();
    }
    if (result->skeletonsLoaded) {
        doCallback(std::move(result));
    } else {
        m_loadingImages = true;
        m_loadedImageCount = 0;
        // The batch must be in place before any picture is requested, since the callback compares
        // its count with the number of pictures in it.
        m_current = std::move(result);
        if (m_current->images.empty()) {
            // Without pictures no callback would ever come, so one is made by hand; the target is
            // then at least 1 and the batch completes.
            onAsyncLoadImageCallback(nullptr);
        } else {
            eng::TextureCache* cache = eng::TextureCache::getInstance();
            std::shared_ptr<bool> alive = m_batchAlive;
            for (const std::string& path : m_current->images) {
                cache->addImageAsync(path, [alive](eng::Texture2D* texture) {
                    if (*alive) s_instance->onAsyncLoadImageCallback(texture);
                });
            }
        }
    }
    if (--m_pending == 0) {
        eng::Director::getInstance()->getScheduler()->unschedule(
            schedule_selector(TQLayerJsonPreload::onCheckPreloadTimer), this);
    }
}

// `texture` is null for a picture that failed: it still counts, so the batch completes.
void TQLayerJsonPreload::onAsyncLoadImageCallback(eng::Texture2D*) {
    ++m_loadedImageCount;
    // With three pictures the third callback gets here. Completion is scheduled and not called
    // directly, so the batch is not moved away while the loop over its pictures may still be
    // running.
    if (m_loadedImageCount == std::max<size_t>(m_current->images.size(), 1u)) {
        eng::Director::getInstance()->getScheduler()->schedule(
            schedule_selector(TQLayerJsonPreload::onAsyncLoadImageAllCompleted), this, 0.f, 0, 0.f, false);
    }
}

void TQLayerJsonPreload::onAsyncLoadImageAllCompleted(float) {
    // The batch is taken out and the flag cleared before anything else, so the next result can
    // start its pictures while this one is on its second trip.
    std::unique_ptr<PreloadJsonResourceInfo> finished = std::move(m_current);
    m_loadingImages = false;
    buildAtlases(*finished);
    if (finished->skeletons.empty()) {
        doCallback(std::move(finished));
        return;
    }
    auto followUp = std::make_unique<PreloadInfo>();
    // The original request, with its callback, travels inside the resources; the new one needs no
    // callback of its own.
    followUp->resourceInfo = std::move(finished);
    asyncPreload(std::move(followUp));
}

void TQLayerJsonPreload::buildAtlases(PreloadJsonResourceInfo& resources) {
    TQSkeletonDataCache* cache = TQSkeletonDataCache::getInstance();
    for (auto entry = resources.skeletons.begin(); entry != resources.skeletons.end();) {
        PreloadJsonResourceInfo::Skeleton& skeleton = entry->second;
        // The pages take their textures here, where the picture batch has just put them.
        if (!cache->getSkeletonData(entry->first)) {
            skeleton.atlas = eng::Atlas::createFromText(
                skeleton.atlasText, TQLayoutPaths::folderOf(skeleton.atlasFile), skeleton.atlasFile);
        }
        // Drops skeletons that are already cached and those whose atlas could not be made. Erasing
        // returns the next entry, which is why the loop header has no increment.
        entry = skeleton.atlas ? std::next(entry) : resources.skeletons.erase(entry);
    }
}

// Fills the cache before calling back, so the callback can already find the new skeletons there.
// The atlas is handed over with the data, because the data was parsed against it.
void TQLayerJsonPreload::doCallback(std::unique_ptr<PreloadJsonResourceInfo> resources) {
    TQSkeletonDataCache* cache = TQSkeletonDataCache::getInstance();
    for (auto& [skeletonFile, skeleton] : resources->skeletons) {
        // Refused when the layout parsed it meanwhile: the spare parse goes with `resources`.
        if (skeleton.data)
            cache->addSkeletonData(skeletonFile, std::move(skeleton.data), std::move(skeleton.atlas));
    }
    const PreloadInfo& info = *resources->info;
    // Called even when pictures or skeletons failed, so it reports that the attempt is over and
    // not that everything was loaded.
    if (info.callback) info.callback(std::string(info.jsonFile), info.userData);
}
