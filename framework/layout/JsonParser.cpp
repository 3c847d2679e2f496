#include "framework/layout/JsonParser.h"

#include <new>

#include "framework/layout/Json.h"
#include "framework/layout/JsonArena.h"
#include "framework/layout/JsonNumber.h"
#include "framework/layout/JsonString.h"

namespace zv {

namespace {

// Bytes 1 to 32 are white space; bytes of 128 and above are not.
const char* skip(const char* p) {
    while (static_cast<unsigned char>(*p) - 1u < 32u) ++p;
    return p;
}

bool startsWith(const char* p, const char* literal) {
    while (*literal != '\0' && *p == *literal) {
        ++p;
        ++literal;
    }
    return *literal == '\0';
}

}  // namespace

Json* JsonParser::parse(const char* text) {
    error_ = nullptr;
    Json* root = newNode();
    if (root == nullptr || parseValue(root, skip(text), 0) == nullptr) return nullptr;
    return root;
}

const char* JsonParser::parseValue(Json* item, const char* p, int depth) {
    if (startsWith(p, "null")) {
        item->kind = Json_NULL;
        return p + 4;
    }
    if (startsWith(p, "false")) {
        item->kind = Json_False;
        return p + 5;
    }
    if (startsWith(p, "true")) {
        item->kind = Json_True;
        item->intValue = 1;
        return p + 4;
    }
    switch (*p) {
        case '"':
            return parseString(item, p);
        case '[':
            return parseArray(item, p, depth);
        case '{':
            return parseObject(item, p, depth);
        default:
            break;
    }
    if (*p == '-' || (*p >= '0' && *p <= '9')) return parseNumber(item, p);
    return fail(p);
}

const char* JsonParser::parseString(Json* item, const char* p) {
    if (*p != '"') return fail(p);
    ++p;
    char* out = arena_.reserveString(measureJsonString(p) + 1);
    if (out == nullptr) return nullptr;
    char* end = nullptr;
    p = decodeJsonString(p, out, &end);
    arena_.commitString(end + 1);
    item->kind = Json_String;
    item->stringValue = out;
    return p;
}

const char* JsonParser::parseNumber(Json* item, const char* p) {
    float value = 0.0f;
    p = readJsonNumber(p, &value);
    item->kind = Json_Number;
    item->floatValue = value;
    item->intValue = truncateJsonNumber(value);
    return p;
}

const char* JsonParser::parseArray(Json* item, const char* p, int depth) {
    if (depth >= kMaxDepth) return fail(p);
    item->kind = Json_Array;
    p = skip(p + 1);
    if (*p == ']') return p + 1;
    for (Json* child = nullptr;;) {
        child = appendChild(item, child);
        if (child == nullptr) return nullptr;
        p = parseValue(child, skip(p), depth + 1);
        if (p == nullptr) return nullptr;
        p = skip(p);
        if (*p == ']') return p + 1;
        if (*p != ',') return fail(p);
        ++p;
    }
}

const char* JsonParser::parseObject(Json* item, const char* p, int depth) {
    if (depth >= kMaxDepth) return fail(p);
    item->kind = Json_Object;
    p = skip(p + 1);
    if (*p == '}') return p + 1;
    for (Json* child = nullptr;;) {
        child = appendChild(item, child);
        if (child == nullptr) return nullptr;
        p = parseString(child, skip(p));
        if (p == nullptr) return nullptr;
        child->key = child->stringValue;
        child->stringValue = nullptr;
        p = skip(p);
        if (*p != ':') return fail(p);
        p = parseValue(child, skip(p + 1), depth + 1);
        if (p == nullptr) return nullptr;
        p = skip(p);
        if (*p == '}') return p + 1;
        if (*p != ',') return fail(p);
        ++p;
    }
}

Json* JsonParser::appendChild(Json* parent, Json* previous) {
    Json* child = newNode();
    if (child == nullptr) return nullptr;
    if (previous == nullptr) {
        parent->firstChild = child;
    } else {
        previous->next = child;
        child->previous = previous;
    }
    return child;
}

Json* JsonParser::newNode() {
    void* memory = arena_.allocate(sizeof(Json));
    return memory == nullptr ? nullptr : new (memory) Json{};
}

const char* JsonParser::fail(const char* p) {
    error_ = p;
    return nullptr;
}

}  // namespace zv
