#pragma once

// Recursive descent over the bytes of a JSON text into nodes taken from an arena.

#include <cstddef>

namespace zv {

struct Json;
class JsonArena;

class JsonParser {
public:
    // Containers nested deeper than this fail like a syntax error, so hostile text cannot exhaust the
    // stack. No layout document comes near it.
    static constexpr int kMaxDepth = 512;

    // Room a string gets before it is measured: more than nearly every string of a layout document.
    static constexpr size_t kStringRoom = 256;

    explicit JsonParser(JsonArena& arena) : arena_(arena) {}

    // The root of the first value of text, or null: then error() is the byte where a syntax error
    // stopped, or null when an allocation failed.
    Json* parse(const char* text);
    const char* error() const { return error_; }

private:
    const char* parseValue(Json* item, const char* p, int depth);
    const char* parseString(Json* item, const char* p);
    const char* parseNumber(Json* item, const char* p);
    // An array or an object, by its closing bracket.
    const char* parseContainer(Json* item, const char* p, int depth, char close);
    // A member's key and its colon; returns the start of the value.
    const char* parseKey(Json* member, const char* p);
    // Appends a fresh node after previous (or as the first child of parent).
    Json* appendChild(Json* parent, Json* previous);
    Json* newNode();
    const char* fail(const char* p);

    JsonArena& arena_;
    const char* error_ = nullptr;
};

}  // namespace zv
