/*
 * Pairs a piece of content with the space it takes along a scroll strip, and builds lists of such
 * pairs from ready nodes, file names or a folder of pictures. The file and folder factories turn
 * their input into a list of names and share one path: make the sprite, wrap it in a layer if
 * asked, then make the item. An entry that fails on the way is left out, so a result can be
 * shorter than its input. Items come back autoreleased, and whoever keeps them has to retain them.
 */
#include "framework/node/TQScrollItem.h"

#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSprite.h"

namespace {

constexpr const char* kTag = "TQScrollItem";

TQSprite* fileSprite(const std::string& file, bool lazy, float x, float y, float scale, int index) {
    TQSprite* sprite = lazy ? TQSprite::spriteWithoutLoad(file) : TQSprite::create(file);
    if (!sprite) return nullptr;  // the texture cache has named the missing file
    sprite->setTag(index);
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    return sprite;
}

// The file's index goes on the inner sprite, not on the layer. When a scroll layer later tags the
// content node with its place in the strip, the sprite's tag survives; a sprite used directly as
// content has its tag overwritten.
TQBase* wrapInLayer(TQSprite* sprite, int index) {
    TQLayer* layer = TQLayer::create();
    if (!layer) return nullptr;
    layer->setPosition(0.f, 0.f);
    layer->addChild2(sprite, 0, index);
    return layer;
}

std::vector<TQScrollItem*> fileItems(const std::vector<std::string>& files, bool lazy, float x, float y,
                                     float scale, float width, float height, bool inLayers) {
    std::vector<TQScrollItem*> items;
    items.reserve(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        const int index = static_cast<int>(i);
        TQSprite* sprite = fileSprite(files[i], lazy, x, y, scale, index);
        // Skips the entry but not its number: if the second of three files fails, the sprites are
        // tagged 0 and 2.
        if (!sprite) continue;
        TQBase* content = inLayers ? wrapInLayer(sprite, index) : sprite;
        if (TQScrollItem* item = content ? TQScrollItem::create(content, width, height) : nullptr) {
            items.push_back(item);
        }
    }
    return items;
}

std::vector<std::string> toStrings(const char* const* files, int n) {
    std::vector<std::string> list;
    if (!files || n <= 0) return list;
    list.reserve(static_cast<size_t>(n));
    // A null entry still takes a place in the list, so the files after it keep their index.
    for (int i = 0; i < n; ++i) list.emplace_back(files[i] ? files[i] : "");
    return list;
}

std::vector<std::string> folderPictures(const std::string& folder) {
    std::vector<std::string> list;
    TQUtils::getFolderFiles(folder, list, ".png", 1);
    if (list.empty()) ENG_LOGW(kTag, "no pictures in the folder (%s)", folder.c_str());
    return list;
}

}  // namespace

TQScrollItem* TQScrollItem::create(TQBase* content, float width, float height) {
    if (!content) {
        ENG_LOGE(kTag, "no content for a scroll item (null)");
        return nullptr;
    }
    auto* item = new TQScrollItem();
    item->m_content = content;
    item->m_width = width;
    item->m_height = height;
    // References are counted on the node, since the content is held as a TQBase pointer; the
    // destructor releases through the same node.
    content->nodeInstance()->retain();
    item->autorelease();
    return item;
}

TQScrollItem::~TQScrollItem() {
    if (m_content) m_content->nodeInstance()->release();
}

eng::Node* TQScrollItem::getContentNode() const {
    return m_content ? m_content->nodeInstance() : nullptr;
}

std::vector<TQScrollItem*> TQScrollItem::itemsWithTQBaseArray(const std::vector<TQBase*>& contents,
                                                              float width, float height) {
    std::vector<TQScrollItem*> items;
    items.reserve(contents.size());
    for (TQBase* content : contents) {
        // Nulls are sorted out before create(), which would log an error for each of them.
        if (TQScrollItem* item = content ? create(content, width, height) : nullptr) items.push_back(item);
    }
    return items;
}

std::vector<TQScrollItem*> TQScrollItem::itemsSpriteWithFileArray(const char* const* files, int n, bool lazy,
                                                                  float x, float y, float scale, float width,
                                                                  float height) {
    return fileItems(toStrings(files, n), lazy, x, y, scale, width, height, false);
}

std::vector<TQScrollItem*> TQScrollItem::itemsSpriteWithFileArray(const std::vector<std::string>& files,
                                                                  bool lazy, float x, float y, float scale,
                                                                  float width, float height) {
    return fileItems(files, lazy, x, y, scale, width, height, false);
}

std::vector<TQScrollItem*> TQScrollItem::itemsLayerWithFileArray(const char* const* files, int n, bool lazy,
                                                                 float x, float y, float scale, float width,
                                                                 float height) {
    return fileItems(toStrings(files, n), lazy, x, y, scale, width, height, true);
}

std::vector<TQScrollItem*> TQScrollItem::itemsLayerWithFileArray(const std::vector<std::string>& files,
                                                                 bool lazy, float x, float y, float scale,
                                                                 float width, float height) {
    return fileItems(files, lazy, x, y, scale, width, height, true);
}

std::vector<TQScrollItem*> TQScrollItem::itemsSpriteWithFolder(const std::string& folder, bool lazy, float x,
                                                               float y, float scale, float width,
                                                               float height) {
    // Here the tag is the picture's place in the folder list, and an empty folder gives an empty
    // result after the warning.
    return fileItems(folderPictures(folder), lazy, x, y, scale, width, height, false);
}

std::vector<TQScrollItem*> TQScrollItem::itemsLayerWithFolder(const std::string& folder, bool lazy, float x,
                                                              float y, float scale, float width,
                                                              float height) {
    return fileItems(folderPictures(folder), lazy, x, y, scale, width, height, true);
}
