/*
 * Copies string images into cells of shared page textures and tracks who uses them, so that a page
 * goes as soon as its last cell is given back. Each filled Place owns one reference to its texture
 * and, on a page, a cell; the page list holds a further reference of its own. New content is put
 * in position and retained before the old is released, which leaves a place untouched on failure
 * and keeps a page alive when both lie on it. The white block is one cell shared by its holders,
 * so it is counted separately.
 */
#include "engine/render/TextPages.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

constexpr const char* kTag = "TextPages";
// Repeated edge pixels around each string: bilinear samples inside a quad reach at most one
// pixel past its texture rectangle.
constexpr int kBorder = 1;

// The white block: one texel with its border, all white.
constexpr int kWhiteSide = 1 + 2 * kBorder;
constexpr size_t kPixelBytes = 4;

// Colour counts as well as alpha: in premultiplied blending a pixel with zero alpha but some
// colour still adds light, so trimming it would change the picture.
bool isClear(const uint8_t* pixel) {
    return (pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0;
}

// The part of a string's image that is not fully transparent, with one fully transparent pixel
// kept around it where the image has one: samples reaching past the part's edge then read the
// transparent pixels they read in the whole image. A string with nothing to show keeps one pixel.
Rect inkedPart(const Image& image) {
    const int width = image.getWidth(), height = image.getHeight();
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = image.getData() + static_cast<size_t>(y) * width * kPixelBytes;
        int first = 0;
        while (first < width && isClear(row + first * kPixelBytes)) ++first;
        if (first == width) continue;
        // Needs no lower bound, because the scan from the left has already found a pixel in this
        // row that is not clear.
        int last = width - 1;
        while (isClear(row + last * kPixelBytes)) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    if (right < 0) return Rect(0.f, 0.f, 1.f, 1.f);
    // Widens the box by the one clear pixel, stopping at the image's edges. Ink in columns 3 to 5
    // of a 10 pixel wide image gives left 2 and right 6, a part 5 wide; ink starting in column 0
    // gets no clear pixel on that side.
    left = std::max(0, left - 1), top = std::max(0, top - 1);
    right = std::min(width - 1, right + 1), bottom = std::min(height - 1, bottom + 1);
    return Rect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                static_cast<float>(bottom - top + 1));
}

// Room that a string of width x height (border included) may take over without wasting
// more than half of it either way.
bool fitsSnugly(const ShelfAllocator::Cell& room, int width, int height) {
    // A room of 40x20 takes widths from 20 to 40 and heights from 10 to 20.
    return width <= room.width && height <= room.height && 2 * width >= room.width && 2 * height >= room.height;
}

}  // namespace

TextPages& TextPages::shared() {
    static TextPages pages;
    return pages;
}

bool TextPages::place(const Image& image, Place& place, bool trim) {
    const Size whole(static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight()));
    if (image.isPremultipliedAlpha()) {
        // Words 508 pixels wide grow to 510 with a clear pixel on each side and to 512 with the
        // border, which just fills the page width.
        const Rect part = trim ? inkedPart(image) : Rect({}, whole);
        const bool fits =
            part.size.width + 2 * kBorder <= kPageWidth && part.size.height + 2 * kBorder <= kPageHeight;
        if (fits) return placeOnPage(image, part, place);
    }
    Texture2D* own = Texture2D::createWithImage(&image);
    if (!own) return false;
    // Retained before the old content goes, so a failed creation above returns with the place
    // intact. The empty cell marks nothing to free: release() finds no page for this texture and
    // only drops the reference.
    own->retain();
    release(place);
    place = {own, Rect({}, whole), whole, {}, {}};
    return true;
}

bool TextPages::placeOnPage(const Image& image, const Rect& part, Place& place) {
    const int width = static_cast<int>(part.size.width) + 2 * kBorder;
    const int height = static_cast<int>(part.size.height) + 2 * kBorder;
    Page* page = pageOf(place.texture);
    ShelfAllocator::Cell cell = place.cell;
    // The cell keeps its full size when a smaller string moves in, so later strings are measured
    // against the room first allocated and it does not shrink step by step.
    bool inPlace = page && fitsSnugly(cell, width, height);
    if (!inPlace) {
        // New room on the same page first, so a label keeps batching with its neighbours.
        if (!page || !page->cells.allocate(width, height, cell)) page = allocate(width, height, cell);
        if (!page) return false;
    }
    upload(image, part, *page, cell);
    // In place, the reference the place already holds carries over, so there is nothing to retain
    // or release. Otherwise the new cell is already taken, so releasing the old one cannot empty a
    // page that both share.
    if (!inPlace) {
        page->texture->retain();
        release(place);
    }
    // The part's middle from the whole string's middle, y up, as a trimmed sheet frame keeps it.
    const Size whole(static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight()));
    // Image rows run down while the offset runs up, hence the swapped terms. In a 100x40 string, a
    // 20x10 part at (10, 5) has its middle at (20, 10), which gives an offset of (-30, 10).
    const Vec2 offset(part.getMidX() - whole.width / 2.f, whole.height / 2.f - part.getMidY());
    place = {page->texture,
             Rect(static_cast<float>(cell.x + kBorder), static_cast<float>(cell.y + kBorder), part.size.width,
                  part.size.height),
             whole, offset, cell};
    return true;
}

