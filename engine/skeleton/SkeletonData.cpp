/*
 * Finds the parts of loaded skeleton data by name with linear scans that compare whole strings and
 * return the first match. Bones, slots and events share the two templates below, while skins and
 * animations are scanned separately because their names come from getName(). Returned pointers are
 * owned by the data and end with it.
 */
#include "engine/skeleton/SkeletonData.h"

namespace eng {

namespace {

// The result is the position in the vector: with items root and arm, arm gives 1 and leg gives -1.
template <typename T>
int indexByName(const std::vector<std::unique_ptr<T>>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->name == name) return static_cast<int>(i);
    }
    return -1;
}

template <typename T>
const T* findByName(const std::vector<std::unique_ptr<T>>& items, const std::string& name) {
    int index = indexByName(items, name);
    return index < 0 ? nullptr : items[index].get();
}

}  // namespace

SkeletonData::SkeletonData() = default;

SkeletonData::~SkeletonData() = default;

const BoneData* SkeletonData::findBone(const std::string& name) const {
    return findByName(bones, name);
}

int SkeletonData::findBoneIndex(const std::string& name) const {
    return indexByName(bones, name);
}

const SlotData* SkeletonData::findSlot(const std::string& name) const {
    return findByName(slots, name);
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    return indexByName(slots, name);
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    return findByName(events, name);
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& skin : skins) {
        if (skin->getName() == name) return skin.get();
    }
    return nullptr;
}

const SkeletalAnimation* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& animation : animations) {
        if (animation->getName() == name) return animation.get();
    }
    return nullptr;
}

}  // namespace eng
