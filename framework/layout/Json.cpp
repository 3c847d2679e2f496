/*
 * Turns a text into a tree of nodes and answers lookups on it. Json_create runs a parser over a
 * local arena and, on success, moves the arena's blocks to the root, which Json_dispose later
 * releases in one go. The typed reads all go through Json_getItem, which walks the sibling list,
 * so each lookup costs time in proportion to the members before the match.
 */
#include "framework/layout/Json.h"

#include <cstring>

#include "framework/layout/JsonArena.h"
#include "framework/layout/JsonNumber.h"
#include "framework/layout/JsonParser.h"

namespace zv {

namespace {

// Per thread, because the preloader parses on its worker while the main thread loads layouts.
thread_local const char* lastError = nullptr;

char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool keysMatch(const char* memberKey, const char* key) {
    // Two null keys match each other; a null and a real key do not.
    if (memberKey == nullptr || key == nullptr) return memberKey == key;
    for (;; ++memberKey, ++key) {
        char a = foldCase(*memberKey);
        if (a != foldCase(*key)) return false;
        // Both strings end here, since the folded bytes were equal; a mere prefix such as "pan"
        // against "panel" has already failed on NUL against 'e'.
        if (a == '\0') return true;
    }
}

}  // namespace

Json* Json_create(const char* text) {
    lastError = nullptr;
    if (text == nullptr) return nullptr;
    JsonArena arena(std::strlen(text));
    JsonParser parser(arena);
    Json* root = parser.parse(text);
    if (root == nullptr) {
        // Points into the caller's text, so it is usable only while that text lives. The arena's
        // destructor frees the partial tree.
        lastError = parser.error();
        return nullptr;
    }
    // Without this handover the arena's destructor would free the tree on return.
    root->_blocks = arena.takeBlocks();
    return root;
}

void Json_dispose(Json* node) {
    if (node != nullptr) JsonArena::releaseBlocks(node->_blocks);
}

const char* Json_getError() {
    return lastError;
}

const Json* Json_getItem(const Json* object, const char* key) {
    for (const Json* child = object != nullptr ? object->firstChild : nullptr; child; child = child->next) {
        // With duplicate keys the first in document order wins.
        if (keysMatch(child->key, key)) return child;
    }
    return nullptr;
}

Json* Json_getItem(Json* object, const char* key) {
    return const_cast<Json*>(Json_getItem(static_cast<const Json*>(object), key));
}

const Json* Json_getItemAt(const Json* container, int index) {
    const Json* child = container != nullptr ? container->firstChild : nullptr;
    for (; child != nullptr && index > 0; --index) child = child->next;
    return child;
}

Json* Json_getItemAt(Json* container, int index) {
    return const_cast<Json*>(Json_getItemAt(static_cast<const Json*>(container), index));
}

int Json_getSize(const Json* container) {
    int size = 0;
    for (const Json* child = container != nullptr ? container->firstChild : nullptr; child;
         child = child->next) {
        ++size;
    }
    return size;
}

const char* Json_getString(const Json* object, const char* key, const char* defaultValue) {
    const Json* member = Json_getItem(object, key);
    return member != nullptr ? member->stringValue : defaultValue;
}

float Json_getFloat(const Json* object, const char* key, float defaultValue) {
    const Json* member = Json_getItem(object, key);
    return member != nullptr ? member->floatValue : defaultValue;
}

int Json_getInt(const Json* object, const char* key, int defaultValue) {
    const Json* member = Json_getItem(object, key);
    // Truncates toward zero, so 2.9 reads 2 and -2.9 reads -2.
    return member != nullptr ? truncateJsonNumber(member->floatValue) : defaultValue;
}

bool Json_getBool(const Json* object, const char* key, bool defaultValue) {
    const Json* member = Json_getItem(object, key);
    return member != nullptr ? member->kind == Json_True : defaultValue;
}

}  // namespace zv
