/*
 * Keeps the allocation and release hooks in two plain pointers without locking, so they must be
 * set before loading threads run.
 */
#include <cstdlib>

#include "framework/layout/Json.h"

namespace zv {

namespace {

JsonMallocFunction mallocFunction = std::malloc;
JsonFreeFunction freeFunction = std::free;

}  // namespace

void _setMalloc(JsonMallocFunction function) {
    mallocFunction = function != nullptr ? function : std::malloc;
}

void _setFree(JsonFreeFunction function) {
    freeFunction = function != nullptr ? function : std::free;
}

void* _malloc(size_t size) {
    return mallocFunction(size);
}

void _free(void* pointer) {
    // A replacement release function never receives null.
    if (pointer != nullptr) freeFunction(pointer);
}

}  // namespace zv
