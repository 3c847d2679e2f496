/*
 * Parses by passing a byte pointer down through the value, string, number and container methods;
 * each returns the first byte after what it consumed, or null to stop the whole parse. Nodes and
 * decoded strings come from the shared arena, which keeps them until its owner lets go. A syntax
 * error goes through fail, which records the position, while an allocation failure returns a bare
 * null and leaves error_ empty.
 */
#include "framework/layout/JsonParser.h"

#include <new>

#include "framework/layout/Json.h"
#include "framework/layout/JsonArena.h"
#include "framework/layout/JsonNumber.h"
#include "framework/layout/JsonString.h"

namespace zv {

namespace {

// Bytes 1 to 32 are white space; bytes of 128 and above are not.
const char* skipWhiteSpace(const char* p) {
    while (static_cast<unsigned char>(*p) - 1u < 32u) ++p;
    return p;
}

bool startsWith(const char* p, const char* literal) {
    // A text ending early mismatches at its NUL, so nothing beyond it is read.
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
    if (root == nullptr || parseValue(root, skipWhiteSpace(text), 0) == nullptr) return nullptr;
    return root;
}

const char* JsonParser::parseValue(Json* item, const char* p, int depth) {
    switch (*p) {
        case '"':
            return parseString(item, p);
        case '[':
            return parseContainer(item, p, depth, ']');
        case '{':
            return parseContainer(item, p, depth, '}');
        case 'n':
            if (!startsWith(p, "null")) break;
            item->kind = Json_NULL;
            // Only the prefix is checked; in [nullx] the container then fails at the x, where it
            // expects a comma or bracket.
            return p + 4;
        case 'f':
            if (!startsWith(p, "false")) break;
            item->kind = Json_False;
            return p + 5;
        case 't':
            if (!startsWith(p, "true")) break;
            item->kind = Json_True;
            item->intValue = 1;
            return p + 4;
        default:
            if (*p == '-' || (*p >= '0' && *p <= '9')) return parseNumber(item, p);
            break;
    }
    return fail(p);
}

const char* JsonParser::parseString(Json* item, const char* p) {
    // parseKey arrives here with any byte, so this check rejects {1:2} and the trailing comma in
    // {"a":1,}.
    if (*p != '"') return fail(p);
    ++p;
    // Decode straight into the arena; only a string longer than the room left is measured first.
    char* limit = nullptr;
    char* out = arena_.reserveString(kStringRoom, &limit);
    if (out == nullptr) return nullptr;
    char* end = nullptr;
    const char* next = decodeJsonString(p, out, limit, &end);
    if (next == nullptr) {
        // Nothing was committed by the first attempt, so its bytes are simply reused or left
        // behind.
        out = arena_.reserveString(jsonStringRoom(p), &limit);
        if (out == nullptr) return nullptr;
        next = decodeJsonString(p, out, limit, &end);
    }
    // The + 1 keeps the terminator along with the text.
    arena_.commitString(end + 1);
    item->kind = Json_String;
    item->stringValue = out;
    return next;
}

const char* JsonParser::parseNumber(Json* item, const char* p) {
    float value = 0.0f;
    p = readJsonNumber(p, &value);
    item->kind = Json_Number;
    item->floatValue = value;
    item->intValue = truncateJsonNumber(value);
    return p;
}

const char* JsonParser::parseContainer(Json* item, const char* p, int depth, char close) {
    // The root is at depth 0, so 512 nested containers pass and the 513th fails.
    if (depth >= kMaxDepth) return fail(p);
    item->kind = close == ']' ? Json_Array : Json_Object;
    p = skipWhiteSpace(p + 1);
    // Empty containers end here and keep a null firstChild.
    if (*p == close) return p + 1;
    for (Json* child = nullptr;;) {
        child = appendChild(item, child);
        if (child == nullptr) return nullptr;
        p = skipWhiteSpace(p);
        // The key must be read first, because parseString fills the child's kind and stringValue,
        // which parseValue then sets for the value.
        if (item->kind == Json_Object) p = parseKey(child, p);
        if (p != nullptr) p = parseValue(child, p, depth + 1);
        if (p == nullptr) return nullptr;
        p = skipWhiteSpace(p);
        if (*p == close) return p + 1;
        if (*p != ',') return fail(p);
        ++p;
    }
}

const char* JsonParser::parseKey(Json* member, const char* p) {
    p = parseString(member, p);
    if (p == nullptr) return nullptr;
    // The decoded text moves to key, and stringValue is cleared so that a number member, say, does
    // not keep its own name as its text.
    member->key = member->stringValue;
    member->stringValue = nullptr;
    p = skipWhiteSpace(p);
    if (*p != ':') return fail(p);
    return skipWhiteSpace(p + 1);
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
    // Arena memory is not zeroed; the braces give null links and zero values, which the parse
    // methods rely on for fields they do not set.
    return memory == nullptr ? nullptr : new (memory) Json{};
}

const char* JsonParser::fail(const char* p) {
    error_ = p;
    return nullptr;
}

}  // namespace zv
