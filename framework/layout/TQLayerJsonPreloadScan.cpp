// Worker side of the preloader: lists the pictures and skeletons a layout document or an atlas needs.
// Reads files through zv::_Util_readFile (the search paths copied by TQLayoutPaths), nothing else.

#include <cstring>

#include "engine/base/Log.h"
#include "framework/layout/Json.h"
#include "framework/layout/TQLayerJsonPreload.h"
#include "framework/layout/TQLayoutPaths.h"

namespace {

constexpr const char* kTag = "TQLayerJsonPreload";

// Absolute paths ("/x", "C:...") are never loaded.
void addImage(PreloadJsonResourceInfo& resources, const std::string& path) {
    // Empty and one-character paths are refused as well, which also makes path[1] valid to read.
    // "ui/a.png" goes in, "/a.png" and "C:/a.png" do not. The set keeps a single entry for a
    // picture that several widgets name.
    if (path.size() <= 1 || path[0] == '/' || path[1] == ':') return;
    resources.images.insert(path);
}

// Owns the buffer of one file read for the length of a scope. Copying is off because two owners
// would free the same buffer.
struct FileText {
    explicit FileText(const std::string& path) : bytes(zv::_Util_readFile(path.c_str(), &length)) {}
    ~FileText() { zv::_free(bytes); }
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;

    // Must stay declared before bytes: members are initialised in this order, and the read that
    // fills bytes also writes length. The other way round, the "= 0" would run last and wipe the
    // size.
    size_t length = 0;
    char* bytes;
};

const char* optionsPath(const zv::Json* options, const char* key) {
    return zv::Json_getString(zv::Json_getItem(options, key), "path", nullptr);
}

void parseSkeletonWidget(const zv::Json* options, PreloadJsonResourceInfo& resources) {
    const char* property = zv::Json_getString(options, "customProperty", nullptr);
    if (!property) return;
    // The property is a string that holds a JSON document of its own, so it is parsed a second
    // time, apart from the layout.
    zv::Json* settings = zv::Json_create(property);
    const char* jsonFile = zv::Json_getString(settings, "JsonFile", nullptr);
    const char* atlasFile = zv::Json_getString(settings, "AtlasFile", nullptr);
    // Both names are needed, since a skeleton is parsed against its atlas. They are turned into
    // std::string for the call, so settings can be disposed right after it.
    if (jsonFile && atlasFile) TQLayerJsonPreload::parseAtlasFile(atlasFile, jsonFile, resources);
    zv::Json_dispose(settings);
}

// Walks the widget tree depth first and passes usesSheets down unchanged. With sheets, parseJson
// has already listed the pictures, so widgets add none of their own.
void parseJsonNode(const zv::Json* widget, bool usesSheets, PreloadJsonResourceInfo& resources) {
    const char* className = zv::Json_getString(widget, "classname", "");
    const zv::Json* options = zv::Json_getItem(widget, "options");
    if (!usesSheets) {
        if (std::strcmp(className, "ImageView") == 0) {
            if (const char* path = optionsPath(options, "fileNameData")) addImage(resources, path);
        } else if (std::strcmp(className, "LabelBMFont") == 0) {
            if (const char* path = optionsPath(options, "fileNameData")) {
                std::string picture = path;
                // The font's picture is expected beside it under the same name: "fonts/big.fnt"
                // asks for "fonts/big.png". A path without ".fnt" is added as it stands.
                const size_t suffix = picture.find(".fnt");
                if (suffix != std::string::npos) picture.replace(suffix, 4, ".png");
                addImage(resources, picture);
            }
        } else if (std::strcmp(className, "Button") == 0) {
            for (const char* key : {"normalData", "pressedData", "disabledData"}) {
                if (const char* path = optionsPath(options, key)) addImage(resources, path);
            }
        }
    }
    // Outside the sheet test on purpose: a skeleton brings its own atlas pages, which the layout's
    // sheets do not list.
    if (std::strcmp(className, "ZVSpineView") == 0) parseSkeletonWidget(options, resources);
    const zv::Json* children = zv::Json_getItem(widget, "children");
    for (const zv::Json* child = children ? children->firstChild : nullptr; child; child = child->next)
        parseJsonNode(child, usesSheets, resources);
}

}  // namespace

void TQLayerJsonPreload::parseAtlasFile(const std::string& atlasFile, const std::string& skeletonFile,
                                        PreloadJsonResourceInfo& resources) {
    // An unreadable atlas returns before the skeleton entry is made, so an entry in the map has
    // had its atlas text read.
    FileText file(atlasFile);
    if (!file.bytes) {
        ENG_LOGW(kTag, "cannot read the atlas; its skeleton is not preloaded (%s)", atlasFile.c_str());
        return;
    }
    const std::string folder = TQLayoutPaths::folderOf(atlasFile);
    const std::string text(file.bytes, file.length);
    // A page name is a line after an empty one; what follows the last line feed is not a line.
    bool afterEmptyLine = false;
    // With the atlas in "spine/", the text "\nhero.png\nsize: 8,8\n" gives an empty line, then
    // "spine/hero.png" as a page, then a line that is skipped because the one before it was not
    // empty. A carriage return before the line feed is cut off first, so "\r\n" counts as empty
    // too.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        size_t lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        const bool empty = lineEnd == start;
        if (!empty && afterEmptyLine) addImage(resources, folder + text.substr(start, lineEnd - start));
        afterEmptyLine = empty;
    }
    // A skeleton file listed twice keeps one entry with the atlas read last; the pages of both
    // atlases stay in images.
    PreloadJsonResourceInfo::Skeleton& skeleton = resources.skeletons[skeletonFile];
    skeleton.atlasFile = atlasFile;
    skeleton.atlasText = text;
}

void TQLayerJsonPreload::parseJson(const std::string& jsonFile, PreloadJsonResourceInfo& resources) {
    FileText file(jsonFile);
    zv::Json* document = file.bytes ? zv::Json_create(file.bytes) : nullptr;
    if (!document) {
        ENG_LOGW(kTag, "cannot read or parse the layout; nothing preloaded for it (%s)", jsonFile.c_str());
        return;
    }
    const zv::Json* sheets = zv::Json_getItem(document, "textures");
    const zv::Json* pictures = zv::Json_getItem(document, "texturesPng");
    const int sheetCount = zv::Json_getSize(sheets);
    // The two lists must have equal, non-zero sizes: 2 and 2 means sheets, while 2 and 1 falls
    // back to the pictures named by the widgets.
    const bool usesSheets = sheetCount > 0 && sheetCount == zv::Json_getSize(pictures);
    if (usesSheets) {
        const std::string folder = TQLayoutPaths::folderOf(jsonFile);
        for (const zv::Json* picture = pictures->firstChild; picture; picture = picture->next) {
            if (!picture->stringValue) continue;
            // These names are relative to the layout's own folder, unlike widget paths, which are
            // added as written.
            addImage(resources, TQLayoutPaths::inFolder(folder, picture->stringValue));
        }
    }
    parseJsonNode(zv::Json_getItem(document, "widgetTree"), usesSheets, resources);
    zv::Json_dispose(document);
}
