#pragma once

// Bump allocator behind one parsed tree: a chain of blocks taken from the allocation hook, released
// together when the tree's root is disposed.

#include <cstddef>

namespace zv {

struct JsonBlock {
    JsonBlock* next;  // the block allocated before this one
};

class JsonArena {
public:
    // sizeHint: the length of the text to parse, which predicts the size of its tree.
    explicit JsonArena(size_t sizeHint);
    ~JsonArena();
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // Pointer-aligned storage, not zeroed; null when the allocation hook fails.
    void* allocate(size_t size);
    // Room for a string of up to capacity bytes; commitString(end) keeps the bytes before end and gives
    // the rest back. Nothing else may be allocated in between.
    char* reserveString(size_t capacity);
    void commitString(const char* end) { cursor_ = const_cast<char*>(end); }

    // Hands the blocks over; the arena then owns nothing.
    JsonBlock* takeBlocks();
    static void releaseBlocks(JsonBlock* head);

private:
    bool grow(size_t minimum);

    JsonBlock* head_ = nullptr;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    size_t nextBlockSize_;
};

}  // namespace zv
