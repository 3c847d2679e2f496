#pragma once

#include <cstddef>
#include <vector>

namespace eng {

// Hands out rectangles of a fixed area and takes them back, for pictures that come and go
// (text pages). Rectangles sit on shelves, horizontal strips stacked from y = 0 up; a shelf
// is as tall as the first rectangle that opened it. A rectangle goes on the lowest shelf
// that fits it without wasting more than half its height again, else on a new shelf, else
// on any shelf tall enough. Freed room is merged with its neighbours; a shelf left empty
// takes any height again and gives its room back when nothing lies above it. Once the
// shelves have been as many as they will be, allocating and freeing allocate no memory.
class ShelfAllocator {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    ShelfAllocator(int width, int height);

    // False when no free room of width x height is left (or a side is not positive).
    bool allocate(int width, int height, Cell& cell);
    // Takes back a cell that allocate() handed out.
    void free(const Cell& cell);
    bool isEmpty() const { return m_cells == 0; }
    int getCellCount() const { return m_cells; }

private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        int cells = 0;
        std::vector<Span> free;  // sorted by x, never touching each other
    };

    bool place(size_t shelf, int width, int height, Cell& cell);
    int firstFit(const Shelf& shelf, int width) const;
    void openShelf(size_t at, int y, int height);
    void mergeEmptyShelves(size_t shelf);

    int m_width;
    int m_height;
    int m_cells = 0;
    std::vector<Shelf> m_shelves;  // by y, no gaps between them
};

}  // namespace eng
