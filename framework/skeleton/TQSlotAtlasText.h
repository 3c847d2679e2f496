#pragma once

#include <string>

namespace tqslot {

// The atlas text of one page that is entirely one region, "tqattachment", of `width` x `height`
// (a picture's content size): twelve lines, each ended by a line feed. Empty, with one log line,
// when the text would pass 511 bytes or the page name cannot stand on an atlas line (a line
// break or a ':' would be read as atlas syntax).
std::string oneRegionAtlasText(const std::string& pageName, const std::string& format, float width,
                               float height);
// The same with the region at (x, y) (pixels from the page's top left), for a picture that lies
// in a sprite sheet: the page is the whole sheet.
std::string regionAtlasText(const std::string& pageName, const std::string& format, int x, int y, float width,
                            float height);

}  // namespace tqslot
