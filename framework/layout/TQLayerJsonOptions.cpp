// How each widget class reads its "options" object.

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "framework/layout/Json.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQScrollLayer.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"

namespace {

constexpr const char* kTag = "TQLayerJson";
// Given when the node is not of the class that the options call for, and also when a node was
// passed in for a class that is created only while its options are read.
constexpr const char* kOtherClass = "its options name another class";

// Colour channels and opacity are bytes: the document's integers are taken modulo 256.
uint8_t byteOf(const zv::Json* options, const char* key) {
    // A missing key gives 255. The cast wraps the rest: 256 becomes 0, 300 becomes 44 and -1
    // becomes 255.
    return static_cast<uint8_t>(zv::Json_getInt(options, key, 255));
}

// Missing channels read as 255, so a document without colour keys gives white, which leaves a
// picture untinted.
eng::Color3B colorOf(const zv::Json* options, const char* r, const char* g, const char* b) {
    return {byteOf(options, r), byteOf(options, g), byteOf(options, b)};
}

eng::TextHAlignment hAlignmentOf(int value) {
    // Only 0 and 2 move the text to a side; 1 and any unknown value centre it.
    return value == 0   ? eng::TextHAlignment::Left
           : value == 2 ? eng::TextHAlignment::Right
                        : eng::TextHAlignment::Center;
}

eng::TextVAlignment vAlignmentOf(int value) {
    // The same scheme as the horizontal one, with 0 for the top and 2 for the bottom.
    return value == 0   ? eng::TextVAlignment::Top
           : value == 2 ? eng::TextVAlignment::Bottom
                        : eng::TextVAlignment::Center;
}

// Only the presence of a key counts, so an empty text or a 0 is enough to answer true.
bool hasAny(const zv::Json* options, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (zv::Json_getItem(options, key)) return true;
    }
    return false;
}

}  // namespace

// The keys every class reads before its own.
struct TQLayerJson::CommonOptions {
    // Borrowed and not freed here. It is null when the document gives no name, and the widget is
    // then left unregistered.
    const char* name;
    bool flipX, flipY;
    // True when the key is missing, so a size in the document takes effect only where this is
    // switched off. Panels and scroll containers do not look at it and take the size in any case.
    bool ignoreSize;
    eng::Size size;

    explicit CommonOptions(const zv::Json* options)
        : name(zv::Json_getString(options, "name", nullptr)),
          flipX(zv::Json_getBool(options, "flipX", false)),
          flipY(zv::Json_getBool(options, "flipY", false)),
          ignoreSize(zv::Json_getBool(options, "ignoreSize", true)),
          size(zv::Json_getFloat(options, "width", 0.f), zv::Json_getFloat(options, "height", 0.f)) {}
};

// Configures one widget from its options and registers it. The returned node may differ from the
// one passed in, since scroll containers and skeletons are created on the way, so callers must go
// on with the result; null means the widget was dropped. The type is set even then.
eng::Node* TQLayerJson::readJsonNodeOptions(const zv::Json* options, eng::Node* node, JsonNodeType& type) {
    type = getJsonNodeType(options);
    const CommonOptions common(options);
    switch (type) {
        case JsonNodeType::ImageView:
            node = applyImageOptions(options, node, common);
            break;
        case JsonNodeType::Button:
            node = applyButtonOptions(options, node, common);
            break;
        case JsonNodeType::Panel:
            node = applyPanelOptions(options, node, common);
            break;
        case JsonNodeType::ScrollView:
        case JsonNodeType::ListView:
        case JsonNodeType::PageView:
            // Three classes share this reader, so the type goes along to tell it which container
            // to create.
            node = applyScrollOptions(options, node, common, type);
            break;
        case JsonNodeType::Label:
            node = applyLabelOptions(options, node, common);
            break;
        case JsonNodeType::SpineView:
            node = applySkeletonOptions(options, node, common);
            break;
        case JsonNodeType::LabelBMFont:
            node = applyBMFontOptions(options, node, common);
            break;
        case JsonNodeType::None:
            node = dropWidget(common, "its options name no known class");
            break;
    }
    // A dropped widget must get no transform and no registration, as there is no node to receive
    // them.
    if (!node) return nullptr;
    // This has to wait for the switch, because for scroll containers and skeletons the node exists
    // only from there on.
    applyTransform(options, node);
    auto* skeleton = dynamic_cast<TQSkeletonAnimation*>(node);
    // The skeleton reader does not use the document's size, so it is handed over here.
    if (skeleton && !common.ignoreSize) skeleton->setTouchAbleSize(common.size);
    // The save calls record the values of the moment, so they must follow applyTransform; placed
    // earlier they would remember the state before the document's values. Nodes that are not a
    // TQBase have nothing to save.
    if (auto* base = dynamic_cast<TQBase*>(node)) {
        base->saveCurrentPosition();
        base->saveCurrentRotate();
        base->saveCurrentScale();
        base->saveCurrentZOrder();
    }
    // The options may describe this layout itself. It is not entered among its own widgets, and it
    // needs no name, so the warning below is skipped as well.
    if (node == this) return node;
    // The widget still goes into use, but no animation track can find it by name.
    if (!common.name) {
        ENG_LOGW(kTag, "a widget without \"name\" is not registered (%s)", m_jsonFileName.c_str());
        return node;
    }
    // This is the key under which getSubNodeByKey finds the widget when the animation tracks are
    // read.
    addSubNode(common.name, node);
    node->setName(common.name);  // scripts and scene dumps find widgets by it
    return node;
}

