/*
 * Turns a text definition into an image of white text whose coverage is stored in all four
 * channels. A font name is resolved to a file, the file to an open FreeType face, and a Typesetter
 * made for that one call wraps, measures and draws the lines into a coverage buffer. Resolved
 * names and faces are kept in one store for the process until purgeFonts() closes it, after which
 * the next render opens them again. Faces are shared between sizes, so the pixel size must be set
 * on each render before anything is measured.
 */
#include "engine/render/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Utf8.h"

namespace eng {

namespace {

constexpr const char* kTag = "TextRasterizer";
// Font sizes and text boxes come from layout documents: past these a label would ask for glyphs and a
// bitmap in proportion to the number read, so they are refused before FreeType sees them.
constexpr float kMaxFontSize = 512.f;

// The comparisons are negated so that NaN is refused too, as it fails every ordered comparison.
// Zero and negative values pass: render() raises the font size to at least 1 and takes such a box
// side as not set.
bool acceptsSizes(const TextDefinition& definition) {
    if (!(definition.fontSize <= kMaxFontSize)) {
        ENG_LOGE(kTag, "font size %g refused, at most %g (%s)", definition.fontSize, kMaxFontSize,
                 definition.fontName.c_str());
        return false;
    }
    const auto side = static_cast<float>(Image::getMaxSide());
    if (!(definition.dimensions.width <= side) || !(definition.dimensions.height <= side)) {
        ENG_LOGE(kTag, "text box of %gx%g refused, at most %g a side (%s)", definition.dimensions.width,
                 definition.dimensions.height, side, definition.fontName.c_str());
        return false;
    }
    return true;
}

// Owns the FreeType library and the faces opened from it. Names that resolve to the same file
// share one face.
struct FontStore {
    FT_Library library = nullptr;
    std::unordered_map<std::string, FT_Face> faces;         // by file
    std::unordered_map<std::string, std::string> resolved;  // font name -> file
    std::unordered_set<std::string> reported;

