/*
 * Turns a layout document into a widget tree under this layer. A load clears the old children and
 * names, reads and parses the file, adds its sprite sheets to the frame cache, then starts
 * readJsonNode at the root with the layer itself as the node. From there readJsonNode and
 * createJsonNode call each other down the tree: options first, then placement, then children,
 * because a child is placed by its parent's size and anchor. Timelines are read last, once the
 * widgets exist.
 */
#include "framework/layout/TQLayerJson.h"

#include <cstring>

#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "framework/layout/Json.h"
#include "framework/layout/TQLayoutPaths.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQHScrollLayer.h"
#include "framework/node/TQSprite.h"
#include "framework/node/TQVScrollLayer.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"

namespace {

constexpr const char* kTag = "TQLayerJson";

// The engine makes bitmap-font labels from a font only; a layout label learns its font from its options.
class EmptyLabelBMFont final : public eng::LabelBMFont {
public:
    static EmptyLabelBMFont* create() {
        return eng::initOrDrop(new EmptyLabelBMFont(), [](EmptyLabelBMFont& label) { return label.init(); });
    }
};

struct ClassName {
    const char* name;
    JsonNodeType type;
};

// Names are compared exactly, case included. A name without a row here becomes None, and
// createJsonNode then skips that widget with its whole subtree. A new class needs a row here and a
// case in createJsonNodeByType, plus an entry in madeFromOptions if it cannot be made bare.
constexpr ClassName kClassNames[] = {
    {"Panel", JsonNodeType::Panel},           {"ImageView", JsonNodeType::ImageView},
    {"Button", JsonNodeType::Button},         {"Label", JsonNodeType::Label},
    {"ZVSpineView", JsonNodeType::SpineView}, {"LabelBMFont", JsonNodeType::LabelBMFont},
    {"ScrollView", JsonNodeType::ScrollView}, {"ListView", JsonNodeType::ListView},
    {"PageView", JsonNodeType::PageView},
};

// Skeletons and scroll containers are made only once their options are known.
bool madeFromOptions(JsonNodeType type) {
    // For these types createJsonNode passes a null node on, and readJsonNodeOptions has to make
    // it. The other types arrive there already created.
    return type == JsonNodeType::SpineView || type == JsonNodeType::ScrollView ||
           type == JsonNodeType::ListView || type == JsonNodeType::PageView;
}

}  // namespace

// ---- 1. Creation and loading ----------------------------------------------------------------------

TQLayerJson* TQLayerJson::create(const std::string& path) {
    return eng::initOrDrop(new TQLayerJson(),
                           [&](TQLayerJson& layer) { return layer.initFromJsonFile(path); });
}

TQLayerJson* TQLayerJson::create() {
    return eng::initOrDrop(new TQLayerJson(), [](TQLayerJson& layer) { return layer.init(); });
}

TQLayerJson::~TQLayerJson() {
    clearRegistry();
}

bool TQLayerJson::initFromJsonFile(const std::string& path) {
    if (!TQLayer::init()) return false;
    m_jsonFileName = path;
    removeAllChildrenWithCleanup(true);
    clearRegistry();

    TQLayoutPaths::install();
    size_t length = 0;
    char* text = zv::_Util_readFile(path.c_str(), &length);
    zv::Json* document = text ? zv::Json_create(text) : nullptr;
    if (!text) {
        eng::logContentFault(eng::LogLevel::Error, kTag, path,
                             "cannot read the layout; the layer stays empty (%s)", path.c_str());
    } else if (!document) {
        const char* error = zv::Json_getError();
        // The error position points into text, so its distance from the start is the byte offset.
        // This is one reason text is freed only at the end; -1 stands for a failure without a
        // position.
        eng::logContentFault(eng::LogLevel::Error, kTag, path,
                             "cannot parse the layout at byte %ld; the layer stays empty (%s)",
                             error ? static_cast<long>(error - text) : -1L, path.c_str());
    } else {
        loadSpriteSheets(document, path);
        m_skeletonsByFile.clear();
        // The layer is its own root node. The null parent keeps placeInParent from moving it, so
        // its position stays as the options set it.
        readJsonNode(zv::Json_getItem(document, "widgetTree"), this, nullptr);
        readAllJsonAnimation(zv::Json_getItem(document, "animation"));
        // The map holds plain pointers without a reference of their own. Emptying it here keeps a
        // later load from cloning a skeleton that has since left the tree.
        m_skeletonsByFile.clear();
    }
    zv::Json_dispose(document);
    zv::_free(text);
    return true;
}

