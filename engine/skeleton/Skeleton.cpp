/*
 * Builds a posable skeleton from shared data and keeps its bones, slots, draw order and current
 * skin in step. Bones, slots and draw order refer to one another by address, so the constructor
 * sizes the vectors once and no method here grows them afterwards. Name lookups ask the data for
 * an index, which then selects the element in this instance's own vectors. Setup pose and skin
 * calls do not recompute world transforms; updateWorldTransform has to follow any change to the
 * bones.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

namespace {

constexpr const char* kTag = "Skeleton";

}  // namespace

Skeleton::Skeleton(const SkeletonData& data) : m_data(data) {
    // Reserved up front: bones point at their parents and slots at their bones.
    m_bones.reserve(data.bones.size());
    // A parent must come earlier in the data, because its element is addressed here before the
    // child is built. Bone 2 with parent index 0 gets &m_bones[0].
    for (const auto& boneData : data.bones) {
        Bone* parent = boneData->parent ? &m_bones[boneData->parent->index] : nullptr;
        m_bones.emplace_back(*boneData, parent);
    }
    m_slots.reserve(data.slots.size());
    for (const auto& slotData : data.slots) m_slots.emplace_back(*slotData, m_bones[slotData->bone->index]);
    m_drawOrder.resize(m_slots.size());
    // No skin is set yet, so the setup attachments come from the default skin. This writes
    // m_drawOrder by index and needs the resize above.
    setSlotsToSetupPose();
}

void Skeleton::updateWorldTransform() {
    for (Bone& bone : m_bones) bone.updateWorldTransform(m_flipX, m_flipY);
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : m_bones) bone.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        slot.color = slot.getData().color;
        const std::string& name = slot.getData().attachmentName;
        // A name found in neither the current skin nor the default one empties the slot, without a
        // log line.
        slot.setAttachment(name.empty() ? nullptr : getAttachment(static_cast<int>(i), name));
        m_drawOrder[i] = &slot;
    }
}

Bone* Skeleton::findBone(const std::string& name) {
    int index = m_data.findBoneIndex(name);
    if (index < 0) {
        ENG_LOGW(kTag, "no bone named %s", name.c_str());
        return nullptr;
    }
    return &m_bones[index];
}

Slot* Skeleton::findSlot(const std::string& name) {
    int index = slotIndex(name);
    return index < 0 ? nullptr : &m_slots[index];
}

int Skeleton::slotIndex(const std::string& name) const {
    int index = m_data.findSlotIndex(name);
    if (index < 0) ENG_LOGW(kTag, "no slot named %s", name.c_str());
    return index;
}

bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        setSkin(nullptr);
        return true;
    }
    const Skin* skin = m_data.findSkin(name);
    if (!skin) {
        ENG_LOGW(kTag, "no skin named %s", name.c_str());
        return false;
    }
    setSkin(skin);
    return true;
}

void Skeleton::setSkin(const Skin* skin) {
    if (skin == m_skin) return;
    if (skin && m_skin) {
        m_skin->forEachAttachment([&](int slot, const std::string& name, Attachment* attachment) {
            // A slot that shows something other than the old skin's attachment, or whose name the
            // new skin lacks, is left as it is.
            if (m_slots[slot].getAttachment() != attachment) return;
            if (Attachment* replacement = skin->getAttachment(slot, name))
                m_slots[slot].setAttachment(replacement);
        });
    } else if (skin) {
        // With no old skin to match against, the setup name of each slot is looked up in the new
        // skin, and a hit replaces whatever the slot shows.
        for (size_t i = 0; i < m_slots.size(); ++i) {
            const std::string& name = m_slots[i].getData().attachmentName;
            if (name.empty()) continue;
            if (Attachment* attachment = skin->getAttachment(static_cast<int>(i), name)) {
                m_slots[i].setAttachment(attachment);
            }
        }
    }
    // Set last, since the swap above still reads the old skin. Null only clears the pointer: slots
    // keep what they show.
    m_skin = skin;
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& attachmentName) const {
    if (m_skin) {
        if (Attachment* attachment = m_skin->getAttachment(slotIndex, attachmentName)) return attachment;
    }
    const Skin* defaultSkin = m_data.getDefaultSkin();
    return defaultSkin ? defaultSkin->getAttachment(slotIndex, attachmentName) : nullptr;
}

Attachment* Skeleton::getAttachment(const std::string& slotName, const std::string& attachmentName) const {
    int index = slotIndex(slotName);
    return index < 0 ? nullptr : getAttachment(index, attachmentName);
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    int index = slotIndex(slotName);
    if (index < 0) return false;
    if (attachmentName.empty()) {
        m_slots[index].setAttachment(nullptr);
        return true;
    }
    Attachment* attachment = getAttachment(index, attachmentName);
    if (!attachment) {
        ENG_LOGW(kTag, "no attachment %s for slot %s", attachmentName.c_str(), slotName.c_str());
        return false;
    }
    m_slots[index].setAttachment(attachment);
    return true;
}

}  // namespace eng