// Each property is written whether or not the document has its key, so whatever the node had
// before is replaced: position 0, 0, scale 1, a centred anchor, no rotation and visible are the
// defaults.
void TQLayerJson::applyTransform(const zv::Json* options, eng::Node* node) {
    node->setZOrder(zv::Json_getInt(options, "ZOrder", 0));
    node->setPosition(zv::Json_getFloat(options, "x", 0.f), zv::Json_getFloat(options, "y", 0.f));
    node->setScaleX(zv::Json_getFloat(options, "scaleX", 1.f));
    node->setScaleY(zv::Json_getFloat(options, "scaleY", 1.f));
    node->setAnchorPoint(
        {zv::Json_getFloat(options, "anchorPointX", 0.5f), zv::Json_getFloat(options, "anchorPointY", 0.5f)});
    node->setRotation(zv::Json_getFloat(options, "rotation", 0.f));
    node->setTag(zv::Json_getInt(options, "tag", 0));
    node->setVisible(zv::Json_getBool(options, "visible", true));
}

// ---- Pictures --------------------------------------------------------------------------------------

void TQLayerJson::showPicture(TQSprite* sprite, const char* path) {
    // The same path is the name of a frame in a sprite sheet or the name of a file, depending on
    // how the whole layout was exported.
    const bool shown =
        m_usesSpriteSheets ? sprite->initWithSpriteFrameName(path) : sprite->initWithFile(path);
    // The caches named the missing picture; the placeholder keeps the widget visible and touchable.
    if (!shown) sprite->initWithTexture(eng::TextureCache::getInstance()->getPlaceholderTexture());
}

// The part that images and buttons have in common. Both call it after their picture has been set.
void TQLayerJson::applySpriteLook(const zv::Json* options, TQSprite* sprite, const CommonOptions& common) {
    // The remembered look survives texture reloads and swaps.
    sprite->setColor2(colorOf(options, "colorR", "colorG", "colorB"));
    sprite->setOpacity2(byteOf(options, "opacity"));
    sprite->touchSwallowsTouches = true;
    sprite->setFlipX(common.flipX);
    sprite->setFlipY(common.flipY);
    // With ignoreSize the sprite keeps the size it has by now, normally that of its picture.
    if (!common.ignoreSize) sprite->setContentSize(common.size);
}

eng::Node* TQLayerJson::applyImageOptions(const zv::Json* options, eng::Node* node,
                                          const CommonOptions& common) {
    // A null node fails the cast too, so one test covers both a missing node and one of another
    // class. The other readers that expect a ready node rely on the same thing.
    auto* sprite = dynamic_cast<TQSprite*>(node);
    if (!sprite) return dropWidget(common, kOtherClass);
    // Without a path the sprite keeps the picture it came with, and the placeholder is not used.
    if (const char* path = getJsonOptionsPath(options, "fileNameData")) showPicture(sprite, path);
    sprite->noClickMoveEffect();
    applySpriteLook(options, sprite, common);
    return sprite;
}

