/*
 * Turns a text font description into lookup tables and keeps each parsed font in a process-wide
 * cache. getOrLoad() reads the file's bytes and passes them to parse(), which splits each line
 * into a leading word and key=value fields and fills the glyph and kerning maps. After that the
 * object is only read, through glyphFor() and kerningBetween(). The cache owns one reference per
 * font, so a caller that outlives purgeCache() needs its own.
 */
#include "engine/render/BMFontConfiguration.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"

namespace eng {

namespace {

constexpr const char* kTag = "BMFont";

std::unordered_map<std::string, BMFontConfiguration*>& cache() {
    static std::unordered_map<std::string, BMFontConfiguration*> configurations;
    return configurations;
}

// key=value pairs of one line; values may be quoted.
std::unordered_map<std::string, std::string> fieldsOf(const std::string& line) {
    std::unordered_map<std::string, std::string> fields;
    // The first space ends the line's leading word; a line without one yields no fields. For "char
    // id=65 x=10" the scan starts at index 4, stores id=65, resumes at index 10 and stores x=10.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t equals = line.find('=', i);
        if (equals == std::string::npos) break;
        std::string key = line.substr(i, equals - i);
        size_t valueStart = equals + 1;
        size_t valueEnd;
        // Quotes let a value hold spaces, as in file="my font.png". An unclosed quote takes the
        // rest of the line, and i then lies past the end, which stops the loop.
        if (valueStart < line.size() && line[valueStart] == '"') {
            ++valueStart;
            valueEnd = line.find('"', valueStart);
            if (valueEnd == std::string::npos) valueEnd = line.size();
            i = valueEnd + 1;
        } else {
            valueEnd = line.find(' ', valueStart);
            if (valueEnd == std::string::npos) valueEnd = line.size();
            i = valueEnd;
        }
        // A key repeated on one line keeps its last value.
        fields[key] = line.substr(valueStart, valueEnd - valueStart);
    }
    return fields;
}

// A missing key and text that is not a number both read as 0, so callers cannot tell them from a
// real 0.
int intOf(const std::unordered_map<std::string, std::string>& fields, const char* key) {
    auto found = fields.find(key);
    return found == fields.end() ? 0 : std::atoi(found->second.c_str());
}

// Keeps the trailing slash so that a file name can be appended: "fonts/a.fnt" gives "fonts/", and
// "a.fnt" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

BMFontConfiguration* BMFontConfiguration::getOrLoad(const std::string& fntFile) {
    auto& configurations = cache();
    auto found = configurations.find(fntFile);
    // The key is the name as passed in, not the resolved path. The pointer returned is the cache's
    // own, with no reference added for the caller.
    if (found != configurations.end()) return found->second;
    std::string fullPath = resource_files::fullPathFor(fntFile);
    std::vector<uint8_t> bytes = fullPath.empty() ? std::vector<uint8_t>() : resource_files::readAll(fullPath);
    if (bytes.empty()) {
        ENG_LOGE(kTag, "cannot read bitmap font (%s)", fntFile.c_str());
        return nullptr;
    }
    auto* configuration = new BMFontConfiguration();
    if (!configuration->parse(std::string(bytes.begin(), bytes.end()), fntFile)) {
        // Failures are not cached, so a later call reads the file again and logs again.
        configuration->release();
        return nullptr;
    }
    configurations[fntFile] = configuration;
    return configuration;
}

void BMFontConfiguration::purgeCache() {
    for (auto& [name, configuration] : cache()) configuration->release();
    cache().clear();
}

bool BMFontConfiguration::parse(const std::string& text, const std::string& fntFile) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline() strips only the line feed; a carriage return left by CRLF files would end up
        // in the last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The whole leading word is compared below, so "chars" is not taken for "char" and matches
        // no branch.
        std::string kind = line.substr(0, line.find(' '));
        auto fields = fieldsOf(line);
        if (kind == "info") {
            m_fontSize = intOf(fields, "size");
        } else if (kind == "common") {
            m_lineHeight = intOf(fields, "lineHeight");
            m_base = intOf(fields, "base");
        } else if (kind == "page" && intOf(fields, "id") == 0) {
            m_atlasName = folderOf(fntFile) + fields["file"];
        } else if (kind == "char") {
            Glyph glyph;
            glyph.rect = {static_cast<float>(intOf(fields, "x")), static_cast<float>(intOf(fields, "y")),
                          static_cast<float>(intOf(fields, "width")), static_cast<float>(intOf(fields, "height"))};
            glyph.xOffset = intOf(fields, "xoffset");
            glyph.yOffset = intOf(fields, "yoffset");
            glyph.xAdvance = intOf(fields, "xadvance");
            m_glyphs[static_cast<uint32_t>(intOf(fields, "id"))] = glyph;
        } else if (kind == "kerning") {
            // Must pack the pair just as kerningBetween() does: first 65 and second 86 give (65 <<
            // 32) | 86. The 32-bit cast keeps a negative second from sign-extending over the upper
            // half.
            uint64_t key = (static_cast<uint64_t>(intOf(fields, "first")) << 32) |
                           static_cast<uint32_t>(intOf(fields, "second"));
            m_kernings[key] = intOf(fields, "amount");
        }
    }
    if (m_atlasName.empty() || m_glyphs.empty() || m_lineHeight <= 0) {
        ENG_LOGE(kTag, "malformed bitmap font (%s)", fntFile.c_str());
        return false;
    }
    return true;
}

// The pointer refers into the map and is valid as long as this configuration lives.
const BMFontConfiguration::Glyph* BMFontConfiguration::glyphFor(uint32_t code) const {
    auto found = m_glyphs.find(code);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

// Order matters: (A, V) and (V, A) are separate entries. A pair that is not listed needs no
// adjustment, hence 0.
int BMFontConfiguration::kerningBetween(uint32_t first, uint32_t second) const {
    auto found = m_kernings.find((static_cast<uint64_t>(first) << 32) | second);
    return found == m_kernings.end() ? 0 : found->second;
}

}  // namespace eng
