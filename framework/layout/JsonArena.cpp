#include "framework/layout/JsonArena.h"

#include <cstdint>

#include "framework/layout/Json.h"

namespace zv {

namespace {

constexpr size_t kAlignment = alignof(void*);
constexpr size_t kMinimumBlockSize = 4096;
// Bytes of tree per byte of text in layout documents, rounded up so that one block usually suffices.
constexpr size_t kTreeBytesPerTextByte = 3;

char* alignUp(char* pointer) {
    auto address = reinterpret_cast<uintptr_t>(pointer);
    return reinterpret_cast<char*>((address + kAlignment - 1) & ~(kAlignment - 1));
}

}  // namespace

JsonArena::JsonArena(size_t sizeHint)
    : nextBlockSize_(sizeHint < kMinimumBlockSize / kTreeBytesPerTextByte
                         ? kMinimumBlockSize
                         : sizeHint * kTreeBytesPerTextByte) {}

JsonArena::~JsonArena() {
    releaseBlocks(head_);
}

void* JsonArena::allocate(size_t size) {
    char* start = alignUp(cursor_);
    // Aligning a cursor near the end can step past it.
    if (start == nullptr || start > end_ || static_cast<size_t>(end_ - start) < size) {
        if (!grow(size)) return nullptr;
        start = alignUp(cursor_);
    }
    cursor_ = start + size;
    return start;
}

char* JsonArena::reserveString(size_t capacity) {
    if (cursor_ == nullptr || static_cast<size_t>(end_ - cursor_) < capacity) {
        if (!grow(capacity)) return nullptr;
    }
    return cursor_;
}

JsonBlock* JsonArena::takeBlocks() {
    JsonBlock* head = head_;
    head_ = nullptr;
    cursor_ = end_ = nullptr;
    return head;
}

void JsonArena::releaseBlocks(JsonBlock* head) {
    while (head != nullptr) {
        JsonBlock* next = head->next;
        _free(head);
        head = next;
    }
}

bool JsonArena::grow(size_t minimum) {
    size_t size = nextBlockSize_;
    size_t needed = sizeof(JsonBlock) + kAlignment + minimum;
    if (size < needed) size = needed;
    auto* block = static_cast<JsonBlock*>(_malloc(size));
    if (block == nullptr) return false;
    block->next = head_;
    head_ = block;
    cursor_ = reinterpret_cast<char*>(block + 1);
    end_ = reinterpret_cast<char*>(block) + size;
    nextBlockSize_ = size * 2;
    return true;
}

}  // namespace zv