eng::Node* TQLayerJson::applyButtonOptions(const zv::Json* options, eng::Node* node,
                                           const CommonOptions& common) {
    auto* button = dynamic_cast<TQButton*>(node);
    if (!button) return dropWidget(common, kOtherClass);
    // The normal picture is both remembered and shown at once, while the pressed and disabled ones
    // are only passed on as names.
    if (const char* normal = getJsonOptionsPath(options, "normalData")) {
        button->setNormalFileName(normal);
        showPicture(button, normal);
    }
    // A pressed picture also switches the tint and opacity effects off.
    if (const char* pressed = getJsonOptionsPath(options, "pressedData"))
        button->setSelectedFileName(pressed);
    if (const char* disabled = getJsonOptionsPath(options, "disabledData"))
        button->setDisabledFileName(disabled);
    // The title label is made on first use; a button whose document says nothing of it keeps none,
    // which looks the same as one with the defaults and an empty text.
    if (hasAny(options, {"text", "textColorR", "textColorG", "textColorB", "fontSize", "fontName"})) {
        // One title key is enough to get here, and the colour and size are then written with their
        // defaults: a document with just "text" gives a white title of size 20. The text and the
        // font are set only when present.
        if (const char* text = zv::Json_getString(options, "text", nullptr)) button->setTitle(text);
        button->setTitleColor(colorOf(options, "textColorR", "textColorG", "textColorB"));
        button->setTitleFontSize(zv::Json_getFloat(options, "fontSize", 20.f));
        if (const char* font = zv::Json_getString(options, "fontName", nullptr)) button->setTitleFont(font);
    }
    button->clickAble = true;
    applySpriteLook(options, button, common);
    return button;
}

// ---- Panels and scroll containers ---------------------------------------------------------------------

eng::Node* TQLayerJson::applyPanelOptions(const zv::Json* options, eng::Node* node,
                                          const CommonOptions& common) {
    auto* layer = dynamic_cast<TQLayer*>(node);
    if (!layer) return dropWidget(common, kOtherClass);
    // The size is applied without asking ignoreSize, because a panel has no picture to take one
    // from.
    layer->setContentSize(common.size);
    // The clip rectangle covers the panel from its own corner to its full size, so a panel without
    // width and height clips to an empty area.
    if (zv::Json_getBool(options, "clipAble", false)) layer->setClipArea({{0.f, 0.f}, common.size}, false);
    layer->noClickMoveEffect();
    layer->touchSwallowsTouches = true;
    return layer;
}

eng::Node* TQLayerJson::applyScrollOptions(const zv::Json* options, eng::Node* node,
                                           const CommonOptions& common, JsonNodeType type) {
    // The container is created below, because its direction has to be known first and stands in
    // the options. A node that already exists was therefore made for some other class.
    if (node) return dropWidget(common, kOtherClass);
    // Only 1 turns horizontal scrolling off; a missing key counts as 2 and scrolls horizontally.
    const bool horizontal = zv::Json_getInt(options, "direction", 2) != 1;
    auto* scroll = dynamic_cast<TQScrollLayer*>(createJsonNodeByType(type, nullptr, nullptr, horizontal));
    // Null both when nothing was created and when the result is no TQScrollLayer.
    if (!scroll) return dropWidget(common, "no scroll container was made");
    scroll->setContentSize(common.size);
    // The empty rectangle only switches clipping on: the items clip to the scroll rectangle later.
    if (zv::Json_getBool(options, "editorClipAble", false)) scroll->setClipArea(eng::Rect(), false);
    // Of the three classes that come here, only the page view moves in pages.
    scroll->pagingEnabled = type == JsonNodeType::PageView;
    return scroll;
}

// ---- Text ---------------------------------------------------------------------------------------------

