#include "framework/layout/JsonArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/layout/Json.h"

namespace {

using namespace zv;

struct Range {
    char* begin;
    char* end;
};

// Records every block the arena takes through the allocation hook.
std::vector<Range> blocks;

void* recordingMalloc(size_t size) {
    char* block = static_cast<char*>(std::malloc(size));
    blocks.push_back({block, block + size});
    return block;
}

bool insideABlock(const char* begin, size_t size) {
    for (const Range& block : blocks) {
        if (begin >= block.begin && begin + size <= block.end) return true;
    }
    return false;
}

// Strings of every length leave the cursor at every offset near a block end, and odd size hints make
// block ends unaligned; nodes allocated after them must still land inside a block and be aligned.
TEST(JsonArena, AllocationsStayInsideTheirBlocks) {
    _setMalloc(recordingMalloc);
    for (size_t sizeHint : {0, 1365, 1366, 1367, 1501}) {
        blocks.clear();
        JsonArena arena(sizeHint);
        for (size_t length = 0; length < 300; ++length) {
            char* limit = nullptr;
            char* text = arena.reserveString(length + 1, &limit);
            ASSERT_NE(text, nullptr);
            ASSERT_GE(limit - text, static_cast<ptrdiff_t>(length + 1));
            ASSERT_TRUE(insideABlock(text, static_cast<size_t>(limit - text))) << sizeHint << " " << length;
            arena.commitString(text + length + 1);
            void* node = arena.allocate(sizeof(Json));
            ASSERT_NE(node, nullptr);
            ASSERT_TRUE(insideABlock(static_cast<char*>(node), sizeof(Json))) << sizeHint << " " << length;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(node) % alignof(Json), 0u) << length;
        }
        EXPECT_GT(blocks.size(), 3u);
    }
    _setMalloc(nullptr);
}

}  // namespace