void TQLayerJson::loadSpriteSheets(const zv::Json* document, const std::string& path) {
    const zv::Json* sheets = zv::Json_getItem(document, "textures");
    const zv::Json* pictures = zv::Json_getItem(document, "texturesPng");
    const int count = zv::Json_getSize(sheets);
    if (count == 0) return;
    // Sheets and pictures are paired by position in their arrays, so with 3 sheets and 2 pictures
    // no pairing can be relied on and none is loaded.
    if (count != zv::Json_getSize(pictures)) {
        ENG_LOGW(kTag, "%d sprite sheets but %d sheet pictures: pictures load by file (%s)", count,
                 zv::Json_getSize(pictures), path.c_str());
        return;
    }
    const std::string folder = TQLayoutPaths::folderOf(path);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // A sheet that cannot be read (the cache named it) leaves every picture to load by its own file.
    bool allRead = true;
    for (const zv::Json *sheet = sheets->firstChild, *picture = pictures->firstChild; sheet && picture;
         sheet = sheet->next, picture = picture->next) {
        if (!sheet->stringValue || !picture->stringValue) {
            ENG_LOGW(kTag, "a sprite sheet entry is not a file name (%s)", path.c_str());
            continue;
        }
        // "../x.sheet.plist" (an order drawn from its station's sheet) names the sheet the station read.
        const std::string sheetFile = TQLayoutPaths::inFolder(folder, sheet->stringValue);
        // The call stands in its own statement: written behind allRead &&, it would be skipped for
        // every sheet after the first failure.
        const bool read =
            frames->addSpriteFramesWithFile(sheetFile, TQLayoutPaths::inFolder(folder, picture->stringValue));
        allRead = allRead && read;
    }
    // One unreadable sheet out of three gives false here, although the frames of the other two are
    // already in the cache.
    m_usesSpriteSheets = allRead;
}

eng::Node* TQLayerJson::createJsonNodeByType(JsonNodeType type, const char* jsonFile, const char* atlasFile,
                                             bool horizontal) {
    switch (type) {
        case JsonNodeType::Panel:
            return TQLayer::create();
        case JsonNodeType::ImageView:
            return TQSprite::create();
        case JsonNodeType::Button:
            return TQButton::create();
        case JsonNodeType::Label:
            return eng::LabelTTF::create();
        case JsonNodeType::LabelBMFont:
            return EmptyLabelBMFont::create();
        case JsonNodeType::SpineView:
            return createSkeleton(jsonFile, atlasFile);
        case JsonNodeType::ScrollView:
        case JsonNodeType::ListView:
        case JsonNodeType::PageView:
            // The three container classes differ only in later steps; here the direction alone
            // picks the node.
            if (horizontal) return TQHScrollLayer::create();
            return TQVScrollLayer::create();
        case JsonNodeType::None:
            break;
    }
    return nullptr;
}

eng::Node* TQLayerJson::createSkeleton(const char* jsonFile, const char* atlasFile) {
    if (!jsonFile || !atlasFile) return nullptr;
    if (TQSkeletonData* cached = TQSkeletonDataCache::getInstance()->getSkeletonData(jsonFile))
        return TQSkeletonAnimation::createWithData(cached);
    // One parse per file and document: later widgets of the same file share the first one's data.
    auto first = m_skeletonsByFile.find(jsonFile);
    if (first != m_skeletonsByFile.end()) return first->second->cloneWithSkeletonData(false, false);
    TQSkeletonAnimation* skeleton = TQSkeletonAnimation::createWithFile(jsonFile, atlasFile, 1.f);
    // Only a skeleton that was made is remembered. After a failure the next widget of the same
    // file tries to read it again.
    if (skeleton) m_skeletonsByFile.emplace(jsonFile, skeleton);
    return skeleton;
}

JsonNodeType TQLayerJson::getJsonNodeType(const zv::Json* json) {
    const char* name = zv::Json_getString(json, "classname", nullptr);
    if (!name) return JsonNodeType::None;
    for (const ClassName& known : kClassNames) {
        if (std::strcmp(known.name, name) == 0) return known.type;
    }
    return JsonNodeType::None;
}

