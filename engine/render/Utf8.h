#pragma once

#include <string>

namespace eng {

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace eng
