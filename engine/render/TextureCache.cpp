/*
 * Loads pictures into textures and shares one texture per key, either at once or through a
 * decoding worker. An asynchronous request waits in m_decoding until processAsyncLoads() collects
 * its result, uploads it and queues a Delivery, which moves from m_incoming to m_due and is called
 * back on the following run. Requests that need no decoding enter m_incoming directly. Callers get
 * no reference of their own: the map's reference keeps a texture alive, so whoever needs it beyond
 * removal must retain it. Paths that failed stay in m_reported as long as the cache exists.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecodeWorker.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

constexpr const char* kTag = "TextureCache";
TextureCache* g_instance = nullptr;

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!g_instance) g_instance = new TextureCache();
    return g_instance;
}

void TextureCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

TextureCache::TextureCache() : m_worker(std::make_unique<ImageDecodeWorker>()) {}

TextureCache::~TextureCache() {
    m_worker.reset();
    for (auto* list : {&m_incoming, &m_due}) {
        for (Delivery& delivery : *list) {
            // Gives back the reference taken by deliverLater(); the callbacks still waiting are
            // dropped without being called.
            if (delivery.texture) delivery.texture->release();
        }
    }
    removeAllTextures();
    if (m_placeholder) m_placeholder->release();
}

void TextureCache::reportMissing(const std::string& path, const char* what) {
    // insert().second is true only the first time a path is added, which limits the log to one
    // line per path.
    if (m_reported.insert(path).second)
        logContentFault(LogLevel::Error, kTag, path, "%s (%s)", what, path.c_str());
}

Texture2D* TextureCache::insert(const std::string& key, Image* image) {
    Texture2D* texture = Texture2D::createWithImage(image);
    // A failed upload returns before the map is touched, so a texture already under this key
    // survives.
    if (!texture) return nullptr;
    texture->retain();
    // A new key yields a null slot, so adding and replacing share this path. The retain above is
    // the cache's own reference, since the texture arrives autoreleased.
    Texture2D*& slot = m_textures[key];
    if (slot) slot->release();
    slot = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string fullPath = resource_files::fullPathFor(path);
    if (fullPath.empty()) {
        reportMissing(path, "cannot find picture");
        return nullptr;
    }
    auto found = m_textures.find(fullPath);
    if (found != m_textures.end()) return found->second;
    // A path that failed before is not read or decoded again. The test follows the lookup so that
    // an image added by hand under the same key is still found.
    if (m_reported.count(fullPath)) return nullptr;
    std::vector<uint8_t> bytes = resource_files::readAll(fullPath);
    if (bytes.empty()) {
        reportMissing(fullPath, "cannot read picture");
        return nullptr;
    }
    Image* image = Image::decode(bytes.data(), bytes.size(), fullPath);
    if (!image) {
        m_reported.insert(fullPath);
        return nullptr;
    }
    Texture2D* texture = insert(fullPath, image);
    image->release();
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, AsyncCallback callback) {
    std::string fullPath = resource_files::fullPathFor(path);
    if (fullPath.empty()) {
        reportMissing(path, "cannot find picture");
        // Even a failure goes through the queue, so the callback does not run inside the request
        // itself.
        deliverLater(nullptr, {std::move(callback)});
        return;
    }
    auto cached = m_textures.find(fullPath);
    if (cached != m_textures.end()) {
        deliverLater(cached->second, {std::move(callback)});
        return;
    }
    auto decoding = m_decoding.find(fullPath);
    // Joins the decode already under way: three requests for one file cost one decode and end in
    // one Delivery with three callbacks.
    if (decoding != m_decoding.end()) {
        decoding->second.push_back(std::move(callback));
        return;
    }
    m_decoding[fullPath].push_back(std::move(callback));
    m_worker->request(fullPath);
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector) {
    if (!target || !selector) {
        ENG_LOGE(kTag, "async load without a target (%s)", path.c_str());
        return;
    }
    target->retain();
    // Copies of the callback share this one retain; the deleter releases the target when the last
    // copy goes, even if the callback was never called.
    std::shared_ptr<Ref> held(target, [](Ref* object) { object->release(); });
    addImageAsync(path, [held, selector](Texture2D* texture) { (held.get()->*selector)(texture); });
}

void TextureCache::deliverLater(Texture2D* texture, std::vector<AsyncCallback> callbacks) {
    // Keeps the texture alive until its delivery, even if it is removed from the cache meanwhile.
    if (texture) texture->retain();
    m_incoming.push_back({texture, std::move(callbacks)});
}

void TextureCache::processAsyncLoads() {
    std::vector<Delivery> due;
    // Taking the due list first leaves m_due empty for the swap below, so results collected in
    // this run wait for the next one.
    due.swap(m_due);

    std::vector<ImageDecodeWorker::Result> results;
    m_worker->takeResults(results);
    for (ImageDecodeWorker::Result& result : results) {
        auto waiting = m_decoding.find(result.fullPath);
        std::vector<AsyncCallback> callbacks;
        if (waiting != m_decoding.end()) {
            callbacks = std::move(waiting->second);
            m_decoding.erase(waiting);
        }
        // The picture may have been cached by a synchronous load while the worker decoded it. That
        // texture wins and the decoded image is dropped, so pointers already handed out stay
        // valid.
        Texture2D* texture = textureForKey(result.fullPath);
        if (!texture && result.image) texture = insert(result.fullPath, result.image);
        if (!result.image) m_reported.insert(result.fullPath);
        if (result.image) result.image->release();
        deliverLater(texture, std::move(callbacks));
    }
    m_due.swap(m_incoming);

    // The list is local, so a callback may request further loads; these land in m_incoming and do
    // not disturb this loop.
    for (Delivery& delivery : due) {
        if (!delivery.callbacks.empty()) ++m_deliveriesMade;
        for (AsyncCallback& callback : delivery.callbacks) {
            if (callback) callback(delivery.texture);
        }
        if (delivery.texture) delivery.texture->release();
    }
}

void TextureCache::waitForAsyncDecodes() { m_worker->waitUntilIdle(); }

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image || key.empty()) {
        ENG_LOGE(kTag, "no image or key to add (%s)", key.c_str());
        return nullptr;
    }
    return insert(key, image);
}

std::string TextureCache::resolveKey(const std::string& key) const {
    // An exact match comes first because keys chosen by callers need not be file names.
    if (m_textures.count(key)) return key;
    return resource_files::fullPathFor(key);
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto found = m_textures.find(resolveKey(key));
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        // insert() creates a new texture for each call, so a texture sits under one key and the
        // search can stop at the first match. An unknown texture is ignored.
        if (it->second != texture) continue;
        texture->release();
        m_textures.erase(it);
        return;
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = m_textures.find(resolveKey(key));
    if (found == m_textures.end()) return;
    found->second->release();
    m_textures.erase(found);
}

void TextureCache::removeAllTextures() {
    for (auto& [key, texture] : m_textures) texture->release();
    m_textures.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the map's own reference. Textures awaiting delivery hold a second one
        // and are kept.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

Texture2D* TextureCache::getPlaceholderTexture() {
    if (m_placeholder) return m_placeholder;
    constexpr int kSize = 16;
    std::vector<uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Squares are 4 pixels wide: pixel (5, 6) gives 1 + 1, even, so magenta; pixel (5, 2)
            // gives 1 + 0, odd, so white.
            bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            uint8_t* p = &pixels[(y * kSize + x) * 4];
            p[0] = 255;
            p[1] = magenta ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    }
    m_placeholder = Texture2D::createWithData(pixels.data(), Texture2D::PixelFormat::RGBA8888, kSize, kSize);
    // Held outside the map, so the removal methods leave it alone and getTextureCount() does not
    // include it.
    if (m_placeholder) m_placeholder->retain();
    return m_placeholder;
}

}  // namespace eng
