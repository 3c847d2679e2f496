#pragma once

// String reading of the JSON tree reader: escapes, \u code points and surrogate pairs to UTF-8.

#include <cstddef>

namespace zv {

// Room that decodeJsonString needs at most for the string starting after its opening quote: an escape
// counts as one byte (none decodes to more bytes than it occupies), plus the NUL and the slack that an
// escape needs before it is decoded.
size_t jsonStringRoom(const char* body);

// Decodes the string starting after its opening quote into [out, limit) and NUL-terminates it. Returns
// the byte after the closing quote, or the end of the text for a string that the end cuts off; *outEnd
// receives the position of the written NUL. Returns null when the room runs out first, which
// jsonStringRoom bytes never do.
const char* decodeJsonString(const char* body, char* out, const char* limit, char** outEnd);

}  // namespace zv
