#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/ShelfAllocator.h"

namespace eng {

class Image;
class Texture2D;

// Shared textures that hold rendered strings side by side, so labels drawn one after
// another batch into one draw call. Each string is copied in unchanged with a border of
// its own edge pixels repeated (what clamping to the edge would sample), so it draws
// exactly as from a texture of its own, at any scale or position. A page lives while it
// holds a string; a string that does not fit on a page, or is not premultiplied, gets a
// texture of its own. Main thread only.
class TextPages {
public:
    static constexpr int kPageSide = 512;  // pixels: 1 MB a page

    // Where a placed string lies. The texture is retained for as long as the place is held.
    struct Place {
        Texture2D* texture = nullptr;
        Rect rect;  // in texture pixels, origin top-left, as a sprite's texture rectangle
    };

    static TextPages& shared();

    // Copies the string's pixels into a page (or a texture of its own); false with a log
    // line when no texture can be made.
    bool place(const Image& image, Place& place);
    // Gives the place's room back and drops its reference; the place is empty afterwards.
    void release(Place& place);

    int getPageCount() const { return static_cast<int>(m_pages.size()); }

private:
    struct Page {
        Texture2D* texture;  // retained
        ShelfAllocator cells;
    };

    TextPages() = default;
    bool placeOnPage(const Image& image, Place& place);
    Page* pageOf(const Texture2D* texture);
    // The image with its edges repeated once around it, in m_bordered.
    void copyBordered(const Image& image);

    std::vector<std::unique_ptr<Page>> m_pages;
    std::vector<uint8_t> m_bordered;  // keeps its capacity from string to string
};

}  // namespace eng
