/*
 * Checks that a shelf allocator keeps its cells inside the area and apart from each other, and
 * that freed room can be used again. The random test mirrors its allocate() and free() calls in
 * Occupancy, which records the owner of each pixel on its own. The other tests use small layouts
 * worked out by hand, filling the area until the place of a cell shows how shelves are chosen,
 * split and reused.
 */
#include "engine/render/ShelfAllocator.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using eng::ShelfAllocator;
using Cell = ShelfAllocator::Cell;

// The area's pixels with the cell that holds each; fails on overlaps and cells past the edges.
class Occupancy {
public:
    // An owner of -1 marks a free pixel, so cell ids must not be negative.
    Occupancy(int width, int height) : m_width(width), m_height(height), m_owner(size_t(width) * height, -1) {}

    void take(const Cell& cell, int owner) { mark(cell, -1, owner); }
    void give(const Cell& cell, int owner) { mark(cell, owner, -1); }

private:
    // Each pixel must hold the expected owner before it changes: -1 when taking, the cell's id
    // when giving. A failed ASSERT only leaves this method, so callers need
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    void mark(const Cell& cell, int expected, int now) {
        ASSERT_GE(cell.x, 0);
        ASSERT_GE(cell.y, 0);
        ASSERT_LE(cell.x + cell.width, m_width);
        ASSERT_LE(cell.y + cell.height, m_height);
        for (int y = cell.y; y < cell.y + cell.height; ++y) {
            for (int x = cell.x; x < cell.x + cell.width; ++x) {
                int& owner = m_owner[size_t(y) * m_width + x];
                ASSERT_EQ(owner, expected) << "pixel " << x << "," << y;
                owner = now;
            }
        }
    }

    int m_width, m_height;
    std::vector<int> m_owner;
};

TEST(ShelfAllocatorTest, CellsComeAndGoWithoutOverlapsAndAllRoomComesBack) {
    constexpr int kSide = 256;
    ShelfAllocator cells(kSide, kSide);
    Occupancy occupancy(kSide, kSide);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> width(4, 120), height(10, 40);
    struct Held {
        Cell cell;
        int id;
    };
    std::vector<Held> held;
    int next = 0;
    for (int round = 0; round < 2000; ++round) {
        // Adding about two times in three fills the area, so refusals occur too. Testing for empty
        // first also keeps the remainder by held.size() below from dividing by zero.
        bool adding = held.empty() || random() % 3 != 0;
        if (adding) {
            Cell cell;
            if (!cells.allocate(width(random), height(random), cell)) continue;
            ASSERT_NO_FATAL_FAILURE(occupancy.take(cell, next));
            held.push_back({cell, next++});
        } else {
            size_t at = random() % held.size();
            ASSERT_NO_FATAL_FAILURE(occupancy.give(held[at].cell, held[at].id));
            cells.free(held[at].cell);
            held.erase(held.begin() + static_cast<long>(at));
        }
        ASSERT_EQ(cells.getCellCount(), static_cast<int>(held.size()));
    }
    EXPECT_GT(next, 500) << "the area kept taking cells";
    for (const Held& h : held) cells.free(h.cell);
    EXPECT_TRUE(cells.isEmpty());
    Cell whole;
    // A cell as large as the area fits only if the emptied shelves become one again.
    EXPECT_TRUE(cells.allocate(kSide, kSide, whole)) << "every shelf gave its room back";
}

TEST(ShelfAllocatorTest, AFullAreaOrAnOversizedCellIsRefused) {
    ShelfAllocator cells(100, 60);
    Cell cell;
    for (const auto& [w, h] : {std::pair{101, 10}, {10, 61}, {0, 10}, {10, -1}}) {
        EXPECT_FALSE(cells.allocate(w, h, cell)) << w << " x " << h;
    }
    // Three shelves of 20, each holding two cells of 50.
    std::vector<Cell> taken;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(cells.allocate(50, 20, cell)) << i;
        taken.push_back(cell);
    }
    EXPECT_FALSE(cells.allocate(1, 1, cell)) << "full";
    cells.free(taken[2]);
    // The freed cell left the only gap, so the new one must land in the same place.
    ASSERT_TRUE(cells.allocate(50, 20, cell)) << "freed room is found again";
    EXPECT_EQ(cell.x, taken[2].x);
    EXPECT_EQ(cell.y, taken[2].y);
}

TEST(ShelfAllocatorTest, AnEmptiedShelfTakesOtherHeightsAndKeepsItsRestAsAShelf) {
    ShelfAllocator cells(100, 100);
    Cell tall, top, low, rest;
    ASSERT_TRUE(cells.allocate(100, 60, tall));
    ASSERT_TRUE(cells.allocate(100, 40, top));
    cells.free(tall);
    // Both fit only where the tall cell was, one above the other.
    ASSERT_TRUE(cells.allocate(100, 20, low));
    // 20 + 40 = 60, so this fits only if the rows left above the low cell stay usable.
    ASSERT_TRUE(cells.allocate(100, 40, rest));
    EXPECT_EQ(low.y, 0);
    EXPECT_EQ(rest.y, 20);
    EXPECT_FALSE(cells.allocate(1, 1, tall));
}

TEST(ShelfAllocatorTest, ASmallCellPrefersANewShelfToWastingATallOne) {
    ShelfAllocator cells(100, 100);
    Cell tall, small, filler;
    ASSERT_TRUE(cells.allocate(10, 40, tall));
    // The tall shelf has 90 columns free, but a cell 10 high would waste 30 of its 40 rows.
    ASSERT_TRUE(cells.allocate(10, 10, small));
    EXPECT_EQ(small.y, 40) << "a shelf of its own";
    // The fillers close the rest of the new shelf, 10 + 90 = 100, and then rows 50 to 100, which
    // leaves room only beside the tall cell.
    ASSERT_TRUE(cells.allocate(90, 10, filler));
    ASSERT_TRUE(cells.allocate(100, 50, filler));
    // With no room for a new shelf, the tall shelf takes it after all.
    ASSERT_TRUE(cells.allocate(10, 10, small));
    EXPECT_EQ(small.y, 0);
}

}  // namespace
