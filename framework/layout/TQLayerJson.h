#pragma once

// A screen built from a layout document. Sections of this header:
//   1. creation and loading                       (TQLayerJson.cpp)
//   2. the sub-node registry                      (TQLayerJsonRegistry.cpp)
//   3. node reading and options                   (TQLayerJson.cpp, TQLayerJsonOptions.cpp)
//   4. timelines                                  (TQLayerJsonAnimation.cpp)

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Selectors.h"
#include "framework/layout/JsonNodeType.h"
#include "framework/layout/TQJsonAnimation.h"
#include "framework/node/TQLayer.h"

namespace eng {
class Action;
class ActionInterval;
class LabelBMFont;
class LabelTTF;
}  // namespace eng
namespace zv {
struct Json;
}

class TQButton;
class TQScrollLayer;
class TQSkeletonAnimation;
class TQSprite;

// A TQLayer that reads a layout document (JSON from the layout editor), builds the widget tree it
// describes under itself and registers every named widget, so game code finds "buttonOK" or "dish"
// by name, replaces or removes it and wires click handlers to it. The document's root widget
// describes this layer and is never registered. Game classes create one per document or derive
// from it and override initFromJsonFile.
class TQLayerJson : public TQLayer {
public:
    // ---- 1. Creation and loading ----------------------------------------------------------------
    // A layer showing the document (empty, with a log line, when the file cannot be read or parsed).
    static TQLayerJson* create(const std::string& path);
    // An empty layer without a document.
    static TQLayerJson* create();
    ~TQLayerJson() override;

    // Removes all children and registered names, then builds the document. False only when the
    // layer itself cannot be initialised.
    virtual bool initFromJsonFile(const std::string& path);
    // The bare node of a class: the skeleton one from its two files, a scroll container in the given
    // direction; null for JsonNodeType::None (and a skeleton whose files cannot be read).
    virtual eng::Node* createJsonNodeByType(JsonNodeType type, const char* jsonFile, const char* atlasFile,
                                            bool horizontal);
    const std::string& getJsonFileName() const { return m_jsonFileName; }
    // Set once a document lists its sprite sheets: pictures are then sprite-frame names.
    bool isUsesSpriteSheets() const { return m_usesSpriteSheets; }

    // The class named by the object's "classname".
    static JsonNodeType getJsonNodeType(const zv::Json* json);
    // The "path" string of the sub-object `key`, or null when either is missing.
    static const char* getJsonOptionsPath(const zv::Json* json, const char* key);

    // Timelines of the document's "animation" section ("actionlist"), read once the widget tree is
    // complete. A name read again replaces the timeline of that name.
    virtual void readAllJsonAnimation(const zv::Json* section);

    // ---- 2. Sub-node registry (names compared as exact bytes; the first match wins) ---------------
    // Entries keep their node alive, so a node taken out of the tree behind the registry's back is
    // still safe to look at (though no longer shown).
    int getSubNodeCount() const { return static_cast<int>(m_subNodes.size()); }
    int getSubNodeIndexByKey(std::string_view key) const;  // -1 when not registered
    eng::Node* getSubNodeByIndex(int index) const;         // null out of range
    eng::Node* getSubNodeByKey(std::string_view key) const;
    // "" (and a log line) out of range.
    const std::string& getSubKeyByIndex(int index) const;
    // The name of the first entry holding `node`, null when none does.
    const char* getSubKeyByNode(const eng::Node* node) const;
    // The registered node narrowed to a class; null when missing or of another class.
    TQSprite* getSubSpriteByKey(std::string_view key) const;
    TQLayer* getSubLayerByKey(std::string_view key) const;
    TQButton* getSubButtonByKey(std::string_view key) const;
    eng::LabelTTF* getSubLabelByKey(std::string_view key) const;
    TQSkeletonAnimation* getSubSkeletonByKey(std::string_view key) const;
    eng::LabelBMFont* getSubLabelBMFontByKey(std::string_view key) const;
    TQScrollLayer* getSubScrollLayerByKey(std::string_view key) const;

    // Appends an entry; the node tree is not touched.
    void addSubNode(std::string_view key, eng::Node* node);
    // Takes the node out of its parent (cleanup stops its actions and timers) and drops the entry.
    void removeSubNode(std::string_view key, bool cleanup);
    // Puts `node` where the registered node was: same parent, z-order and tag (and with copyTransform
    // its position, uniform scale and rotation); the old node leaves with cleanup and the entry holds
    // the new one. Nothing when the name is not registered or `node` is the registered node already.
    void replaceSubNode(std::string_view key, eng::Node* node, bool copyTransform);
    // Wires a click handler (node, eng::Touch*) to an interactive widget. effectType 0 switches the
    // pressed look off, 1 sets the standard one, any other value keeps the widget's own.
    void setSubNodeOnClick(std::string_view key, eng::Ref* target, eng::SEL_CallFuncND selector,
                           int effectType, int touchPriority, bool swallowsTouches);

