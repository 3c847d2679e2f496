/*
 * Keeps a locked map from page names to textures it does not own, and changes page reference
 * counts under the same lock.
 */
#include "framework/skeleton/TQSlotTextureRegistry.h"

#include <map>
#include <mutex>

#include "engine/render/Texture2D.h"

namespace tqslot {

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, eng::Texture2D*> textures;  // not retained
};

// Built on the first call, which C++ makes thread-safe, so it is ready even during static
// initialisation.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void _addSlotAttachmentTexture(const std::string& key, eng::Texture2D* texture) {
    if (!texture) return;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.lock);
    // emplace leaves an existing key alone; to swap a texture, remove the key first.
    r.textures.emplace(key, texture);
}

// The pointer is not retained, so it is good only while the texture's owner keeps it alive.
eng::Texture2D* _getSlotAttachmentTexture(const std::string& key) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.lock);
    auto found = r.textures.find(key);
    return found == r.textures.end() ? nullptr : found->second;
}

void _removeSlotAttachmentTexture(const std::string& key) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.lock);
    r.textures.erase(key);
}

void _clearSlotAttachmentTexture() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.lock);
    r.textures.clear();
}

eng::Texture2D* retainSlotAttachmentTexture(const std::string& key) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.lock);
    auto found = r.textures.find(key);
    if (found == r.textures.end()) return nullptr;
    found->second->retain();
    return found->second;
}

void retainPageTexture(eng::Texture2D* texture) {
    if (!texture) return;
    std::lock_guard<std::mutex> lock(registry().lock);
    texture->retain();
}

void releasePageTexture(eng::Texture2D* texture) {
    if (!texture) return;
    // A last release destroys the texture with the lock held, so that destruction must not call
    // back into the registry: the mutex is not recursive.
    std::lock_guard<std::mutex> lock(registry().lock);
    texture->release();
}

}  // namespace tqslot
