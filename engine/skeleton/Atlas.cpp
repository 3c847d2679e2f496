/*
 * Parses a text atlas into pages and named regions, has the hooks create a texture for each page,
 * then turns pixel rectangles into texture coordinates. The parser goes line by line and tells
 * lines apart by context: a page name comes first and after a blank line, a line without a colon
 * opens a region, and a line with one sets a value on the open region or, before any is open, on
 * the page. Texture creation waits until the whole text has parsed. Coordinates come last because
 * they need the final page sizes.
 */
#include "engine/skeleton/Atlas.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonHooks.h"

namespace eng {

namespace {

constexpr const char* kTag = "Atlas";

// Removes a trailing carriage return too, so text with Windows line endings parses the same.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Reads `count` comma-separated numbers; values may carry decimals ("128.000000").
bool parseNumbers(std::string_view value, int* out, int count) {
    // strtof needs a terminated string, which a view does not promise.
    std::string text(value);
    const char* cursor = text.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        float number = std::strtof(cursor, &end);
        if (end == cursor || !std::isfinite(number)) return false;
        out[i] = static_cast<int>(std::lround(number));
        cursor = end;
        while (*cursor == ' ' || *cursor == '\t') ++cursor;
        if (i + 1 < count) {
            if (*cursor != ',') return false;
            ++cursor;
        }
    }
    // Leftover text fails, so a third number where two are expected is an error rather than
    // ignored.
    return *cursor == '\0';
}

// The position of the name in the table becomes the enum value, so the tables below must keep the
// order of the enum declarations. For example, "RGB565" is at index 3, as AtlasFormat::RGB565 is.
// Case must match exactly, and `out` is left alone on failure.
template <typename Enum, size_t N>
bool parseName(std::string_view value, const char* const (&names)[N], Enum& out) {
    for (size_t i = 0; i < N; ++i) {
        if (value == names[i]) {
            out = static_cast<Enum>(i);
            return true;
        }
    }
    return false;
}

const char* const kFormatNames[] = {"Alpha",    "Intensity", "LuminanceAlpha", "RGB565",
                                    "RGBA4444", "RGB888",    "RGBA8888"};
const char* const kFilterNames[] = {"Nearest",
                                    "Linear",
                                    "MipMap",
                                    "MipMapNearestNearest",
                                    "MipMapLinearNearest",
                                    "MipMapNearestLinear",
                                    "MipMapLinearLinear"};

}  // namespace

// Line-by-line reader of the atlas text; fills an Atlas or reports the first bad line.
class AtlasParser {
public:
    AtlasParser(const std::string& text, const std::string& source) : m_text(text), m_source(source) {}

    bool parse(Atlas& atlas) {
        m_atlas = &atlas;
        bool expectPageName = true;
        std::string_view raw;
        while (nextLine(raw)) {
            std::string_view line = trim(raw);
            if (line.empty()) {
                if (!closeRegion()) return false;
                expectPageName = true;
                continue;
            }
            if (expectPageName) {
                if (!closeRegion()) return false;
                auto page = std::make_unique<AtlasPage>();
                page->name = std::string(line);
                atlas.m_pages.push_back(std::move(page));
                expectPageName = false;
                continue;
            }
            size_t colon = line.find(':');
            if (colon == std::string_view::npos) {
                if (!closeRegion()) return false;
                openRegion(line);
                continue;
            }
            std::string_view key = trim(line.substr(0, colon));
            std::string_view value = trim(line.substr(colon + 1));
            bool ok = m_regionOpen ? readRegionValue(key, value) : readPageValue(key, value);
            if (!ok) return fail("bad value for \"" + std::string(key) + "\"");
        }
        return closeRegion();
    }

    // Returns false so that a caller can report and give up in one statement. The line number is
    // that of the last line read, so an incomplete region is reported at the line that closed it.
    bool fail(const std::string& what) const {
        logContentFault(LogLevel::Error, kTag, m_source, "%s (%s:%d)", what.c_str(), m_source.c_str(),
                        m_lineNumber);
        return false;
    }

private:
    bool nextLine(std::string_view& line) {
        if (m_cursor >= m_text.size()) return false;
        size_t end = m_text.find('\n', m_cursor);
        if (end == std::string::npos) end = m_text.size();
        line = std::string_view(m_text).substr(m_cursor, end - m_cursor);
        // A final newline does not yield an extra empty line, since the cursor then equals the
        // text size.
        m_cursor = end + 1;
        ++m_lineNumber;
        return true;
    }

    void openRegion(std::string_view name) {
        AtlasRegion region;
        region.name = std::string(name);
        // Pages are held by pointer, so this address stays good as the page list grows; regions
        // are held by value and are reached through back() instead.
        region.page = m_atlas->m_pages.back().get();
        m_atlas->m_regions.push_back(region);
        m_regionOpen = true;
        m_regionHasXy = m_regionHasSize = m_regionHasOrig = false;
    }

    // Runs wherever a region may end: at a blank line, a new name or the end of the text. With no
    // region open it does nothing. xy and size are required, while a missing orig is taken to mean
    // that no edges were stripped, so the packed size is used.
    bool closeRegion() {
        if (!m_regionOpen) return true;
        m_regionOpen = false;
        AtlasRegion& region = m_atlas->m_regions.back();
        if (!m_regionHasXy || !m_regionHasSize) {
            return fail("region \"" + region.name + "\" lacks xy or size");
        }
        if (!m_regionHasOrig) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
        return true;
    }