    ~FontStore() { close(); }
    // Faces go before the library, because FT_Done_FreeType destroys the faces that belong to it
    // and their pointers would then dangle. The store can be used again afterwards; `reported` is
    // kept, so old failures are not logged a second time.
    void close() {
        for (auto& [path, face] : faces) FT_Done_Face(face);
        faces.clear();
        resolved.clear();
        if (library) FT_Done_FreeType(library);
        library = nullptr;
    }
    // The key is the name alone, so a second, different failure under the same name stays silent.
    // An empty name stands for a message about the whole system and is logged without brackets.
    void report(const std::string& name, const char* what) {
        if (!reported.insert(name).second) return;
        if (name.empty()) {
            ENG_LOGE(kTag, "%s", what);
        } else {
            ENG_LOGE(kTag, "%s (%s)", what, name.c_str());
        }
    }
};

FontStore& store() {
    static FontStore fonts;
    return fonts;
}

bool isFontFile(const std::string& name) {
    auto endsWith = [&](const char* suffix) {
        size_t n = std::char_traits<char>::length(suffix);
        // The size test must come first: for a name shorter than the suffix the subtraction would
        // wrap around and compare() would throw.
        return name.size() >= n && name.compare(name.size() - n, n, suffix) == 0;
    };
    return endsWith(".ttf") || endsWith(".otf") || endsWith(".ttc") || endsWith(".TTF") || endsWith(".OTF");
}

std::string fontconfigMatch(const std::string& family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return {};
    // Both substitutions have to run before FcFontMatch, which expects a pattern with the
    // configured rules and the defaults filled in.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        // The string belongs to `match`, so it is copied before the pattern is destroyed.
        file = reinterpret_cast<const char*>(path);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

// Fontconfig answers any font for a name it lacks; only a system without fonts answers none.
bool systemHasFonts() {
    // The set belongs to the fontconfig configuration and must not be destroyed here.
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    return fonts && fonts->nfont > 0;
}

// Returns a face owned by the store, valid until purgeFonts(); callers fetch it again for each
// render. Failures are not stored, so a later call tries again, though the log line appears only
// once.
FT_Face faceFor(const std::string& fontName) {
    FontStore& fonts = store();
    std::string file = TextRasterizer::resolveFont(fontName);
    if (file.empty()) {
        // Said once for the whole run, whichever names are asked for afterwards.
        if (!isFontFile(fontName) && !systemHasFonts()) {
            fonts.report("", "no font on this system: labels show no text");
        } else {
            fonts.report(fontName, "cannot find font");
        }
        return nullptr;
    }
    auto found = fonts.faces.find(file);
    if (found != fonts.faces.end()) return found->second;
    if (!fonts.library && FT_Init_FreeType(&fonts.library)) {
        // Left null so that the next call starts the library again and close() does not try to
        // shut down one that failed to start.
        fonts.library = nullptr;
        fonts.report(fontName, "cannot start FreeType");
        return nullptr;
    }
    FT_Face face = nullptr;
    // Index 0 opens the first face, also in a collection holding several.
    if (FT_New_Face(fonts.library, file.c_str(), 0, &face)) {
        fonts.report(file, "cannot open font");
        return nullptr;
    }
    fonts.faces[file] = face;
    return face;
}

// Measures and draws one face at one size, in 26.6 fixed point.
class Typesetter {
public:
    // The face's pixel size must already be set and must stay the same while this object lives,
    // since cached advances are not tied to a size.
    explicit Typesetter(FT_Face face) : m_face(face) {}

    long advance(char32_t previous, char32_t code) {
        FT_UInt index = FT_Get_Char_Index(m_face, code);
        // Loading a glyph is the cost of measuring, and wrapping measures a line again at each break.
        auto [known, added] = m_advances.try_emplace(index, 0);
        // A glyph that fails to load keeps the 0 it was inserted with: it takes no room and is not
        // tried again. draw() matches this by not moving the pen for a glyph it cannot load.
        if (added && !FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT)) known->second = m_face->glyph->advance.x;
        return known->second + kerning(previous, index);
    }

    // Adds up the same kerning and advances as the pen in draw(), so alignment computed from this
    // width agrees with what is drawn. The result is in 1/64 pixel: 640 means 10 pixels.
    long lineWidth(const std::u32string& line) {
        long width = 0;
        char32_t previous = 0;
        for (char32_t code : line) {
            width += advance(previous, code);
            previous = code;
        }
        return width;
    }

    // Greedy wrap at spaces; a word wider than the line is broken between letters.
    std::vector<std::u32string> wrap(const std::u32string& paragraph, long maxWidth) {
        // With advances of 10 and a maxWidth of 50, "ab cde" overflows at the e: "ab" is pushed,
        // "cd" starts the next line with width 20, and the e joins it. "abcdef" has no space and
        // splits into "abcde" and "f". A maxWidth of 0 turns wrapping off.
        std::vector<std::u32string> lines;
        std::u32string line;
        long width = 0;
        size_t lastSpace = std::u32string::npos;
        for (char32_t code : paragraph) {
            long step = advance(line.empty() ? 0 : line.back(), code);
            // A space may hang over the edge, so that the break falls on it when the next letter
            // arrives. The test for an empty line leaves at least one character on each line, even
            // one wider than maxWidth.
            if (maxWidth > 0 && width + step > maxWidth && !line.empty() && code != U' ') {
                // The space at the break is dropped, and what follows it moves down. That
                // remainder holds no space, so lastSpace is cleared below.
                if (lastSpace != std::u32string::npos) {
                    std::u32string rest = line.substr(lastSpace + 1);
                    line.resize(lastSpace);
                    lines.push_back(line);
                    line = rest;
                } else {
                    lines.push_back(line);
                    line.clear();
                }
                lastSpace = std::u32string::npos;
                width = lineWidth(line);
                // The character now follows a different one, or none at all, so its kerning has to
                // be worked out again.
                step = advance(line.empty() ? 0 : line.back(), code);
            }
            // Taken before the push, when the line's size is the index the space is about to get.
            if (code == U' ') lastSpace = line.size();
            line.push_back(code);
            width += step;
        }
        // Also reached with an empty paragraph, which yields one empty line, so blank lines in a
        // text keep their height.
        lines.push_back(line);
        return lines;
    }

    // Adds the line's coverage into `alpha` (width x height, rows from the top).
    void draw(const std::u32string& line, long penX, long baseline, std::vector<uint8_t>& alpha, int width,
              int height) {
        char32_t previous = 0;
        for (char32_t code : line) {
            FT_UInt index = FT_Get_Char_Index(m_face, code);
            // Kerning moves the pen before the glyph is placed, and the advance moves it
            // afterwards. The pen keeps its 1/64 fractions from glyph to glyph; only the drawing
            // position is cut to whole pixels.
            penX += kerning(previous, index);
            previous = code;
            if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER)) continue;
            const FT_GlyphSlot glyph = m_face->glyph;
            const FT_Bitmap& bitmap = glyph->bitmap;
            int left = static_cast<int>(penX >> 6) + glyph->bitmap_left;
            // bitmap_top counts upwards from the baseline while rows count downwards: a baseline
            // at row 20 and a bitmap_top of 12 put the glyph's first row at 8.
            int top = static_cast<int>(baseline >> 6) - glyph->bitmap_top;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                int y = top + static_cast<int>(row);
                if (y < 0 || y >= height) continue;
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    int x = left + static_cast<int>(column);
                    if (x < 0 || x >= width) continue;
                    // Rows are stepped by pitch, not width, because bitmap rows may be padded.
                    uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
                    uint8_t& out = alpha[static_cast<size_t>(y) * width + x];
                    // Where neighbouring glyphs overlap, the stronger coverage wins; a plain sum
                    // could pass 255 and wrap around.
                    out = std::max(out, coverage);
                }
            }
            penX += glyph->advance.x;
        }
    }

