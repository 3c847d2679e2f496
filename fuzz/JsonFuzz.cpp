// Fuzz target of the JSON reader: any text either parses into a consistent tree or fails with an error
// position inside the text; the sanitizers watch every byte read.

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/layout/Json.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// textSize bounds every decoded string: no escape decodes to more bytes than it occupies.
void walk(const zv::Json* node, size_t textSize) {
    check(node->kind >= zv::Json_False && node->kind <= zv::Json_Object);
    check((node->stringValue != nullptr) == (node->kind == zv::Json_String));
    if (node->stringValue != nullptr) check(std::strlen(node->stringValue) <= textSize);
    check(node->kind == zv::Json_Array || node->kind == zv::Json_Object || node->firstChild == nullptr);
    int index = 0;
    const zv::Json* previous = nullptr;
    for (const zv::Json* child = node->firstChild; child != nullptr; child = child->next, ++index) {
        check(child->previous == previous);
        check(zv::Json_getItemAt(node, index) == child);
        check((child->key != nullptr) == (node->kind == zv::Json_Object));
        if (child->key != nullptr) {
            const zv::Json* found = zv::Json_getItem(node, child->key);
            check(found != nullptr && std::strlen(found->key) == std::strlen(child->key));
            check(std::strlen(child->key) <= textSize);
            zv::Json_getString(node, child->key, nullptr);
            zv::Json_getInt(node, child->key, 0);
            zv::Json_getBool(node, child->key, false);
        }
        walk(child, textSize);
        previous = child;
    }
    check(zv::Json_getSize(node) == index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    zv::Json* root = zv::Json_create(text.c_str());
    const char* error = zv::Json_getError();
    if (root == nullptr) {
        check(error != nullptr && error >= text.c_str() && error <= text.c_str() + std::strlen(text.c_str()));
    } else {
        check(error == nullptr && root->key == nullptr && root->next == nullptr);
        walk(root, size);
    }
    zv::Json_dispose(root);
    return 0;
}
