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
// exactly as from a texture of its own. A new string for a place goes into the place's own
// room when it fits there snugly (a counter counting on stays put), else into new room,
// and the old room is given back afterwards. A page lives while it holds a string; a
// string that does not fit on a page, or is not premultiplied, gets a texture of its own.
// A page also holds the white block colour layers are drawn from (one for all of them, on
// the first page with room), so a dialog's colour layers and its labels batch too; the
// block keeps its page while anyone holds it. Main thread only.
class TextPages {
public:
    static constexpr int kPageSide = 256;  // pixels: 256 KB a page, room for a screen's labels

    // Where a placed string lies. The texture is retained for as long as the place is held.
    struct Place {
        Texture2D* texture = nullptr;
        Rect rect;                   // in texture pixels, origin top-left, as a sprite's texture rectangle
        ShelfAllocator::Cell cell;   // the room held on a page, border included; empty off the pages
    };

    static TextPages& shared();

    // Shows the string's pixels at `place` instead of what it held; false with a log line
    // (and the place unchanged) when no texture can be made.
    bool place(const Image& image, Place& place);
    // The shared white block: a texel of exactly white whose neighbours are white too, so
    // bilinear sampling anywhere inside `rect` returns 1.0. False with a log line (and the
    // place unchanged) when no page can be made.
    bool placeWhite(Place& place);
    // Gives the place's room back and drops its reference; the place is empty afterwards.
    void release(Place& place);

    int getPageCount() const { return static_cast<int>(m_pages.size()); }

private:
    struct Page {
        Texture2D* texture;  // retained
        ShelfAllocator cells;
    };
    struct White {
        Page* page = nullptr;  // null while nobody holds the block
        ShelfAllocator::Cell cell;
        int holders = 0;
    };

    TextPages() = default;
    bool placeOnPage(const Image& image, Place& place);
    // A cell of a page for width x height, on a new page when none has room; null on failure.
    Page* allocate(int width, int height, ShelfAllocator::Cell& cell);
    Page* pageOf(const Texture2D* texture);
    // Frees a cell, and its page once nothing is left on it.
    void freeCell(Page& page, const ShelfAllocator::Cell& cell);
    // Copies the image, its edges repeated once around it, into the page's cell.
    void upload(const Image& image, Page& page, const ShelfAllocator::Cell& cell);

    std::vector<std::unique_ptr<Page>> m_pages;
    White m_white;
    std::vector<uint8_t> m_bordered;  // keeps its capacity from string to string
};

}  // namespace eng
