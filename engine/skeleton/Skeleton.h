#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Slot.h"

namespace eng {

class Attachment;
class SkeletonData;
class Skin;

// A posable instance of skeleton data: its bones, slots, draw order and skin.
// Lookups by unknown names log one line and return null or false.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);  // in the setup pose, world transform not yet computed
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return m_data; }

    // Pose.
    void updateWorldTransform();  // parents before children
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();  // colours, setup attachments and the setup draw order

    // Bones and slots (same order as in the data).
    std::vector<Bone>& getBones() { return m_bones; }
    const std::vector<Bone>& getBones() const { return m_bones; }
    std::vector<Slot>& getSlots() { return m_slots; }
    const std::vector<Slot>& getSlots() const { return m_slots; }
    std::vector<Slot*>& getDrawOrder() { return m_drawOrder; }
    const std::vector<Slot*>& getDrawOrder() const { return m_drawOrder; }
    Bone* getRootBone() { return m_bones.empty() ? nullptr : &m_bones.front(); }
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    // Skins. Switching skins swaps the attachments shown from the old skin for the new
    // skin's ones of the same names; with no skin before, the setup attachments appear.
    const Skin* getSkin() const { return m_skin; }
    bool setSkin(const std::string& name);  // "" removes the skin
    void setSkin(const Skin* skin);

    // Attachments: the skin's, else the default skin's.
    Attachment* getAttachment(int slotIndex, const std::string& attachmentName) const;
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    // An empty attachment name empties the slot.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    bool getFlipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool getFlipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }

private:
    int slotIndex(const std::string& name) const;

    const SkeletonData& m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<Slot*> m_drawOrder;
    const Skin* m_skin = nullptr;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace eng
