#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/base/Ref.h"

namespace eng {
class Atlas;
class SkeletonData;
class Texture2D;
}  // namespace eng

struct PreloadJsonResourceInfo;

// One request. A follow-up request (skeleton parsing after the pictures) carries its resource info.
struct PreloadInfo {
    using Callback = std::function<void(const std::string& jsonFile, void* userData)>;

    std::string jsonFile;   // layout document, or skeleton data file for a skeleton request
    std::string atlasFile;  // empty for a layout request
    void* userData = nullptr;
    Callback callback;  // may be empty
    std::unique_ptr<PreloadJsonResourceInfo> resourceInfo;
};

// What one request needs.
struct PreloadJsonResourceInfo {
    // One skeleton to parse into the skeleton data cache. The atlas text is read by the worker; the
    // atlas itself is built on the main thread (its pages take textures) and only read by the worker.
    struct Skeleton {
        std::string atlasFile;
        std::string atlasText;
        std::unique_ptr<eng::Atlas> atlas;
        std::unique_ptr<eng::SkeletonData> data;

        Skeleton();
        Skeleton(Skeleton&&) noexcept;
        Skeleton& operator=(Skeleton&&) noexcept;
        ~Skeleton();
    };

    std::unique_ptr<PreloadInfo> info;
    std::set<std::string> images;               // picture paths, as the layout asks for them
    std::map<std::string, Skeleton> skeletons;  // by skeleton file
    bool skeletonsLoaded = false;
};

// Loads ahead of time what a layout document or a skeleton needs, and calls the requester back on the
// main thread. A request runs: worker scan (reads the document or atlas, lists pictures and skeletons)
// -> main thread loads the pictures through the texture cache and builds the skeletons' atlases ->
// worker parses the skeleton files against those atlases -> main thread stores them in the skeleton
// data cache and calls back. The worker only reads files and parses: textures, GL, reference counts
// and the caches' entries are handled on the main thread. Requests are taken one picture batch at a
// time, in queue order.
//
// Main thread only: every request, and shutdown (asserted in debug builds).
class TQLayerJsonPreload : public eng::Ref {
public:
    // Created on first use with its worker thread.
    static TQLayerJsonPreload* getInstance();
    // Stops and joins the worker, drops unfinished requests without calling them back, and makes the
    // skeleton data cache add synchronously again. Called by the host's teardown and by tests, never
    // from inside a preload callback.
    static void destroyInstance();
    // Makes this preloader the skeleton data cache's asynchronous back end (created on its first use).
    static void installAsSkeletonBackend();

    void asyncPreload(const std::string& jsonFile, void* userData, PreloadInfo::Callback callback);
    void asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                           PreloadInfo::Callback callback);
    void asyncPreload(std::unique_ptr<PreloadInfo> info);

    // Requests queued whose result the main thread has not taken yet.
    int getPendingCount() const { return m_pending; }

    // Worker side, also used on their own by tests: list what a layout document or atlas needs.
    static void parseJson(const std::string& jsonFile, PreloadJsonResourceInfo& resources);
    static void parseAtlasFile(const std::string& atlasFile, const std::string& skeletonFile,
                               PreloadJsonResourceInfo& resources);

    ~TQLayerJsonPreload() override;

private:
    TQLayerJsonPreload();
    void assertMainThread() const;
    void runRequests();
    std::unique_ptr<PreloadJsonResourceInfo> work(std::unique_ptr<PreloadInfo> request);
    void stopWorker();

    void onCheckPreloadTimer(float dt);
    void onAsyncLoadImageCallback(eng::Texture2D* texture);
    void onAsyncLoadImageAllCompleted(float dt);
    // Main thread: atlases for the skeletons the cache does not hold yet.
    static void buildAtlases(PreloadJsonResourceInfo& resources);
    // Main thread: parsed skeletons into the cache, then the requester's callback.
    static void doCallback(std::unique_ptr<PreloadJsonResourceInfo> resources);

    std::deque<std::unique_ptr<PreloadInfo>> m_requests;
    std::mutex m_requestsLock;
    std::condition_variable m_requestsReady;
    bool m_stopping = false;  // under m_requestsLock
    std::deque<std::unique_ptr<PreloadJsonResourceInfo>> m_results;
    std::mutex m_resultsLock;

    // Main thread only.
    int m_pending = 0;
    bool m_loadingImages = false;
    unsigned m_loadedImageCount = 0;
    std::unique_ptr<PreloadJsonResourceInfo> m_current;
    // Picture callbacks of a batch abandoned by shutdown find their batch cancelled.
    std::shared_ptr<bool> m_batchAlive;
    std::thread::id m_mainThread;
    std::thread m_worker;
};