    // ---- 4. Timelines ----------------------------------------------------------------------------
    // A timeline's tracks run on its widgets' action managers, so they follow the scene's pauses.
    // A name the document does not define answers false or 0, logs one line and changes nothing.
    // Runs the timeline from its start; stopAll stops every action of its widgets first, otherwise
    // only those carrying its tracks' tags (a timeline sharing a tag on a widget is stopped there).
    bool playAnimation(std::string_view name, bool stopAll);
    bool stopAnimation(std::string_view name);
    bool isAnimationPlaying(std::string_view name) const;
    bool isAnimationLoop(std::string_view name) const;
    // Seconds until the timeline's longest track ends (one round of a looping one).
    float getAnimationDuration(std::string_view name) const;
    // Every timeline, in ascending order of names.
    void playAllAnimation(bool stopAll);
    void stopAllAnimation();
    // The names of the timelines, ascending.
    std::vector<std::string> getAnimationNames() const;
    // The timeline of that name, null (quietly) when there is none.
    TQJsonAnimation* getAnimation(std::string_view name) const;

protected:
    TQLayerJson() = default;

    // ---- 3. Node reading ------------------------------------------------------------------------
    // A child widget of `parent` built with its subtree, or null when the widget is skipped.
    eng::Node* createJsonNode(const zv::Json* widget, eng::Node* parent);
    // Applies the options to `node` (made here for the classes that need their options first), places
    // it in `parent` (null for the root, whose position stays as read), then adds the children;
    // answers the configured node, or null when the widget is dropped.
    eng::Node* readJsonNode(const zv::Json* widget, eng::Node* node, const eng::Node* parent);
    // The options of one widget; `type` becomes the class named inside them. Registers the node.
    eng::Node* readJsonNodeOptions(const zv::Json* options, eng::Node* node, JsonNodeType& type);

    // ---- 4. Timeline reading ----------------------------------------------------------------------
    // One entry of "actionlist"; ignored without "name" or tracks.
    void readJsonAnimation(const zv::Json* animation);
    // The action of one track on `node`, tagged with its "ActionTag"; null without key frames.
    // Raises maxTime to the track's end.
    eng::Action* readJsonNodeAnimation(eng::Node* node, const zv::Json* track, bool loop, float unitTime,
                                       float& maxTime);
    // The step that takes `node` to one key frame in `duration` seconds, eased by its "tweenType".
    eng::ActionInterval* readJsonNodeAnimationFrame(eng::Node* node, const zv::Json* frame, float duration);

private:
    struct CommonOptions;

    // The timeline of that name, or null with a log line naming the operation.
    TQJsonAnimation* findAnimation(std::string_view name, const char* operation) const;
    // Tracks that animated `from` follow the widget that replaced it.
    void retargetAnimations(eng::Node* from, eng::Node* to);

    void clearRegistry();
    void loadSpriteSheets(const zv::Json* document, const std::string& path);
    // Positions in the document are measured from the parent's anchor point.
    static void placeInParent(eng::Node* node, const eng::Node& parent);
    // Moves a column's children down so that the first one's top fits in the list.
    static void shiftVerticalList(eng::Node* list, const eng::Node* firstChild);

    // Per class; each answers the node to keep, or null (with a log line) to drop the widget.
    eng::Node* applyImageOptions(const zv::Json* options, eng::Node* node, const CommonOptions& common);
    eng::Node* applyButtonOptions(const zv::Json* options, eng::Node* node, const CommonOptions& common);
    eng::Node* applyPanelOptions(const zv::Json* options, eng::Node* node, const CommonOptions& common);
    eng::Node* applyScrollOptions(const zv::Json* options, eng::Node* node, const CommonOptions& common,
                                  JsonNodeType type);
    eng::Node* applyLabelOptions(const zv::Json* options, eng::Node* node, const CommonOptions& common);
    eng::Node* applySkeletonOptions(const zv::Json* options, eng::Node* node, const CommonOptions& common);
    eng::Node* applyBMFontOptions(const zv::Json* options, eng::Node* node, const CommonOptions& common);
    // Colour, opacity, swallowing, flips and size shared by pictures and buttons.
    void applySpriteLook(const zv::Json* options, TQSprite* sprite, const CommonOptions& common);
    // Shows the picture by sprite-frame name or by file; a missing one shows the placeholder.
    void showPicture(TQSprite* sprite, const char* path);
    void applyTransform(const zv::Json* options, eng::Node* node);
    eng::Node* createSkeleton(const char* jsonFile, const char* atlasFile);
    eng::Node* dropWidget(const CommonOptions& common, const char* why) const;

    std::vector<std::string> m_subNodeKeys;
    std::vector<eng::Node*> m_subNodes;  // retained, parallel to m_subNodeKeys
    bool m_usesSpriteSheets = false;
    std::string m_jsonFileName;
    // The first skeleton node of each skeleton file, while a document loads.
    std::unordered_map<std::string, TQSkeletonAnimation*> m_skeletonsByFile;
    // Ordered by name, as playAllAnimation goes through them.
    std::map<std::string, std::unique_ptr<TQJsonAnimation>, std::less<>> m_animations;
};
