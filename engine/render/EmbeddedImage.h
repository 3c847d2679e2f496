#pragma once

#include <string>

namespace eng {

class Image;

// A picture carried inside a text document: base64 of gzip- or zlib-compressed (or
// plain) PNG or JPEG bytes. Autoreleased; null with one log line naming the document.
Image* decodeEmbeddedImage(const std::string& base64, const std::string& nameForLog);

}  // namespace eng