TextPages::Page* TextPages::allocate(int width, int height, ShelfAllocator::Cell& cell) {
    for (auto& page : m_pages) {
        if (page->cells.allocate(width, height, cell)) return page.get();
    }
    Texture2D* texture =
        Texture2D::createWithData(nullptr, Texture2D::PixelFormat::RGBA8888, kPageWidth, kPageHeight);
    if (!texture) {
        ENG_LOGE(kTag, "cannot make a text page (%dx%d)", kPageWidth, kPageHeight);
        return nullptr;
    }
    texture->retain();
    m_pages.push_back(std::make_unique<Page>(Page{texture, ShelfAllocator(kPageWidth, kPageHeight)}));
    // The result is not checked, so callers must ask for no more than an empty page can hold:
    // place() compares sizes with the page first, and the white block is 3x3.
    m_pages.back()->cells.allocate(width, height, cell);
    return m_pages.back().get();
}

bool TextPages::placeWhite(Place& place) {
    if (!m_white.page) {
        ShelfAllocator::Cell cell;
        Page* page = allocate(kWhiteSide, kWhiteSide, cell);
        if (!page) return false;
        const std::vector<uint8_t> white(static_cast<size_t>(kWhiteSide * kWhiteSide) * 4, 255);
        page->texture->updateWithData(white.data(), cell.x, cell.y, kWhiteSide, kWhiteSide);
        m_white = {page, cell, 0};
    }
    // Counted and retained before the release below: a place that already holds the block takes
    // the count from 1 to 2 and back to 1, instead of freeing the cell it is about to use.
    ++m_white.holders;
    m_white.page->texture->retain();
    release(place);
    const ShelfAllocator::Cell& cell = m_white.cell;
    place = {m_white.page->texture,
             Rect(static_cast<float>(cell.x + kBorder), static_cast<float>(cell.y + kBorder), 1.f, 1.f),
             Size(1.f, 1.f),
             {},
             cell};
    return true;
}

void TextPages::release(Place& place) {
    Texture2D* texture = place.texture;
    if (!texture) return;
    const ShelfAllocator::Cell cell = place.cell;
    // Emptied first, while the local copies keep what is still needed. The place's own reference
    // is dropped last, so the texture outlives the page bookkeeping in between.
    place = {};
    if (Page* page = pageOf(texture)) {
        // Two live cells of a page cannot start at the same point, so the page and the corner are
        // enough to recognise the block.
        const bool white = page == m_white.page && cell.x == m_white.cell.x && cell.y == m_white.cell.y;
        if (!white) {
            freeCell(*page, cell);
        } else if (--m_white.holders == 0) {
            // Cleared before the cell is freed, since freeCell() may destroy the page m_white
            // points to. The next placeWhite() then makes a new block.
            m_white = {};
            freeCell(*page, cell);
        }
    }
    texture->release();
}

void TextPages::freeCell(Page& page, const ShelfAllocator::Cell& cell) {
    page.cells.free(cell);
    // The erase below destroys the page, so neither this reference nor a pointer to the page may
    // be used after this call.
    if (!page.cells.isEmpty()) return;
    page.texture->release();
    m_pages.erase(std::find_if(m_pages.begin(), m_pages.end(), [&](auto& p) { return p.get() == &page; }));
}

TextPages::Page* TextPages::pageOf(const Texture2D* texture) {
    if (!texture) return nullptr;
    for (auto& page : m_pages) {
        if (page->texture == texture) return page.get();
    }
    return nullptr;
}

void TextPages::upload(const Image& image, const Rect& part, Page& page, const ShelfAllocator::Cell& cell) {
    const int left = static_cast<int>(part.origin.x), top = static_cast<int>(part.origin.y);
    const int width = static_cast<int>(part.size.width), height = static_cast<int>(part.size.height);
    const size_t rowBytes = static_cast<size_t>(width + 2 * kBorder) * kPixelBytes;
    m_bordered.resize(rowBytes * static_cast<size_t>(height + 2 * kBorder));
    for (int row = 0; row < height + 2 * kBorder; ++row) {
        // Clamping repeats the first and last rows: for a part 5 high, output rows 0 to 6 read
        // part rows 0, 0, 1, 2, 3, 4, 4. The side pixels are repeated in those rows too, which
        // fills the corners.
        const int y = top + std::clamp(row - kBorder, 0, height - 1);
        const uint8_t* from =
            image.getData() + (static_cast<size_t>(y) * image.getWidth() + left) * kPixelBytes;
        const uint8_t* last = from + static_cast<size_t>(width - 1) * kPixelBytes;
        uint8_t* to = m_bordered.data() + static_cast<size_t>(row) * rowBytes;
        for (int i = 0; i < kBorder; ++i, to += kPixelBytes) std::memcpy(to, from, kPixelBytes);
        std::memcpy(to, from, static_cast<size_t>(width) * kPixelBytes);
        to += static_cast<size_t>(width) * kPixelBytes;
        for (int i = 0; i < kBorder; ++i, to += kPixelBytes) std::memcpy(to, last, kPixelBytes);
    }
    page.texture->updateWithData(m_bordered.data(), cell.x, cell.y, width + 2 * kBorder, height + 2 * kBorder);
}

}  // namespace eng