    bool readPageValue(std::string_view key, std::string_view value) {
        AtlasPage& page = *m_atlas->m_pages.back();
        if (key == "size") {
            int size[2];
            if (!parseNumbers(value, size, 2)) return false;
            page.width = size[0];
            page.height = size[1];
            return true;
        }
        if (key == "format") return parseName(value, kFormatNames, page.format);
        if (key == "filter") {
            size_t comma = value.find(',');
            if (comma == std::string_view::npos) return false;
            return parseName(trim(value.substr(0, comma)), kFilterNames, page.minFilter) &&
                   parseName(trim(value.substr(comma + 1)), kFilterNames, page.magFilter);
        }
        if (key == "repeat") {
            if (value != "none" && value != "x" && value != "y" && value != "xy") return false;
            // "none" holds neither letter, so both axes clamp; "xy" sets both to repeat.
            page.uWrap =
                value.find('x') != std::string_view::npos ? AtlasWrap::Repeat : AtlasWrap::ClampToEdge;
            page.vWrap =
                value.find('y') != std::string_view::npos ? AtlasWrap::Repeat : AtlasWrap::ClampToEdge;
            return true;
        }
        return true;  // keys of other versions of the format are not needed
    }

    bool readRegionValue(std::string_view key, std::string_view value) {
        AtlasRegion& region = m_atlas->m_regions.back();
        int pair[2];
        if (key == "rotate") {
            if (value != "true" && value != "false") return false;
            region.rotate = value == "true";
            return true;
        }
        if (key == "index") return parseNumbers(value, &region.index, 1);
        // Other keys are accepted before their values are parsed, so one that is not a pair of
        // numbers does not fail the atlas.
        if (key != "xy" && key != "size" && key != "orig" && key != "offset") return true;
        if (!parseNumbers(value, pair, 2)) return false;
        if (key == "xy") {
            region.x = pair[0];
            region.y = pair[1];
            m_regionHasXy = true;
        } else if (key == "size") {
            if (pair[0] < 0 || pair[1] < 0) return false;
            region.width = pair[0];
            region.height = pair[1];
            m_regionHasSize = true;
        } else if (key == "orig") {
            region.originalWidth = pair[0];
            region.originalHeight = pair[1];
            m_regionHasOrig = true;
        } else {
            region.offsetX = pair[0];
            region.offsetY = pair[1];
        }
        return true;
    }

    const std::string& m_text;
    const std::string& m_source;
    Atlas* m_atlas = nullptr;
    size_t m_cursor = 0;
    int m_lineNumber = 0;
    bool m_regionOpen = false;
    bool m_regionHasXy = false;
    bool m_regionHasSize = false;
    bool m_regionHasOrig = false;
};

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path) {
    std::string text;
    if (!SkeletonHooks::readFile(path, text)) {
        logContentFault(LogLevel::Error, kTag, path, "cannot read file (%s)", path.c_str());
        return nullptr;
    }
    // The slash is kept so that the page name can be appended directly: "art/hero.atlas" gives
    // "art/".
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return createFromText(text, folder, path);
}

std::unique_ptr<Atlas> Atlas::createFromText(const std::string& text, const std::string& folder,
                                             const std::string& sourceName) {
    std::unique_ptr<Atlas> atlas(new Atlas());
    AtlasParser parser(text, sourceName);
    if (!parser.parse(*atlas)) {
        atlas->m_pages.clear();  // no texture was made yet: nothing to dispose
        return nullptr;
    }
    if (atlas->m_pages.empty()) {
        logContentFault(LogLevel::Error, kTag, sourceName, "no page (%s)", sourceName.c_str());
        atlas->m_pages.clear();
        return nullptr;
    }
    // Textures come before the size check because the hook may fill in a size the text left out.
    // If a page still has none, the atlas is destroyed on return and its destructor hands every
    // page to the dispose hook.
    for (auto& page : atlas->m_pages) SkeletonHooks::createPageTexture(*page, folder + page->name);
    for (auto& page : atlas->m_pages) {
        if (page->width <= 0 || page->height <= 0) {
            logContentFault(LogLevel::Error, kTag, sourceName, "page has no size (%s: %s)",
                            sourceName.c_str(), page->name.c_str());
            return nullptr;
        }
    }
    for (AtlasRegion& region : atlas->m_regions) {
        float pageWidth = static_cast<float>(region.page->width);
        float pageHeight = static_cast<float>(region.page->height);
        // A rotated region swaps its extents on the page. With width 30 and height 10 at x 100, y
        // 0 on a 200 by 100 page, u runs from 0.5 to 0.55 and v from 0 to 0.3.
        int across = region.rotate ? region.height : region.width;
        int down = region.rotate ? region.width : region.height;
        region.u = region.x / pageWidth;
        region.v = region.y / pageHeight;
        region.u2 = (region.x + across) / pageWidth;
        region.v2 = (region.y + down) / pageHeight;
    }
    return atlas;
}

// The hook runs while the pages still exist, since members are destroyed after this body.
Atlas::~Atlas() {
    for (auto& page : m_pages) SkeletonHooks::disposePageTexture(*page);
}

// Searches in file order, so the first of several regions with the same name is returned. The
// pointer is good for as long as the atlas lives.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& region : m_regions) {
        if (region.name == name) return &region;
    }
    return nullptr;
}

}  // namespace eng
