#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

// A bitmap font read from a .fnt text file (info, common, page, chars, char and
// kerning lines; one page). Shared by every label of the font through the cache.
class BMFontConfiguration : public Ref {
public:
    struct Glyph {
        Rect rect;  // in the page picture, origin top-left
        int xOffset = 0;
        int yOffset = 0;  // from the line's top to the glyph's top
        int xAdvance = 0;
    };

    // The cached configuration, read on first use; null (one log line) for a missing or
    // malformed file.
    static BMFontConfiguration* getOrLoad(const std::string& fntFile);
    static void purgeCache();

    const Glyph* glyphFor(uint32_t code) const;
    int kerningBetween(uint32_t first, uint32_t second) const;
    int getLineHeight() const { return m_lineHeight; }
    int getBase() const { return m_base; }
    // The page picture, relative to the .fnt file's folder.
    const std::string& getAtlasName() const { return m_atlasName; }
    int getFontSize() const { return m_fontSize; }

private:
    BMFontConfiguration() = default;
    bool parse(const std::string& text, const std::string& fntFile);

    std::unordered_map<uint32_t, Glyph> m_glyphs;
    std::unordered_map<uint64_t, int> m_kernings;  // (first << 32) | second
    int m_lineHeight = 0;
    int m_base = 0;
    int m_fontSize = 0;
    std::string m_atlasName;
};

}  // namespace eng
