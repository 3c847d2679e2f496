#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Selectors.h"

namespace eng {

class Image;
class ImageDecodeWorker;
class Texture2D;

// Textures by key: the full path of a picture file, or a key chosen by whoever added an
// image. The cache holds one reference to each texture.
//
// Asynchronous loads decode on a worker thread; the main thread uploads and calls back
// from processAsyncLoads(), which the frame's draw hook runs once per frame. A callback
// never runs in the frame its request was made: a load finished by one frame's pump is
// delivered by the next one.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    using AsyncCallback = std::function<void(Texture2D* texture)>;  // null when the load failed

    // --- Loading ---------------------------------------------------------------------
    // The cached texture, or the file loaded now; null (one log line per path) when the
    // picture is missing or corrupt.
    Texture2D* addImage(const std::string& path);
    void addImageAsync(const std::string& path, AsyncCallback callback);
    // The target is retained until the call; the texture (or null) is the argument.
    void addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector);
    // Uploads an image under `key`, replacing any texture already there.
    Texture2D* addImage(Image* image, const std::string& key);

    // --- Lookup and removal ----------------------------------------------------------------
    // `key` may also be a file name that resolves to a cached full path.
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures only the cache still holds.
    void removeUnusedTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    // A small magenta checkerboard for callers that show something in place of a missing picture.
    Texture2D* getPlaceholderTexture();

    // --- Asynchronous loads ------------------------------------------------------------------
    // Main thread, once per frame: uploads decoded pictures and runs the due callbacks.
    void processAsyncLoads();
    // Asynchronous loads handed to their callbacks so far: what the screen shows may have changed.
    uint64_t getDeliveriesMade() const { return m_deliveriesMade; }
    // Blocks until the worker has decoded every request so far.
    void waitForAsyncDecodes();

    ~TextureCache();

private:
    struct Delivery {
        Texture2D* texture;  // retained while waiting; may be null
        std::vector<AsyncCallback> callbacks;
    };

    TextureCache();
    std::string resolveKey(const std::string& key) const;
    Texture2D* insert(const std::string& key, Image* image);
    void reportMissing(const std::string& path, const char* what);
    void deliverLater(Texture2D* texture, std::vector<AsyncCallback> callbacks);

    std::unordered_map<std::string, Texture2D*> m_textures;
    uint64_t m_deliveriesMade = 0;
    std::unordered_set<std::string> m_reported;  // paths already logged as unusable
    std::unordered_map<std::string, std::vector<AsyncCallback>> m_decoding;  // by full path
    std::vector<Delivery> m_incoming;  // ready; delivered by the pump after the next one
    std::vector<Delivery> m_due;       // delivered by the next pump
    std::unique_ptr<ImageDecodeWorker> m_worker;
    Texture2D* m_placeholder = nullptr;
};

}  // namespace eng
