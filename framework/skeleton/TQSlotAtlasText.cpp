/*
 * Writes the atlas text for a page with a single region, so that a lone picture can be read like
 * any other atlas. Input that would break the line syntax or overflow the fixed buffer is logged
 * and answered with an empty string, which callers must check for.
 */
#include "framework/skeleton/TQSlotAtlasText.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace {

constexpr const char* kTag = "TQSlotAtlasText";
constexpr size_t kBufferSize = 512;  // the text, its terminator included

// Tells whether the text can stand on one line: "a.png" passes, "a:b" does not. Empty text passes,
// so the page name is tested for that separately.
bool fitsOnAtlasLine(const std::string& text) {
    return text.find_first_of("\r\n:") == std::string::npos;
}

}  // namespace

namespace tqslot {

std::string oneRegionAtlasText(const std::string& pageName, const std::string& format, float width,
                               float height) {
    return regionAtlasText(pageName, format, 0, 0, width, height);
}

std::string regionAtlasText(const std::string& pageName, const std::string& format, int x, int y, float width,
                            float height) {
    if (pageName.empty() || !fitsOnAtlasLine(pageName) || !fitsOnAtlasLine(format)) {
        ENG_LOGE(kTag, "page name or format cannot stand in an atlas (%s, %s)", pageName.c_str(),
                 format.c_str());
        return "";
    }
    char buffer[kBufferSize];
    int length =
        std::snprintf(buffer, sizeof buffer,
                      "\n%s\nformat: %s\nfilter: Nearest,Nearest\nrepeat: none\ntqattachment\n"
                      "  rotate: false\n  xy: %d, %d\n  size: %f, %f\n  orig: %f, %f\n  offset: 0, 0\n"
                      "  index: -1\n",
                      pageName.c_str(), format.c_str(), x, y, static_cast<double>(width),
                      static_cast<double>(height), static_cast<double>(width), static_cast<double>(height));
    // snprintf answers the full length wanted, without the terminator: 511 just fits, while 512
    // means the text was cut.
    if (length < 0 || static_cast<size_t>(length) >= kBufferSize) {
        ENG_LOGE(kTag, "page name too long for a slot atlas (%s)", pageName.c_str());
        return "";
    }
    return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace tqslot
