/*
 * Connects the skeleton runtime's page pictures and file reads to the engine's texture cache and
 * file utilities. Once install has run, each page given a texture holds one reference to it, taken
 * under the slot registry's lock, and disposePageTexture gives that reference back.
 */
#include "framework/skeleton/TQSkeletonHooks.h"

#include <mutex>

#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonHooks.h"
#include "framework/skeleton/TQSlotTextureRegistry.h"

void TQSkeletonHooks::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        eng::SkeletonHooks::setCreatePageTexture(&TQSkeletonHooks::createPageTexture);
        eng::SkeletonHooks::setDisposePageTexture(&TQSkeletonHooks::disposePageTexture);
        eng::SkeletonHooks::setReadFile(&TQSkeletonHooks::readFile);
    });
}

void TQSkeletonHooks::createPageTexture(eng::AtlasPage& page, const std::string& path) {
    eng::Texture2D* texture = tqslot::retainSlotAttachmentTexture(path);
    bool missing = false;
    if (!texture) {
        eng::TextureCache* cache = eng::TextureCache::getInstance();
        texture = cache->addImage(path);
        missing = !texture;
        if (missing) texture = cache->getPlaceholderTexture();
        if (!texture) return;
        // A registry texture arrives already retained, so one from the cache is retained here to
        // match the single release at disposal.
        tqslot::retainPageTexture(texture);
    }
    page.texture = texture;
    // The placeholder keeps a size the atlas names, so its regions stay where they were drawn.
    if (missing && page.width > 0 && page.height > 0) return;
    // A loaded picture's real size replaces the atlas's; a placeholder's size is used only when
    // the atlas names no positive width and height.
    page.width = texture->getPixelsWide();
    page.height = texture->getPixelsHigh();
}

void TQSkeletonHooks::disposePageTexture(eng::AtlasPage& page) {
    tqslot::releasePageTexture(page.texture);
    page.texture = nullptr;
}

bool TQSkeletonHooks::readFile(const std::string& path, std::string& contents) {
    return eng::FileUtils::getInstance()->readFile(path, contents);
}
