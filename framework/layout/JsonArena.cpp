/*
 * Grows and releases the block chain from which a parse takes its nodes and strings. The
 * destructor frees whatever takeBlocks has not handed over, so an abandoned parse cleans up after
 * itself.
 */
#include "framework/layout/JsonArena.h"

#include <algorithm>

#include "framework/layout/Json.h"

namespace zv {

namespace {

constexpr size_t kMinimumBlockSize = 4096;
// Bytes of tree per byte of text in layout documents, rounded up so that one block usually suffices.
constexpr size_t kTreeBytesPerTextByte = 3;

}  // namespace

// A hint of 1000 gives the 4096 minimum, a hint of 2000 gives 6000.
JsonArena::JsonArena(size_t sizeHint)
    : nextBlockSize_(sizeHint < kMinimumBlockSize / kTreeBytesPerTextByte
                         ? kMinimumBlockSize
                         : sizeHint * kTreeBytesPerTextByte) {}

JsonArena::~JsonArena() {
    releaseBlocks(head_);
}

JsonBlock* JsonArena::takeBlocks() {
    JsonBlock* head = head_;
    head_ = nullptr;
    cursor_ = end_ = nullptr;
    return head;
}

void JsonArena::releaseBlocks(JsonBlock* head) {
    while (head != nullptr) {
        // Read before the release, as the link lives inside the block being freed.
        JsonBlock* next = head->next;
        _free(head);
        head = next;
    }
}

bool JsonArena::grow(size_t minimum) {
    // A request larger than the planned size gets a block that fits it plus the header.
    size_t size = alignUp(std::max(nextBlockSize_, sizeof(JsonBlock) + minimum));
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
