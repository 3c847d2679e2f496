#pragma once

#include "engine/base/Color.h"

namespace eng {

class Attachment;
class Bone;
struct SlotData;

// A posed slot: the bone it follows, its tint and what it shows right now.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone);

    const SlotData& getData() const { return m_data; }
    Bone& getBone() const { return m_bone; }
    Attachment* getAttachment() const { return m_attachment; }
    // Not owned: attachments belong to skins (or to whoever made them).
    void setAttachment(Attachment* attachment) { m_attachment = attachment; }

    Color4F color;

private:
    const SlotData& m_data;
    Bone& m_bone;
    Attachment* m_attachment = nullptr;
};

}  // namespace eng