const char* TQLayerJson::getJsonOptionsPath(const zv::Json* json, const char* key) {
    return zv::Json_getString(zv::Json_getItem(json, key), "path", nullptr);
}

// ---- 3. Node reading ---------------------------------------------------------------------------------

eng::Node* TQLayerJson::createJsonNode(const zv::Json* widget, eng::Node* parent) {
    const JsonNodeType type = getJsonNodeType(widget);
    if (type == JsonNodeType::None) {
        ENG_LOGW(kTag, "widget of unknown class \"%s\" skipped with its children (%s)",
                 zv::Json_getString(widget, "classname", ""), m_jsonFileName.c_str());
        return nullptr;
    }
    eng::Node* node = nullptr;
    if (!madeFromOptions(type)) {
        node = createJsonNodeByType(type, nullptr, nullptr, false);
        if (!node) return nullptr;
    }
    return readJsonNode(widget, node, parent);
}

eng::Node* TQLayerJson::readJsonNode(const zv::Json* widget, eng::Node* node, const eng::Node* parent) {
    JsonNodeType type = JsonNodeType::None;
    // Take the answer, not the node passed in: it may have been made from the options, or be null
    // for a dropped widget, whose children are then never read. From here on type is the class
    // named inside the options, which decides the scroll steps below.
    node = readJsonNodeOptions(zv::Json_getItem(widget, "options"), node, type);
    if (!node) return nullptr;
    if (parent) placeInParent(node, *parent);
    eng::Node* firstChild = nullptr;
    const zv::Json* children = zv::Json_getItem(widget, "children");
    for (const zv::Json* item = children ? children->firstChild : nullptr; item; item = item->next) {
        eng::Node* child = createJsonNode(item, node);
        if (!child) continue;
        node->addChild(child, child->getZOrder(), child->getTag());
        // This is the first child that was built, which need not be the first in the document, as
        // skipped widgets do not count.
        if (!firstChild) firstChild = child;
    }
    auto* scroll = dynamic_cast<TQScrollLayer*>(node);
    if (!scroll) return node;
    // The column is shifted before initWithSubNodes runs, so that call finds the children at their
    // final positions.
    if (type == JsonNodeType::ListView && firstChild && !scroll->isHScrollbox())
        shiftVerticalList(scroll, firstChild);
    if (type == JsonNodeType::ScrollView || type == JsonNodeType::ListView || type == JsonNodeType::PageView)
        scroll->initWithSubNodes(scroll->isClipAreaEnabled());
    return node;
}

void TQLayerJson::placeInParent(eng::Node* node, const eng::Node& parent) {
    // The editor measures from the parent's anchor point, the engine from its lower-left corner.
    // Done before the children are read, so a scroll container takes its window where it will stand.
    const eng::Size& size = parent.getContentSize();
    const eng::Vec2& anchor = parent.getAnchorPoint();
    // In a 200 x 100 parent with anchor (0.5, 0.5), a child read at (10, -20) ends at (110, 30).
    // The shift adds to the current position, so it must run once per widget.
    node->setPosition(node->getPositionX() + size.width * anchor.x,
                      node->getPositionY() + size.height * anchor.y);
    if (auto* base = dynamic_cast<TQBase*>(node)) base->saveCurrentPosition();
}

void TQLayerJson::shiftVerticalList(eng::Node* list, const eng::Node* firstChild) {
    // The top edge of the first child, whatever its anchor. With y 320, height 40 and anchor 0.5
    // the top is 340; in a list 300 high the overflow is 40, so all children move down by 40 and
    // the first one's top lands at 300. A column that already fits stays where it is.
    const float top = firstChild->getPositionY() +
                      firstChild->getContentSize().height * (1.f - firstChild->getAnchorPoint().y);
    const float overflow = top - list->getContentSize().height;
    if (overflow <= 0.f) return;
    for (eng::Node* child : list->getChildren()) {
        child->setPositionY(child->getPositionY() - overflow);
        // Saved again because placeInParent stored the position from before this shift.
        if (auto* base = dynamic_cast<TQBase*>(child)) base->saveCurrentPosition();
    }
}