private:
    long kerning(char32_t previous, FT_UInt index) {
        // No kerning at the start of a line, which callers mark with a previous character of 0.
        if (!previous || !FT_HAS_KERNING(m_face)) return 0;
        FT_Vector delta{};
        FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, previous), index, FT_KERNING_DEFAULT, &delta);
        return delta.x;
    }

    FT_Face m_face;
    std::unordered_map<FT_UInt, long> m_advances;  // by glyph index
};

}  // namespace

std::string TextRasterizer::resolveFont(const std::string& fontName) {
    FontStore& fonts = store();
    auto known = fonts.resolved.find(fontName);
    if (known != fonts.resolved.end()) return known->second;
    std::string file = isFontFile(fontName) ? resource_files::fullPathFor(fontName) : fontconfigMatch(fontName);
    // Only successes are remembered, so a font that turns up later is found on the next request.
    if (!file.empty()) fonts.resolved[fontName] = file;
    return file;
}

void TextRasterizer::purgeFonts() { store().close(); }

Image* TextRasterizer::render(const TextDefinition& definition) {
    if (!acceptsSizes(definition)) return nullptr;
    FT_Face face = faceFor(definition.fontName);
    if (!face) return nullptr;
    // Rounds to whole pixels with a floor of 1: 12.5 becomes 13, and 0.2 becomes 1.
    auto pixelSize = static_cast<FT_UInt>(std::max(1.f, std::round(definition.fontSize)));
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize)) {
        ENG_LOGE(kTag, "font has no size %u (%s)", pixelSize, definition.fontName.c_str());
        return nullptr;
    }
    Typesetter typesetter(face);
    long maxWidth = definition.dimensions.width > 0 ? static_cast<long>(definition.dimensions.width * 64.f) : 0;
    std::vector<std::u32string> lines;
    std::u32string text = decodeUtf8(definition.text);
    size_t start = 0;
    // The test is <= so that an empty text, or one ending in a newline, still gives its last empty
    // line: "a\n" makes two lines.
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        for (auto& line : typesetter.wrap(text.substr(start, end - start), maxWidth)) lines.push_back(line);
        start = end + 1;
    }

    std::vector<long> widths;
    long widest = 0;
    for (const auto& line : lines) {
        widths.push_back(typesetter.lineWidth(line));
        widest = std::max(widest, widths.back());
    }
    // Describes the size set above, so it must be read after FT_Set_Pixel_Sizes. Heights here are
    // in 1/64 pixel as well.
    const FT_Size_Metrics& metrics = face->size->metrics;
    long lineHeight = metrics.height;
    long textHeight = lineHeight * static_cast<long>(lines.size());
    // A box side that is set wins over the text's own size; otherwise the text is rounded up to
    // whole pixels, so 641/64 becomes 11 and 640/64 stays 10.
    long measuredWidth = definition.dimensions.width > 0 ? static_cast<long>(std::ceil(definition.dimensions.width))
                                                        : (widest + 63) >> 6;
    long measuredHeight = definition.dimensions.height > 0
                              ? static_cast<long>(std::ceil(definition.dimensions.height))
                              : (textHeight + 63) >> 6;
    // Without a box, a long text can still grow past the limit that acceptsSizes() checked. The
    // test runs on the long values, before they are narrowed to int and a buffer is allocated.
    if (measuredWidth > Image::getMaxSide() || measuredHeight > Image::getMaxSide()) {
        ENG_LOGE(kTag, "text of %ldx%ld pixels refused, at most %d a side (%s)", measuredWidth, measuredHeight,
                 Image::getMaxSide(), definition.fontName.c_str());
        return nullptr;
    }
    // Empty text measures 0 wide, and the image still needs a pixel.
    const int width = std::max(static_cast<int>(measuredWidth), 1);
    const int height = std::max(static_cast<int>(measuredHeight), 1);

    long boxHeight = static_cast<long>(height) * 64;
    // Text taller than the box gives a negative top when centred or aligned to the bottom: the
    // first lines are then cut off, and draw() clips them by row.
    long top = definition.vAlignment == TextVAlignment::Top      ? 0
               : definition.vAlignment == TextVAlignment::Center ? (boxHeight - textHeight) / 2
                                                                 : boxHeight - textHeight;
    std::vector<uint8_t> alpha(static_cast<size_t>(width) * height, 0);
    long boxWidth = static_cast<long>(width) * 64;
    for (size_t i = 0; i < lines.size(); ++i) {
        long x = definition.hAlignment == TextHAlignment::Left     ? 0
                 : definition.hAlignment == TextHAlignment::Center ? (boxWidth - widths[i]) / 2
                                                                   : boxWidth - widths[i];
        // The test below leaves a margin of one line height above and below the box, since glyphs
        // can reach outside their own line. With 20 pixel lines in a 100 pixel box, tops between
        // -40 and 120, both excluded, are drawn.
        long lineTop = top + lineHeight * static_cast<long>(i);
        // Lines wholly outside the box draw nothing, and rendering their glyphs is the slow part.
        if (lineTop >= boxHeight + lineHeight || lineTop + 2 * lineHeight <= 0) continue;
        typesetter.draw(lines[i], x, lineTop + metrics.ascender, alpha, width, height);
    }

    std::vector<uint8_t> rgba(alpha.size() * 4);
    // White at a given coverage, once premultiplied, has that value in each channel: coverage 128
    // becomes (128, 128, 128, 128).
    for (size_t i = 0; i < alpha.size(); ++i) std::fill_n(&rgba[i * 4], 4, alpha[i]);
    return Image::createWithRawData(rgba.data(), width, height, true);
}

}  // namespace eng
