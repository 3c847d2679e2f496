// The registered widgets of a layout, by name.

#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQScrollLayer.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"

namespace {

constexpr const char* kTag = "TQLayerJson";

// Null comes out both for a missing node and for a node of another type, so the typed getters
// below cannot tell an unknown name from a wrong type.
template <typename T>
T* narrowed(eng::Node* node) {
    return dynamic_cast<T*>(node);
}

}  // namespace

// Gives back the reference addSubNode took on each node. The two lists are parallel and must be
// emptied together. The nodes are not taken from their parents, so one still in the scene lives
// on.
void TQLayerJson::clearRegistry() {
    for (eng::Node* node : m_subNodes) node->release();
    m_subNodes.clear();
    m_subNodeKeys.clear();
}

// The first match wins. A name registered twice reaches its first node by name and the later one
// only by index.
int TQLayerJson::getSubNodeIndexByKey(std::string_view key) const {
    for (size_t i = 0; i < m_subNodeKeys.size(); ++i) {
        if (m_subNodeKeys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

// Accepts the -1 of a failed name lookup and turns it into null, so getSubNodeByKey needs no test
// of its own. The sign is tested before the cast, which would turn -1 into a huge index.
eng::Node* TQLayerJson::getSubNodeByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[static_cast<size_t>(index)] : nullptr;
}

eng::Node* TQLayerJson::getSubNodeByKey(std::string_view key) const {
    return getSubNodeByIndex(getSubNodeIndexByKey(key));
}

const std::string& TQLayerJson::getSubKeyByIndex(int index) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    if (index < 0 || index >= getSubNodeCount()) {
        ENG_LOGE(kTag, "no registered name at index %d of %d (%s)", index, getSubNodeCount(),
                 m_jsonFileName.c_str());
        return none;
    }
    return m_subNodeKeys[static_cast<size_t>(index)];
}

// Compares addresses without touching the node. The returned text belongs to the stored key, so it
// must not be kept across a change of the registry.
const char* TQLayerJson::getSubKeyByNode(const eng::Node* node) const {
    for (size_t i = 0; i < m_subNodes.size(); ++i) {
        if (m_subNodes[i] == node) return m_subNodeKeys[i].c_str();
    }
    return nullptr;
}

TQSprite* TQLayerJson::getSubSpriteByKey(std::string_view key) const {
    return narrowed<TQSprite>(getSubNodeByKey(key));
}

TQLayer* TQLayerJson::getSubLayerByKey(std::string_view key) const {
    return narrowed<TQLayer>(getSubNodeByKey(key));
}

TQButton* TQLayerJson::getSubButtonByKey(std::string_view key) const {
    return narrowed<TQButton>(getSubNodeByKey(key));
}

eng::LabelTTF* TQLayerJson::getSubLabelByKey(std::string_view key) const {
    return narrowed<eng::LabelTTF>(getSubNodeByKey(key));
}

TQSkeletonAnimation* TQLayerJson::getSubSkeletonByKey(std::string_view key) const {
    return narrowed<TQSkeletonAnimation>(getSubNodeByKey(key));
}

TQScrollLayer* TQLayerJson::getSubScrollLayerByKey(std::string_view key) const {
    return narrowed<TQScrollLayer>(getSubNodeByKey(key));
}

eng::LabelBMFont* TQLayerJson::getSubLabelBMFontByKey(std::string_view key) const {
    return narrowed<eng::LabelBMFont>(getSubNodeByKey(key));
}

void TQLayerJson::addSubNode(std::string_view key, eng::Node* node) {
    if (!node) {
        ENG_LOGE(kTag, "no node to register as \"%.*s\" (%s)", static_cast<int>(key.size()), key.data(),
                 m_jsonFileName.c_str());
        return;
    }
    // The registry holds its own reference, so the entry stays valid even when the node leaves its
    // parent. A name already in use is not refused; the new entry goes behind the old one.
    node->retain();
    m_subNodeKeys.emplace_back(key);
    m_subNodes.push_back(node);
}

void TQLayerJson::removeSubNode(std::string_view key, bool cleanup) {
    const int index = getSubNodeIndexByKey(key);
    if (index < 0) return;
    eng::Node* node = m_subNodes[static_cast<size_t>(index)];
    // The registry's reference keeps the node alive while its parent lets go, so release() comes
    // last. Erasing moves later entries down: with index 1 removed from four, the old 2 and 3
    // become 1 and 2.
    node->removeFromParentAndCleanup(cleanup);
    m_subNodes.erase(m_subNodes.begin() + index);
    m_subNodeKeys.erase(m_subNodeKeys.begin() + index);
    node->release();
}

void TQLayerJson::replaceSubNode(std::string_view key, eng::Node* node, bool copyTransform) {
    const int index = getSubNodeIndexByKey(key);
    if (index < 0 || !node) return;
    eng::Node* old = m_subNodes[static_cast<size_t>(index)];
    if (old == node) return;
    if (node->getParent()) {
        // Taking it from elsewhere would leave a hole there; the old node stays.
        ENG_LOGE(kTag, "the replacement for \"%.*s\" has a parent already (%s)", static_cast<int>(key.size()),
                 key.data(), m_jsonFileName.c_str());
        return;
    }
    if (copyTransform) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScaleX());
        node->setRotation(old->getRotation());
    }
    // Retained for the registry, apart from the parent's own hold. If the old node has no parent,
    // the new one is registered but not placed in the scene.
    node->retain();
    if (eng::Node* parent = old->getParent()) {
        parent->addChild(node, old->getZOrder(), old->getTag());
        old->removeFromParentAndCleanup(true);
    }
    // The entry is overwritten in place, so its name and index, and the indexes of all others,
    // stay as they were.
    m_subNodes[static_cast<size_t>(index)] = node;
    // Runs before the old node is released, while both pointers are still valid.
    retargetAnimations(old, node);
    old->release();
}

void TQLayerJson::setSubNodeOnClick(std::string_view key, eng::Ref* target, eng::SEL_CallFuncND selector,
                                    int effectType, int touchPriority, bool swallowsTouches) {
    // A cast across to another base class: a registered node that is not a TQBase is passed over
    // silently, like an unknown name.
    auto* base = dynamic_cast<TQBase*>(getSubNodeByKey(key));
    if (!base) return;
    base->setOnClick(target, selector);
    // Values other than 0 and 1 call neither method and leave the node's effect as it is.
    if (effectType == 0) base->noClickMoveEffect();
    if (effectType == 1) base->defaultClickMoveEffect();
    base->touchSwallowsTouches = swallowsTouches;
    base->touchPriority = touchPriority;
}
