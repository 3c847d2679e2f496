/*
 * Keeps a list of shelves, each with its own free spans, and edits both in place. allocate()
 * chooses a shelf and place() cuts the cell from the left end of the first span wide enough;
 * free() finds the shelf again by the cell's y, gives the span back and lets mergeEmptyShelves()
 * join empty neighbours. Shelves touch from y = 0 up, so the end of the last one is where a new
 * one opens.
 */
#include "engine/render/ShelfAllocator.h"

#include <algorithm>

namespace eng {

namespace {

// A shelf taller than this wastes too much of itself on the rectangle.
bool fitsSnugly(int shelfHeight, int height) { return shelfHeight >= height && shelfHeight <= height + height / 2; }

}  // namespace

ShelfAllocator::ShelfAllocator(int width, int height) : m_width(width), m_height(height) {}

bool ShelfAllocator::allocate(int width, int height, Cell& cell) {
    if (width <= 0 || height <= 0 || width > m_width || height > m_height) return false;
    for (size_t i = 0; i < m_shelves.size(); ++i) {
        const Shelf& shelf = m_shelves[i];
        // An empty shelf may be any amount taller, since place() splits off the surplus. One in
        // use has a fixed height and must fit snugly: a height of 20 accepts shelves of 20 to 30.
        bool usable = shelf.cells == 0 ? shelf.height >= height : fitsSnugly(shelf.height, height);
        if (usable && place(i, width, height, cell)) return true;
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (top + height <= m_height) {
        openShelf(m_shelves.size(), top, height);
        return place(m_shelves.size() - 1, width, height, cell);
    }
    for (size_t i = 0; i < m_shelves.size(); ++i) {
        if (m_shelves[i].height >= height && place(i, width, height, cell)) return true;
    }
    return false;
}

bool ShelfAllocator::place(size_t index, int width, int height, Cell& cell) {
    int span = firstFit(m_shelves[index], width);
    if (span < 0) return false;
    // An empty shelf much taller than the rectangle keeps the rest as an empty shelf above.
    if (m_shelves[index].cells == 0 && !fitsSnugly(m_shelves[index].height, height)) {
        const Shelf& tall = m_shelves[index];
        // Copied out first because openShelf() inserts into m_shelves and may move its elements;
        // the shelf is indexed afresh afterwards. An empty shelf 64 high given a cell 20 high
        // becomes 20 high, with an empty one of 44 above it.
        int restY = tall.y + height, restHeight = tall.height - height;
        openShelf(index + 1, restY, restHeight);
        m_shelves[index].height = height;
    }
    Shelf& shelf = m_shelves[index];
    Span& room = shelf.free[static_cast<size_t>(span)];
    cell = {room.x, shelf.y, width, height};
    room.x += width;
    room.width -= width;
    if (room.width == 0) shelf.free.erase(shelf.free.begin() + span);
    ++shelf.cells;
    ++m_cells;
    return true;
}

int ShelfAllocator::firstFit(const Shelf& shelf, int width) const {
    for (size_t i = 0; i < shelf.free.size(); ++i) {
        if (shelf.free[i].width >= width) return static_cast<int>(i);
    }
    return -1;
}

void ShelfAllocator::openShelf(size_t at, int y, int height) {
    Shelf shelf{y, height, 0, {{0, m_width}}};
    m_shelves.insert(m_shelves.begin() + static_cast<long>(at), std::move(shelf));
}

void ShelfAllocator::free(const Cell& cell) {
    // Shelves have positive heights and do not overlap, so y alone identifies one.
    auto found = std::find_if(m_shelves.begin(), m_shelves.end(), [&](const Shelf& s) { return s.y == cell.y; });
    if (found == m_shelves.end() || found->cells == 0) return;
    std::vector<Span>& spans = found->free;
    // The first span right of the cell; the one before it lies to the left. With spans 0-10 and
    // 30-50, freeing x = 10, width 20 joins both into 0-50.
    auto next = std::find_if(spans.begin(), spans.end(), [&](const Span& s) { return s.x > cell.x; });
    bool joinsPrevious = next != spans.begin() && std::prev(next)->x + std::prev(next)->width == cell.x;
    bool joinsNext = next != spans.end() && cell.x + cell.width == next->x;
    if (joinsPrevious && joinsNext) {
        std::prev(next)->width += cell.width + next->width;
        spans.erase(next);
    } else if (joinsPrevious) {
        std::prev(next)->width += cell.width;
    } else if (joinsNext) {
        next->x = cell.x;
        next->width += cell.width;
    } else {
        spans.insert(next, {cell.x, cell.width});
    }
    --found->cells;
    --m_cells;
    if (found->cells == 0) mergeEmptyShelves(static_cast<size_t>(found - m_shelves.begin()));
}

void ShelfAllocator::mergeEmptyShelves(size_t index) {
    if (index + 1 < m_shelves.size() && m_shelves[index + 1].cells == 0) {
        m_shelves[index].height += m_shelves[index + 1].height;
        m_shelves.erase(m_shelves.begin() + static_cast<long>(index) + 1);
    }
    if (index > 0 && m_shelves[index - 1].cells == 0) {
        m_shelves[index - 1].height += m_shelves[index].height;
        m_shelves.erase(m_shelves.begin() + static_cast<long>(index));
        --index;
    }
    // An empty top shelf is dropped, so its height can go to a new shelf. One pop is enough: an
    // empty shelf below has just been merged with it.
    if (index + 1 == m_shelves.size()) m_shelves.pop_back();
}

}  // namespace eng
