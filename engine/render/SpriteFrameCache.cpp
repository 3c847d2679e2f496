/*
 * Turns property-list sprite sheets into named, retained frames and looks them up by name or
 * alias. The addSpriteFramesWithFile() forms settle on a texture and read the sheet, then
 * readSheet() checks its format, converts each entry with geometryOf() and stores it through
 * addSpriteFrame(). m_loadedSheets holds the full paths that need no second reading, and m_sheetOf
 * records which sheet last supplied a frame. Code that removes or replaces frames has to keep
 * these two in step with m_frames, because a sheet marked as loaded is skipped when added again.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistReader.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

constexpr const char* kTag = "SpriteFrameCache";
SpriteFrameCache* g_instance = nullptr;

// The numbers of a sheet string such as "{{2,4},{30,40}}" in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            numbers.push_back(std::strtof(p, &end));
            // strtof leaves end at p when a sign or dot has no digits after it; without this step
            // the loop would not end. The 0 it returned stays in the list.
            if (end == p) ++p;
            else p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

Rect rectFrom(const std::string& text) {
    std::vector<float> n = numbersIn(text);
    // Missing numbers become 0 and surplus ones are dropped. "{{2,4},{30,40}}" gives origin (2, 4)
    // and size 30 x 40.
    n.resize(4, 0.f);
    return {n[0], n[1], n[2], n[3]};
}

Vec2 pointFrom(const std::string& text) {
    std::vector<float> n = numbersIn(text);
    n.resize(2, 0.f);
    return {n[0], n[1]};
}

Size sizeFrom(const std::string& text) {
    Vec2 p = pointFrom(text);
    return {p.x, p.y};
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder, so "ui.v2/icons" becomes "ui.v2/icons.png",
    // while "ui/icons.plist" becomes "ui/icons.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".png";
    return path.substr(0, dot) + ".png";
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Each format has its own keys: 0 stores separate numbers, 1 and 2 store strings, and only 2 of
// these reads a rotation. The default branch serves format 3, as readSheet() turns away anything
// outside 0 to 3.
FrameGeometry geometryOf(const PlistValue& frame, int format) {
    FrameGeometry g;
    switch (format) {
        case 0:
            g.rect = {frame.getFloat("x"), frame.getFloat("y"), frame.getFloat("width"), frame.getFloat("height")};
            g.offset = {frame.getFloat("offsetX"), frame.getFloat("offsetY")};
            g.originalSize = {std::abs(frame.getFloat("originalWidth")), std::abs(frame.getFloat("originalHeight"))};
            break;
        case 1:
        case 2:
            g.rect = rectFrom(frame.getString("frame"));
            g.rotated = format == 2 && frame.getBool("rotated");
            g.offset = pointFrom(frame.getString("offset"));
            g.originalSize = sizeFrom(frame.getString("sourceSize"));
            break;
        default: {
            Rect textureRect = rectFrom(frame.getString("textureRect"));
            // Only the origin comes from textureRect; the size is taken from spriteSize.
            g.rect = {textureRect.origin, sizeFrom(frame.getString("spriteSize"))};
            g.rotated = frame.getBool("textureRotated");
            g.offset = pointFrom(frame.getString("spriteOffset"));
            g.originalSize = sizeFrom(frame.getString("spriteSourceSize"));
            break;
        }
    }
    // A sheet without a positive untrimmed size counts as untrimmed, so the original size is that
    // of the rectangle.
    if (g.originalSize.width <= 0.f || g.originalSize.height <= 0.f) g.originalSize = g.rect.size;
    return g;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_instance) g_instance = new SpriteFrameCache();
    return g_instance;
}

void SpriteFrameCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string fullPath = resource_files::fullPathFor(plist);
    // Tested before the file is read, so adding a loaded sheet again costs a path lookup. An empty
    // path means the file was not found and does not count as loaded.
    if (!fullPath.empty() && m_loadedSheets.count(fullPath)) return true;
    PlistValue root = PlistReader::readFile(plist);
    if (!root.isDictionary()) {
        logContentFault(LogLevel::Error, kTag, plist, "cannot read sprite sheet (%s)", plist.c_str());
        return false;
    }
    const PlistValue& metadata = root["metadata"];
    std::string textureName = metadata.getString("realTextureFileName", metadata.getString("textureFileName"));
    // A picture named in the metadata is looked for beside the sheet: "ui/menu.plist" naming
    // "a.png" gives "ui/a.png". Without a name it is "ui/menu.png".
    std::string texturePath = textureName.empty() ? withPngExtension(plist) : folderOf(plist) + textureName;
    // The texture cache names a picture it cannot load.
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) return false;
    return readSheet(plist, root, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) return false;
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    std::string fullPath = resource_files::fullPathFor(plist);
    // A sheet already loaded keeps the texture its frames have; the one passed in is then ignored.
    if (!fullPath.empty() && m_loadedSheets.count(fullPath)) return true;
    PlistValue root = PlistReader::readFile(plist);
    if (!root.isDictionary() || !texture) {
        logContentFault(LogLevel::Error, kTag, plist, "cannot read sprite sheet (%s)", plist.c_str());
        return false;
    }
    return readSheet(plist, root, texture);
}

bool SpriteFrameCache::readSheet(const std::string& plist, const PlistValue& root, Texture2D* texture) {
    const PlistValue& frames = root["frames"];
    int format = root["metadata"].getInt("format", 0);
    // Checked before anything is stored, so a rejected sheet leaves the cache as it was. A missing
    // format number reads as 0.
    if (!frames.isDictionary() || format < 0 || format > 3) {
        logContentFault(LogLevel::Error, kTag, plist, "unsupported sprite sheet (%s, format %d)",
                        plist.c_str(), format);
        return false;
    }
    const std::string fullPath = resource_files::fullPathFor(plist);
    for (const auto& [name, entry] : frames.entries()) {
        if (!entry.isDictionary()) continue;
        FrameGeometry g = geometryOf(entry, format);
        addSpriteFrame(SpriteFrame::createWithTexture(texture, g.rect, g.rotated, g.offset, g.originalSize), name);
        for (const PlistValue& alias : entry["aliases"].items()) m_aliases[alias.asString()] = name;
        std::string& sheet = m_sheetOf[name];
        // A name taken over from another sheet leaves that sheet incomplete, so its mark is
        // removed: adding it again then reads it and brings its own frame back.
        if (!sheet.empty() && sheet != fullPath) m_loadedSheets.erase(sheet);
        sheet = fullPath;
    }
    m_loadedSheets.insert(fullPath);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // A new name starts with a null slot, so the same assignment serves both adding and replacing.
    SpriteFrame*& slot = m_frames[name];
    assignRetained(slot, frame);
}

// A frame's own name wins over an alias, and an alias is followed one step only: its target must
// be a frame, not another alias.
SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        auto alias = m_aliases.find(name);
        if (alias != m_aliases.end()) found = m_frames.find(alias->second);
    }
    return found != m_frames.end() ? found->second : nullptr;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    if (SpriteFrame* frame = findFrame(name)) return frame;
    // insert() reports true only for a name not yet in the set, so a missing frame asked for on
    // every visit is logged once.
    if (m_reportedNames.insert(name).second) ENG_LOGW(kTag, "no sprite frame (%s)", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = m_frames.find(name);
    if (found == m_frames.end()) return;
    found->second->release();
    m_frames.erase(found);
    m_sheetOf.erase(name);
}

// The names to remove come from reading the sheet again, not from m_sheetOf. Clearing the loaded
// mark lets a later add read the file afresh.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    PlistValue root = PlistReader::readFile(plist);
    for (const auto& [name, entry] : root["frames"].entries()) removeSpriteFrameByName(name);
    m_loadedSheets.erase(resource_files::fullPathFor(plist));
}

// Frames hold references to their texture, so they go before the texture cache lets go of the
// picture. A frame still retained elsewhere keeps its texture alive.
void SpriteFrameCache::dropSheet(const std::string& plist, const std::string& picture) {
    removeSpriteFramesFromFile(plist);
    TextureCache::getInstance()->removeTextureForKey(picture);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 is the cache's own reference, so nobody else holds the frame. m_sheetOf is
        // updated before the erase because the key lives in the entry being erased.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            m_sheetOf.erase(it->first);
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
    // A sheet whose frames went may be read again later.
    m_loadedSheets.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map stores plain pointers, so clearing it would not give back the cache's references;
    // they are released first.
    for (auto& [name, frame] : m_frames) frame->release();
    m_frames.clear();
    m_aliases.clear();
    m_loadedSheets.clear();
    m_sheetOf.clear();
}

}  // namespace eng
