#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletalAnimation.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/EventData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

namespace eng {

// Everything a skeleton file describes; shared read-only by every skeleton made from it.
class SkeletonData {
public:
    SkeletonData();
    ~SkeletonData();
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    // Lookups by name; null (or -1) when missing, without a log line.
    const BoneData* findBone(const std::string& name) const;
    int findBoneIndex(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    const EventData* findEvent(const std::string& name) const;
    const SkeletalAnimation* findAnimation(const std::string& name) const;

    const Skin* getDefaultSkin() const { return m_defaultSkin; }

    // Filled by the reader. Bones are ordered parents first; slots in setup draw order.
    std::string hash;
    float width = 0.f, height = 0.f;
    std::vector<std::unique_ptr<BoneData>> bones;
    std::vector<std::unique_ptr<SlotData>> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<SkeletalAnimation>> animations;
    // The skin named "default", found again after the skins are read.
    void setDefaultSkin(const Skin* skin) { m_defaultSkin = skin; }

private:
    const Skin* m_defaultSkin = nullptr;
};

}  // namespace eng
