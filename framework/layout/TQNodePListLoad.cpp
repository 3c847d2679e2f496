// Reading a plist node tree: pictures, attributes, sub-sprites and rectangles.

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistValue.h"
#include "engine/scene/Menu.h"
#include "framework/layout/TQNodePList.h"
#include "framework/node/TQSprite.h"

namespace {

constexpr const char* kTag = "TQNodePList";
// Stands for an "index" text that holds no integer. It is negative, so it can never pass for a
// real slot.
constexpr int64_t kNoIndex = std::numeric_limits<int64_t>::min();

// The attribute's value, or null when it is missing or an empty text.
const eng::PlistValue* attribute(const eng::PlistValue& dict, const char* key) {
    // An empty text counts as missing, so callers keep the node's current value instead of parsing
    // nothing.
    const eng::PlistValue* value = dict.find(key);
    if (!value || (value->isString() && value->asString().empty())) return nullptr;
    return value;
}

// "{a,b}" as two numbers.
eng::Vec2 pair(const eng::PlistValue& value) {
    eng::Vec2 out;
    TQUtils::parsePositionString(value.asString(), out.x, out.y);
    return out;
}

// A number, or NaN when the text holds none.
float number(const eng::PlistValue& value) {
    // NaN lets callers tell a text without a number from a written 0; they test with std::isfinite
    // before using the result.
    return static_cast<float>(value.asReal(std::nan("")));
}

}  // namespace

void TQNodePList::clearPList(const std::string& path) {
    // The path is kept for the log lines of claimIndex, so it has to be set before any entry is
    // loaded.
    m_fileName = path;
    m_subNodeKeys.clear();
    m_rectKeys.clear();
    m_rects.clear();
    // The menu reference is held by this object; the null afterwards keeps a second clear from
    // releasing it twice. Child nodes are not removed here, that is up to the caller.
    if (m_menu) {
        m_menu->release();
        m_menu = nullptr;
    }
}

void TQNodePList::loadSpriteFromDict(TQSprite* sprite, const eng::PlistValue& dict, bool lazy) const {
    // Without a filename the lazy texture is loaded with no new name set; with one, `lazy` decides
    // whether the name is only remembered or the picture is loaded now.
    const std::string file = dict.getString("filename");
    if (file.empty()) {
        sprite->loadLazySpriteTexture();
    } else if (lazy) {
        sprite->setSpriteFileName(file);
        sprite->loadLazySpriteTexture();
    } else {
        // A missing picture shows the placeholder with one log line.
        sprite->loadSpriteTexture(file, false);
    }
    // Attributes come after the picture because "newAnchorPoint" is worked out from the node's
    // content size.
    applyAttributes(sprite, dict);
}

void TQNodePList::applyAttributes(eng::Node* node, const eng::PlistValue& dict) const {
    // Every attribute is optional, and a missing one leaves the node as it is. The order matters:
    // "newAnchorPoint" shifts the position set here, and the saves at the end must see the final
    // values.
    if (const eng::PlistValue* value = attribute(dict, "position")) node->setPosition(pair(*value));
    if (const eng::PlistValue* value = attribute(dict, "scale")) {
        const float scale = number(*value);
        if (std::isfinite(scale)) node->setScale(scale);
    }
    if (const eng::PlistValue* value = attribute(dict, "anchorPoint")) node->setAnchorPoint(pair(*value));
    if (const eng::PlistValue* value = attribute(dict, "newAnchorPoint")) {
        // Positions are written for a centred anchor: keep the node where that put it.
        const eng::Vec2 anchor = pair(*value);
        // This is the size before the plist's own "contentSize", which is applied further down.
        const eng::Size& size = node->getContentSize();
        node->setAnchorPoint(anchor);
        // For a node of 100 x 40 at (200, 100), a new anchor of (0, 0) gives (200 - 50, 100 - 20)
        // = (150, 80), the lower left corner of the centred node.
        node->setPosition(node->getPositionX() - (0.5f - anchor.x) * size.width,
                          node->getPositionY() - (0.5f - anchor.y) * size.height);
    }
    if (const eng::PlistValue* value = attribute(dict, "rotation")) {
        const float degrees = number(*value);
        if (std::isfinite(degrees)) node->setRotation(degrees);
    }
    if (const eng::PlistValue* value = attribute(dict, "visible")) {
        // The attribute can only hide: a true value does not show a node that is already hidden.
        if (!value->asBool(true)) node->setVisible(false);
    }
    if (const eng::PlistValue* value = attribute(dict, "contentSize")) {
        const eng::Vec2 size = pair(*value);
        node->setContentSize(eng::Size(size.x, size.y));
    }
    if (auto* sprite = dynamic_cast<TQSprite*>(node)) {
        if (const eng::PlistValue* value = attribute(dict, "opacity")) {
            const int64_t opacity = value->asInteger(255);
            // Wraps into 0 ... 255 instead of clamping: 300 becomes 44 and 256 becomes 0. Adding
            // 256 before the second remainder handles negatives, as % keeps their sign: -1 becomes
            // 255.
            sprite->setOpacity(static_cast<uint8_t>(((opacity % 256) + 256) % 256));
        }
    }
    if (auto* base = dynamic_cast<TQBase*>(node)) {
        // Saved last, so that the remembered state is the one the plist describes.
        base->saveCurrentPosition();
        base->saveCurrentRotate();
        base->saveCurrentScale();
        base->saveCurrentZOrder();
    }
}

