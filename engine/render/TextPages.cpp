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

// Room that a string of width x height (border included) may take over without wasting
// more than half of it either way.
bool fitsSnugly(const ShelfAllocator::Cell& room, int width, int height) {
    return width <= room.width && height <= room.height && 2 * width >= room.width && 2 * height >= room.height;
}

}  // namespace

TextPages& TextPages::shared() {
    static TextPages pages;
    return pages;
}

bool TextPages::place(const Image& image, Place& place) {
    bool fits = image.getWidth() + 2 * kBorder <= kPageSide && image.getHeight() + 2 * kBorder <= kPageSide;
    if (fits && image.isPremultipliedAlpha()) return placeOnPage(image, place);
    Texture2D* own = Texture2D::createWithImage(&image);
    if (!own) return false;
    own->retain();
    release(place);
    place = {own, Rect(0, 0, static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight())), {}};
    return true;
}

bool TextPages::placeOnPage(const Image& image, Place& place) {
    const int width = image.getWidth() + 2 * kBorder, height = image.getHeight() + 2 * kBorder;
    Page* page = pageOf(place.texture);
    ShelfAllocator::Cell cell = place.cell;
    bool inPlace = page && fitsSnugly(cell, width, height);
    if (!inPlace) {
        // New room on the same page first, so a label keeps batching with its neighbours.
        if (!page || !page->cells.allocate(width, height, cell)) page = allocate(width, height, cell);
        if (!page) return false;
    }
    upload(image, *page, cell);
    if (!inPlace) {
        page->texture->retain();
        release(place);
    }
    place = {page->texture,
             Rect(static_cast<float>(cell.x + kBorder), static_cast<float>(cell.y + kBorder),
                  static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight())),
             cell};
    return true;
}

TextPages::Page* TextPages::allocate(int width, int height, ShelfAllocator::Cell& cell) {
    for (auto& page : m_pages) {
        if (page->cells.allocate(width, height, cell)) return page.get();
    }
    Texture2D* texture = Texture2D::createWithData(nullptr, Texture2D::PixelFormat::RGBA8888, kPageSide, kPageSide);
    if (!texture) {
        ENG_LOGE(kTag, "cannot make a text page (%dx%d)", kPageSide, kPageSide);
        return nullptr;
    }
    texture->retain();
    m_pages.push_back(std::make_unique<Page>(Page{texture, ShelfAllocator(kPageSide, kPageSide)}));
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
    ++m_white.holders;
    m_white.page->texture->retain();
    release(place);
    const ShelfAllocator::Cell& cell = m_white.cell;
    place = {m_white.page->texture,
             Rect(static_cast<float>(cell.x + kBorder), static_cast<float>(cell.y + kBorder), 1.f, 1.f), cell};
    return true;
}

void TextPages::release(Place& place) {
    Texture2D* texture = place.texture;
    if (!texture) return;
    const ShelfAllocator::Cell cell = place.cell;
    place = {};
    if (Page* page = pageOf(texture)) {
        const bool white = page == m_white.page && cell.x == m_white.cell.x && cell.y == m_white.cell.y;
        if (!white) {
            freeCell(*page, cell);
        } else if (--m_white.holders == 0) {
            m_white = {};
            freeCell(*page, cell);
        }
    }
    texture->release();
}

void TextPages::freeCell(Page& page, const ShelfAllocator::Cell& cell) {
    page.cells.free(cell);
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

void TextPages::upload(const Image& image, Page& page, const ShelfAllocator::Cell& cell) {
    const int width = image.getWidth(), height = image.getHeight();
    const size_t pixelBytes = 4, rowBytes = static_cast<size_t>(width + 2 * kBorder) * pixelBytes;
    m_bordered.resize(rowBytes * static_cast<size_t>(height + 2 * kBorder));
    for (int row = 0; row < height + 2 * kBorder; ++row) {
        const uint8_t* from =
            image.getData() + static_cast<size_t>(std::clamp(row - kBorder, 0, height - 1)) * width * pixelBytes;
        const uint8_t* last = from + static_cast<size_t>(width - 1) * pixelBytes;
        uint8_t* to = m_bordered.data() + static_cast<size_t>(row) * rowBytes;
        for (int i = 0; i < kBorder; ++i, to += pixelBytes) std::memcpy(to, from, pixelBytes);
        std::memcpy(to, from, static_cast<size_t>(width) * pixelBytes);
        to += static_cast<size_t>(width) * pixelBytes;
        for (int i = 0; i < kBorder; ++i, to += pixelBytes) std::memcpy(to, last, pixelBytes);
    }
    page.texture->updateWithData(m_bordered.data(), cell.x, cell.y, width + 2 * kBorder, height + 2 * kBorder);
}

}  // namespace eng
