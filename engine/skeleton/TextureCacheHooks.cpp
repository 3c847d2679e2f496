/*
 * Installs the functions that give skeleton atlas pages their textures, take them back and read
 * files. Creating a page retains its texture and disposing releases it, so the two must stay
 * paired.
 */
#include "engine/skeleton/TextureCacheHooks.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonHooks.h"

namespace eng {

void installTextureCacheHooks() {
    SkeletonHooks::setCreatePageTexture([](AtlasPage& page, const std::string& path) {
        TextureCache* cache = TextureCache::getInstance();
        Texture2D* texture = cache->textureForKey(path);
        if (!texture) texture = cache->addImage(path);
        bool missing = !texture;
        if (missing) texture = cache->getPlaceholderTexture();
        if (!texture) return;
        texture->retain();
        page.texture = texture;
        // The placeholder keeps the page size the atlas names, so the regions stay in place.
        if (missing && page.width > 0 && page.height > 0) return;
        // A loaded picture's real pixel size replaces the size in the atlas; the placeholder's
        // size is used only when the atlas gives none.
        page.width = texture->getPixelsWide();
        page.height = texture->getPixelsHigh();
    });
    SkeletonHooks::setDisposePageTexture([](AtlasPage& page) {
        if (page.texture) page.texture->release();
        page.texture = nullptr;
    });
    SkeletonHooks::setReadFile([](const std::string& path, std::string& contents) {
        return FileUtils::getInstance()->readFile(path, contents);
    });
}

}  // namespace eng
