#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace eng {

class Image;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// What a TrueType label draws.
struct TextDefinition {
    std::string text;      // UTF-8; '\n' breaks lines
    std::string fontName;  // a font file (.ttf, .otf, .ttc) through the search paths, or a family name
    float fontSize = 12.f;  // pixels
    Size dimensions;        // 0 x 0: as large as the text; a width wraps lines at spaces
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
};

// Renders text with FreeType into white, premultiplied pixels whose alpha is the glyph
// coverage; the label tints them with its vertex colour. Family names go through
// fontconfig, so "Arial" finds an installed metric-compatible font. Main thread only.
class TextRasterizer {
public:
    // Autoreleased; null (one log line naming the font) when the font cannot be used, or the font size
    // (over 512 pixels), the text box or the text's own size (over the largest picture side) is too big.
    static Image* render(const TextDefinition& definition);
    // The font file a name resolves to; "" when there is none.
    static std::string resolveFont(const std::string& fontName);
    // Closes the fonts and FreeType (at exit, or in tests).
    static void purgeFonts();
};

}  // namespace eng
