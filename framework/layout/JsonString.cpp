#include "framework/layout/JsonString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zv {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Up to four hex digits; fewer when a non-digit comes first.
const char* readHex4(const char* p, uint32_t* value) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        int digit = hexValue(*p);
        if (digit < 0) break;
        v = v * 16 + static_cast<uint32_t>(digit);
        ++p;
    }
    *value = v;
    return p;
}

char* writeUtf8(uint32_t codePoint, char* out) {
    auto byte = [](uint32_t b) { return static_cast<char>(static_cast<unsigned char>(b)); };
    if (codePoint < 0x80) {
        *out++ = byte(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = byte(0xC0 | (codePoint >> 6));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = byte(0xE0 | (codePoint >> 12));
        *out++ = byte(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = byte(0xF0 | (codePoint >> 18));
        *out++ = byte(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = byte(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    }
    return out;
}

bool isHighSurrogate(uint32_t v) {
    return v >= 0xD800 && v <= 0xDBFF;
}
bool isLowSurrogate(uint32_t v) {
    return v >= 0xDC00 && v <= 0xDFFF;
}

// p is just after "\u". A high surrogate pairs only with a low one directly after it; an unpaired half
// and U+0000 write nothing. A second escape that does not pair is left to be read on its own.
const char* decodeUnicodeEscape(const char* p, char** out) {
    uint32_t first = 0;
    p = readHex4(p, &first);
    if (first == 0 || isLowSurrogate(first)) return p;
    if (!isHighSurrogate(first)) {
        *out = writeUtf8(first, *out);
        return p;
    }
    if (p[0] != '\\' || p[1] != 'u') return p;
    uint32_t second = 0;
    const char* after = readHex4(p + 2, &second);
    if (!isLowSurrogate(second)) return p;
    *out = writeUtf8(0x10000 + (((first & 0x3FF) << 10) | (second & 0x3FF)), *out);
    return after;
}

// The NUL, the double quote and the backslash end a run of plain bytes.
constexpr auto kStopsPlainRun = [] {
    std::array<bool, 256> stops{};
    stops['\0'] = stops['"'] = stops['\\'] = true;
    return stops;
}();

// Bytes one escape writes at most: a surrogate pair.
constexpr size_t kLongestEscapeOutput = 4;

char simpleEscape(char c) {
    switch (c) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return c;
    }
}

}  // namespace

size_t jsonStringRoom(const char* body) {
    size_t count = 0;
    for (const char* p = body; *p != '\0' && *p != '"'; ++p, ++count) {
        // A backslash at the very end of the text escapes nothing; stay on the NUL.
        if (*p == '\\' && p[1] != '\0') ++p;
    }
    return count + 1 + kLongestEscapeOutput;
}

const char* decodeJsonString(const char* body, char* out, const char* limit, char** outEnd) {
    const char* p = body;
    for (;;) {
        // Plain bytes first: they are nearly all of a layout document's strings.
        const char* run = p;
        while (!kStopsPlainRun[static_cast<unsigned char>(*p)]) ++p;
        auto runLength = static_cast<size_t>(p - run);
        if (runLength >= static_cast<size_t>(limit - out)) return nullptr;
        std::memcpy(out, run, runLength);
        out += runLength;
        if (*p != '\\') break;
        ++p;
        if (*p == '\0') break;
        if (static_cast<size_t>(limit - out) <= kLongestEscapeOutput) return nullptr;
        if (*p == 'u') {
            p = decodeUnicodeEscape(p + 1, &out);
        } else {
            *out++ = simpleEscape(*p++);
        }
    }
    *out = '\0';
    *outEnd = out;
    return *p == '"' ? p + 1 : p;
}

}  // namespace zv
