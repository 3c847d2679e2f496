#pragma once

#include <string>

#include "framework/node/TQLayer.h"

// A grid of copies of one picture, drawn by one sprite batch. The grid grows to the right and
// downwards from the layer's origin: tile (row i, column j) has its top-left corner at
// (j * one tile width, -i * one tile height).
class TQLayerTile : public TQLayer {
public:
    // Null (with a log line) for fewer than one column or row. A missing picture tiles the placeholder.
    static TQLayerTile* create(const std::string& imageFile, float scale, int columns, int rows);
    bool init(const std::string& imageFile, float scale, int columns, int rows);
    using TQLayer::init;

    // Size of one scaled tile (the first tile's bounding box).
    float getOneTileWidth() const { return m_oneTileWidth; }
    float getOneTileHeight() const { return m_oneTileHeight; }
    // Size of the whole grid.
    float getTileWidth() const { return static_cast<float>(m_columns) * m_oneTileWidth; }
    float getTileHeight() const { return static_cast<float>(m_rows) * m_oneTileHeight; }
    const std::string& getImageFile() const { return m_imageFile; }
    float getTileScale() const { return m_tileScale; }
    int getColumns() const { return m_columns; }
    int getRows() const { return m_rows; }

protected:
    TQLayerTile() = default;

private:
    float m_oneTileWidth = 0.f;
    float m_oneTileHeight = 0.f;
    std::string m_imageFile;
    float m_tileScale = 1.f;
    int m_columns = 0;
    int m_rows = 0;
};
