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

    // Pointer-aligned storage, not zeroed; null when the allocation hook fails. Inline: a parse takes
    // one per node.
    void* allocate(size_t size) {
        if (static_cast<size_t>(end_ - cursor_) < size && !grow(size)) return nullptr;
        char* start = cursor_;
        cursor_ += alignUp(size);
        return start;
    }
    // Room for a string: at least capacity bytes, up to *limit. commitString(end) keeps the bytes before
    // end and gives the rest back. Nothing else may be allocated in between.
    char* reserveString(size_t capacity, char** limit) {
        if (static_cast<size_t>(end_ - cursor_) < capacity && !grow(capacity)) return nullptr;
        *limit = end_;
        return cursor_;
    }
    void commitString(const char* end) { cursor_ += alignUp(static_cast<size_t>(end - cursor_)); }

    // Hands the blocks over; the arena then owns nothing.
    JsonBlock* takeBlocks();
    static void releaseBlocks(JsonBlock* head);

private:
    static constexpr size_t kAlignment = alignof(void*);

    // The cursor and every block end stay aligned, so rounding sizes up keeps them so.
    static size_t alignUp(size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }
    bool grow(size_t minimum);

    JsonBlock* head_ = nullptr;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    size_t nextBlockSize_;
};

}  // namespace zv
