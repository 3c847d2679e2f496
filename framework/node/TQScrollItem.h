#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class TQBase;

namespace eng {
class Node;
}

// One cell of a scroll strip: a TQSprite or TQLayer (retained) and the extent it takes along the
// strip (width in a row, height in a column). The factories below answer autoreleased items.
class TQScrollItem : public eng::Ref {
public:
    // Null (with a log line) without content.
    static TQScrollItem* create(TQBase* content, float width, float height);
    static TQScrollItem* itemWithTQBase(TQBase* content, float width, float height) {
        return create(content, width, height);
    }
    ~TQScrollItem() override;

    TQBase* getContent() const { return m_content; }
    eng::Node* getContentNode() const;
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    void setWidth(float width) { m_width = width; }
    void setHeight(float height) { m_height = height; }
    // Width in a row, height in a column.
    float getExtent(bool horizontal) const { return horizontal ? m_width : m_height; }

    // --- Many items at once (nulls in the input are skipped) ---
    static std::vector<TQScrollItem*> itemsWithTQBaseArray(const std::vector<TQBase*>& contents, float width,
                                                           float height);
    // One TQSprite per file (placeholders remembering the file when `lazy`), tag = index, placed at
    // (x, y) with `scale`. A file that cannot be shown is skipped, so tags keep the file's index.
    static std::vector<TQScrollItem*> itemsSpriteWithFileArray(const char* const* files, int n, bool lazy,
                                                               float x, float y, float scale, float width,
                                                               float height);
    static std::vector<TQScrollItem*> itemsSpriteWithFileArray(const std::vector<std::string>& files,
                                                               bool lazy, float x, float y, float scale,
                                                               float width, float height);
    // The same sprites, each in a new TQLayer at (0, 0) (the sprite added with tag = index).
    static std::vector<TQScrollItem*> itemsLayerWithFileArray(const char* const* files, int n, bool lazy,
                                                              float x, float y, float scale, float width,
                                                              float height);
    static std::vector<TQScrollItem*> itemsLayerWithFileArray(const std::vector<std::string>& files,
                                                              bool lazy, float x, float y, float scale,
                                                              float width, float height);
    // Every ".png" of a folder, sorted by name.
    static std::vector<TQScrollItem*> itemsSpriteWithFolder(const std::string& folder, bool lazy, float x,
                                                            float y, float scale, float width, float height);
    static std::vector<TQScrollItem*> itemsLayerWithFolder(const std::string& folder, bool lazy, float x,
                                                           float y, float scale, float width, float height);

private:
    TQScrollItem() = default;

    TQBase* m_content = nullptr;  // retained through its node
    float m_width = 0.f;
    float m_height = 0.f;
};
