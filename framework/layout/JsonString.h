#pragma once

// String reading of the JSON tree reader: escapes, \u code points and surrogate pairs to UTF-8.

#include <cstddef>

namespace zv {

// Bytes that the string starting after its opening quote decodes to at most (an escape counts as one
// byte, and no escape decodes to more bytes than it occupies).
size_t measureJsonString(const char* body);

// Decodes the string starting after its opening quote into out (room for measureJsonString bytes) and
// NUL-terminates it. Returns the byte after the closing quote, or the end of the text for a string that
// the end cuts off; *outEnd receives the position of the written NUL.
const char* decodeJsonString(const char* body, char* out, char** outEnd);

}  // namespace zv
