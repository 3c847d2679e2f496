#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace eng {
class Atlas;
class SkeletonData;
}  // namespace eng

class TQSkeletonData;

// Parsed skeleton data by skeleton file name, so nodes share one parse. Every access to the entries
// takes the lock, parsing never does. Entries are engine objects whose counts are not atomic, so they
// are stored and handed out on the main thread: the resource preloader parses on its worker and
// stores here on the main thread. The cache holds one reference per entry and lives until the process ends.
class TQSkeletonDataCache {
public:
    // Called on the main thread once an asynchronous add is done; may be empty.
    using LoadedCallback =
        std::function<void(const std::string& skeletonFile, const std::string& atlasFile, void* userData)>;
    // Where asynchronous adds go: parses the pair off the main thread, stores it and calls `done` on
    // the main thread afterwards. The resource preloader (TQLayerJsonPreload) installs itself here.
    using AsyncBackend = std::function<void(const std::string& skeletonFile, const std::string& atlasFile,
                                            std::function<void()> done)>;

    // Created on first use, from any thread.
    static TQSkeletonDataCache* getInstance();

    // The entry for exactly this file name, or null. Not retained for the caller: a node that
    // keeps it retains it (TQSkeletonAnimation::createWithData does).
    TQSkeletonData* getSkeletonData(const std::string& skeletonFile) const;
    // The entry, parsing both files at scale 1 when there is none yet; null (one log line) when
    // either file cannot be read or parsed. Two threads parsing one file at once both get the
    // entry stored first.
    TQSkeletonData* addSkeletonData(const std::string& skeletonFile, const std::string& atlasFile);
    // Stores data parsed elsewhere, taking both. False when the name is cached already; the
    // caller then still owns what it passed.
    bool addSkeletonData(const std::string& skeletonFile, std::unique_ptr<eng::SkeletonData>&& data,
                         std::unique_ptr<eng::Atlas>&& atlas);
    // Adds through the backend and calls `callback(skeletonFile, atlasFile, userData)` on the main
    // thread when done. Without a backend the pair is added at once and the callback runs before
    // this returns.
    void addSkeletonDataAsync(const std::string& skeletonFile, const std::string& atlasFile, void* userData,
                              LoadedCallback callback);
    void setAsyncBackend(AsyncBackend backend);
    // Drops the entries no node holds any more; entries in use stay.
    void removeUnusedSkeletonData();

private:
    TQSkeletonDataCache();
    // Stores `made` unless an entry appeared meanwhile; answers the entry kept (and drops `made` then).
    TQSkeletonData* store(const std::string& skeletonFile, TQSkeletonData* made);

    std::map<std::string, TQSkeletonData*> m_entries;  // one reference each
    mutable std::mutex m_entriesLock;
    std::mutex m_backendLock;
    AsyncBackend m_backend;
};