int TQNodePList::claimIndex(const eng::PlistValue& entry, const std::string& name, int position,
                            std::vector<bool>& taken, const char* what) const {
    // `taken` has one flag per entry of the dictionary, so its size is also the upper limit for an
    // index. Callers must skip the entry when the result is -1.
    const int count = static_cast<int>(taken.size());
    int64_t index = position;
    // A written index replaces the entry's place in the dictionary. With three entries, an
    // unnumbered second one asks for slot 1, while a written 3 is refused.
    if (const eng::PlistValue* written = attribute(entry, "index")) index = written->asInteger(kNoIndex);
    // Checked as 64 bits before the narrowing below, so a huge number cannot wrap round to a valid
    // slot.
    if (index == kNoIndex || index < 0 || index >= count) {
        ENG_LOGE(kTag, "%s \"%s\": index \"%s\" is not one of 0 ... %d; left out (%s)", what, name.c_str(),
                 entry.getString("index").c_str(), count - 1, m_fileName.c_str());
        return -1;
    }
    // The first entry to claim a slot keeps it. If the first entry writes 1, an unnumbered second
    // entry, whose place is also 1, is left out.
    if (taken[static_cast<size_t>(index)]) {
        ENG_LOGE(kTag, "%s \"%s\": index %d is taken already; left out (%s)", what, name.c_str(),
                 static_cast<int>(index), m_fileName.c_str());
        return -1;
    }
    taken[static_cast<size_t>(index)] = true;
    return static_cast<int>(index);
}

void TQNodePList::loadSpritesFromDict(const eng::PlistValue& dict, bool lazy) {
    const eng::PlistValue& sprites = dict["subSprite"];
    // Returns without touching m_subNodeKeys, so old names go away only through an earlier
    // clearPList.
    if (sprites.size() == 0) return;
    const eng::PlistValue::Dictionary& entries = sprites.entries();
    // Sized up front because entries may fill the slots in any order. A slot whose entry is left
    // out keeps an empty name.
    m_subNodeKeys.assign(entries.size(), std::string());
    std::vector<bool> taken(entries.size(), false);
    eng::Node* instance = getNodeInstance();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, entry] = entries[i];
        const int index = claimIndex(entry, name, static_cast<int>(i), taken, "sub-sprite");
        if (index < 0) continue;
        TQSprite* sprite = TQSprite::spriteWithoutLoad(entry.getString("filename"));
        if (!sprite) continue;
        // One index serves both addChild arguments and the name's slot, which ties each name to
        // its child. The child is added before its attributes are applied, so the state saved
        // there already includes what addChild set.
        instance->addChild(sprite, index, index);
        m_subNodeKeys[static_cast<size_t>(index)] = name;
        loadSpriteFromDict(sprite, entry, lazy);
    }
}

void TQNodePList::loadRectsFromDict(const eng::PlistValue& dict) {
    m_rectKeys.clear();
    m_rects.clear();
    const eng::PlistValue::Dictionary& entries = dict["rects"].entries();
    // Names and rectangles are parallel lists with the same index. A refused entry leaves an empty
    // name and a default rectangle, so the other indices do not shift.
    m_rectKeys.assign(entries.size(), std::string());
    m_rects.assign(entries.size(), eng::Rect());
    std::vector<bool> taken(entries.size(), false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, entry] = entries[i];
        const int index = claimIndex(entry, name, static_cast<int>(i), taken, "rectangle");
        if (index < 0) continue;
        const eng::Vec2 origin = pair(entry["position"]);
        const eng::Vec2 size = pair(entry["size"]);
        m_rectKeys[static_cast<size_t>(index)] = name;
        m_rects[static_cast<size_t>(index)] = eng::Rect(origin.x, origin.y, size.x, size.y);
    }
}
