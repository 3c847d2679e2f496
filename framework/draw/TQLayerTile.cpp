/*
 * Builds a layer that repeats one picture in a grid, with all tiles as children of a single batch
 * node. The first tile is made ahead of the others, because its scaled bounding box supplies the
 * spacing for the rest.
 */
#include "framework/draw/TQLayerTile.h"

#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

eng::Sprite* newTile(eng::Texture2D* texture, float scale, const eng::Vec2& topLeft) {
    eng::Sprite* tile = eng::Sprite::createWithTexture(texture);
    // Anchored at the top-left corner, so the position given is that corner and scaling grows the
    // tile right and down.
    tile->setAnchorPoint({0.f, 1.f});
    tile->setScale(scale);
    tile->setPosition(topLeft);
    return tile;
}

}  // namespace

TQLayerTile* TQLayerTile::create(const std::string& imageFile, float scale, int columns, int rows) {
    return eng::initOrDrop(new TQLayerTile(),
                           [&](TQLayerTile& l) { return l.init(imageFile, scale, columns, rows); });
}

bool TQLayerTile::init(const std::string& imageFile, float scale, int columns, int rows) {
    // Checked before the base layer is set up, so a refused grid builds nothing.
    if (columns < 1 || rows < 1) {
        ENG_LOGW("TQLayerTile", "a grid needs at least one column and row (%s %d x %d)", imageFile.c_str(),
                 columns, rows);
        return false;
    }
    if (!TQLayer::init()) return false;
    m_imageFile = imageFile;
    m_tileScale = scale;
    m_columns = columns;
    m_rows = rows;

    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* texture = cache->addImage(imageFile);  // the cache logs a missing path once
    // The layer still gets its full grid, with tile sizes taken from the placeholder.
    if (!texture) texture = cache->getPlaceholderTexture();
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::createWithTexture(texture, 29);
    addChild(batch);

    eng::Sprite* first = newTile(texture, scale, {0.f, 0.f});
    batch->addChild(first);
    m_oneTileWidth = first->boundingBox().size.width;
    m_oneTileHeight = first->boundingBox().size.height;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (i == 0 && j == 0) continue;
            // With tiles of 32 x 16 after scaling, row 2, column 3 lands at (96, -32).
            const eng::Vec2 topLeft{static_cast<float>(j) * m_oneTileWidth,
                                    -static_cast<float>(i) * m_oneTileHeight};
            batch->addChild(newTile(texture, scale, topLeft));
        }
    }
    return true;
}