eng::Node* TQLayerJson::applyLabelOptions(const zv::Json* options, eng::Node* node,
                                          const CommonOptions& common) {
    auto* label = dynamic_cast<eng::LabelTTF*>(node);
    if (!label) return dropWidget(common, kOtherClass);
    const float areaWidth = zv::Json_getFloat(options, "areaWidth", 0.f);
    const float areaHeight = zv::Json_getFloat(options, "areaHeight", 0.f);
    // Both sides are needed for a fixed box. A width of 200 with a height of 0 gives the empty
    // size, just as if neither had been written.
    const eng::Size box =
        areaWidth != 0.f && areaHeight != 0.f ? eng::Size(areaWidth, areaHeight) : eng::Size();
    const char* text = zv::Json_getString(options, "text", nullptr);
    const char* font = zv::Json_getString(options, "fontName", nullptr);
    // Copied before the first rendering, which sets the font of the label and would overwrite the
    // name needed for a second attempt.
    const std::string fallbackFont = label->getFontName();
    // One rendering of the text with every setting, instead of one per setter.
    auto render = [&](const std::string& fontName) {
        return label->initWithString(text ? text : "", fontName, zv::Json_getFloat(options, "fontSize", 20.f),
                                     box, hAlignmentOf(zv::Json_getInt(options, "hAlignment", 1)),
                                     vAlignmentOf(zv::Json_getInt(options, "vAlignment", 1)));
    };
    // A font that cannot be used leaves the text readable in the label's own font.
    if (!render(font ? font : fallbackFont) && font) render(fallbackFont);
    label->setColor(colorOf(options, "colorR", "colorG", "colorB"));
    label->setOpacity(byteOf(options, "opacity"));
    label->setFlipX(common.flipX);
    label->setFlipY(common.flipY);
    return label;
}

eng::Node* TQLayerJson::applyBMFontOptions(const zv::Json* options, eng::Node* node,
                                           const CommonOptions& common) {
    auto* label = dynamic_cast<eng::LabelBMFont*>(node);
    if (!label) return dropWidget(common, kOtherClass);
    const char* text = zv::Json_getString(options, "text", nullptr);
    const std::string shown = text ? text : "";
    // The font has logged when it cannot be read; the label keeps the text and draws nothing.
    const char* font = getJsonOptionsPath(options, "fileNameData");
    // The two conditions lead to the same fallback: without a font path the initialiser is not
    // called at all, and when it fails the text is set on the label as it is.
    if (!font || !label->initWithString(shown, font, eng::TextHAlignment::Left)) label->setString(shown);
    label->setColor(colorOf(options, "colorR", "colorG", "colorB"));
    label->setOpacity(byteOf(options, "opacity"));
    // The size is set after the text, so that it replaces the one the text gave the label.
    if (!common.ignoreSize) label->setContentSize(common.size);
    return label;
}

// ---- Skeletons ----------------------------------------------------------------------------------------

eng::Node* TQLayerJson::applySkeletonOptions(const zv::Json* options, eng::Node* node,
                                             const CommonOptions& common) {
    // As with scroll containers, the node is made here, since the files it needs are named inside
    // the options.
    if (node) return dropWidget(common, kOtherClass);
    const char* property = zv::Json_getString(options, "customProperty", nullptr);
    // The property is a string that itself holds a JSON document, so it is parsed on its own. The
    // tree belongs to this method until it is disposed of at the end.
    zv::Json* settings = property ? zv::Json_create(property) : nullptr;
    const char* jsonFile = zv::Json_getString(settings, "JsonFile", nullptr);
    const char* atlasFile = zv::Json_getString(settings, "AtlasFile", nullptr);
    // The result is collected in a variable instead of being returned from the branches, so that
    // each outcome reaches the disposal below.
    eng::Node* made = nullptr;
    if (!jsonFile || !atlasFile) {
        dropWidget(common, "its customProperty lacks \"JsonFile\" or \"AtlasFile\"");
    } else if (!(made = createJsonNodeByType(JsonNodeType::SpineView, jsonFile, atlasFile, false))) {
        dropWidget(common, "its skeleton cannot be read");
    } else if (auto* skeleton = dynamic_cast<TQSkeletonAnimation*>(made)) {
        skeleton->noClickMoveEffect();
        if (const char* skin = zv::Json_getString(settings, "Skin", nullptr)) skeleton->setSkin(skin);
        if (const char* animation = zv::Json_getString(settings, "Animation", nullptr))
            skeleton->playAnimation(animation, zv::Json_getBool(settings, "AniLoop", false), 0);
    }
    // This must stay behind the last use of the file, skin and animation names, which are strings
    // inside this tree.
    zv::Json_dispose(settings);
    return made;
}

// Logs the reason and returns null, so that a reader can give up in a single return statement. It
// does not touch the node that was passed to the reader.
eng::Node* TQLayerJson::dropWidget(const CommonOptions& common, const char* why) const {
    ENG_LOGW(kTag, "widget \"%s\" dropped: %s (%s)", common.name ? common.name : "", why,
             m_jsonFileName.c_str());
    return nullptr;
}
