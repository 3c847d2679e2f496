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
// another batch into one draw call. Each string is copied in, trimmed of its fully
// transparent margins when asked (one clear pixel kept; shown at its offset inside the whole
// string, as a trimmed sheet frame), with a border of its own edge pixels repeated (what
// clamping to the edge would sample), so it draws exactly as from a texture of its own. A new
// string for a place goes into the place's own room when it fits there snugly (a counter
// counting on stays put), else into new room, and the old room is given back afterwards. A
// page lives while it holds a string; a string that does not fit on a page, or is not
// premultiplied, gets a texture of its own. A page also holds the white block colour layers
// are drawn from (one for all of them, on the first page with room), so a dialog's colour
// layers and its labels batch too; the block keeps its page while anyone holds it. Main
// thread only.
class TextPages {
public:
    // Pixels: 512 KB a page. A dialog's line of words (up to 508 px) fits once trimmed.
    static constexpr int kPageWidth = 512;
    static constexpr int kPageHeight = 256;

    // Where a placed string lies. The texture is retained for as long as the place is held.
    struct Place {
        Texture2D* texture = nullptr;
        Rect rect;                   // in texture pixels, origin top-left, as a sprite's texture rectangle
        Size untrimmedSize;          // the whole string's; on a page, rect leaves its clear margins out
        Vec2 offset;                 // of rect's middle from the whole string's middle, y up
        ShelfAllocator::Cell cell;   // the room held on a page, border included; empty off the pages
    };

    static TextPages& shared();

    // Shows the string's pixels at `place` instead of what it held; false with a log line
    // (and the place unchanged) when no texture can be made. `trim` leaves the string's fully
    // transparent margins off the page: for strings laid out in a box larger than their words.
    // (A string without them keeps its whole size, so a counter's next digits fit its room.)
    bool place(const Image& image, Place& place, bool trim);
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
    // `part`: the pixels of the image that go on the page, in image pixels from the top-left.
    bool placeOnPage(const Image& image, const Rect& part, Place& place);
    // A cell of a page for width x height, on a new page when none has room; null on failure.
    Page* allocate(int width, int height, ShelfAllocator::Cell& cell);
    Page* pageOf(const Texture2D* texture);
    // Frees a cell, and its page once nothing is left on it.
    void freeCell(Page& page, const ShelfAllocator::Cell& cell);
    // Copies the part of the image, its edges repeated once around it, into the page's cell.
    void upload(const Image& image, const Rect& part, Page& page, const ShelfAllocator::Cell& cell);

    std::vector<std::unique_ptr<Page>> m_pages;
    White m_white;
    std::vector<uint8_t> m_bordered;  // keeps its capacity from string to string
};

}  // namespace eng
