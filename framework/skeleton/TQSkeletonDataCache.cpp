/*
 * Finds skeleton data by file name, parses it on a miss and keeps the result for later callers.
 * Lookup and storing lock the entries separately, with the parsing between them unlocked, so store
 * has to settle the case where two callers parsed the same file. The backend has its own mutex,
 * and no function here holds both at once.
 */
#include "framework/skeleton/TQSkeletonDataCache.h"

#include <vector>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "framework/skeleton/TQSkeletonData.h"
#include "framework/skeleton/TQSkeletonHooks.h"

namespace {

constexpr const char* kTag = "TQSkeletonDataCache";

}  // namespace

TQSkeletonDataCache* TQSkeletonDataCache::getInstance() {
    // Never deleted: nodes may hold entries until the very end of the process.
    static TQSkeletonDataCache* instance = new TQSkeletonDataCache();
    return instance;
}

// The hooks go in before the first parse, because reading an atlas creates its page textures
// through them.
TQSkeletonDataCache::TQSkeletonDataCache() {
    TQSkeletonHooks::install();
}

// The lock ends with the return, so a caller that does not retain the entry must not keep it
// across removeUnusedSkeletonData.
TQSkeletonData* TQSkeletonDataCache::getSkeletonData(const std::string& skeletonFile) const {
    std::lock_guard<std::mutex> lock(m_entriesLock);
    auto found = m_entries.find(skeletonFile);
    return found == m_entries.end() ? nullptr : found->second;
}

TQSkeletonData* TQSkeletonDataCache::addSkeletonData(const std::string& skeletonFile,
                                                     const std::string& atlasFile) {
    // Only the skeleton name is the key: on a hit the atlas name is ignored, even if it differs
    // from the first one.
    if (TQSkeletonData* cached = getSkeletonData(skeletonFile)) return cached;
    std::unique_ptr<eng::Atlas> atlas = eng::Atlas::createFromFile(atlasFile);
    if (!atlas) {
        eng::logContentFault(eng::LogLevel::Error, kTag, atlasFile, "cannot read the atlas (%s)",
                             atlasFile.c_str());
        return nullptr;
    }
    std::unique_ptr<eng::SkeletonData> data;
    {
        eng::SkeletonJson reader(*atlas);
        data = reader.readSkeletonDataFile(skeletonFile);
    }
    if (!data) {
        eng::logContentFault(eng::LogLevel::Error, kTag, skeletonFile, "cannot read the skeleton (%s)",
                             skeletonFile.c_str());
        return nullptr;
    }
    return store(skeletonFile, new TQSkeletonData(std::move(data), std::move(atlas)));
}

// The pointers are moved from only when the record is built, so both false returns leave them with
// the caller.
bool TQSkeletonDataCache::addSkeletonData(const std::string& skeletonFile,
                                          std::unique_ptr<eng::SkeletonData>&& data,
                                          std::unique_ptr<eng::Atlas>&& atlas) {
    if (!data) {
        ENG_LOGE(kTag, "no skeleton data to store (%s)", skeletonFile.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_entriesLock);
    if (m_entries.count(skeletonFile)) return false;
    m_entries[skeletonFile] = new TQSkeletonData(std::move(data), std::move(atlas));
    return true;
}

TQSkeletonData* TQSkeletonDataCache::store(const std::string& skeletonFile, TQSkeletonData* made) {
    TQSkeletonData* kept = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_entriesLock);
        // Replacing an entry would free a record another caller has just been handed: keep the first.
        kept = m_entries.emplace(skeletonFile, made).first->second;
    }
    // The losing record's only reference is dropped, which destroys it, after the lock is released
    // so that its disposal does not hold up other lookups.
    if (kept != made) made->release();
    return kept;
}

void TQSkeletonDataCache::addSkeletonDataAsync(const std::string& skeletonFile, const std::string& atlasFile,
                                               void* userData, LoadedCallback callback) {
    AsyncBackend backend;
    {
        // The backend is copied under the lock and called outside it, so it may use the cache or
        // even replace the backend without a deadlock.
        std::lock_guard<std::mutex> lock(m_backendLock);
        backend = m_backend;
    }
    // Names are captured by value because the backend may call this after the caller's strings are
    // gone.
    auto done = [skeletonFile, atlasFile, userData, callback = std::move(callback)] {
        if (callback) callback(skeletonFile, atlasFile, userData);
    };
    if (!backend) {
        // The result is not passed on: the callback runs after a failed add too, and can tell by
        // asking getSkeletonData.
        addSkeletonData(skeletonFile, atlasFile);
        done();
        return;
    }
    backend(skeletonFile, atlasFile, std::move(done));
}

void TQSkeletonDataCache::setAsyncBackend(AsyncBackend backend) {
    std::lock_guard<std::mutex> lock(m_backendLock);
    m_backend = std::move(backend);
}

void TQSkeletonDataCache::removeUnusedSkeletonData() {
    std::lock_guard<std::mutex> lock(m_entriesLock);
    std::vector<std::string> unused;
    for (auto& [name, data] : m_entries) {
        // A count of 1 is the cache's own reference. With counts 1, 3 and 1, the first and last
        // entries go and the middle one stays.
        if (data->getReferenceCount() != 1) continue;
        unused.push_back(name);
        data->release();
    }
    // Erasing waits until the loop is over, since it would invalidate the loop's iterator; the
    // lock hides the released pointers until then.
    for (const std::string& name : unused) m_entries.erase(name);
}
