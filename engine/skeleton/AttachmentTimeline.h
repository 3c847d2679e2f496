#pragma once

#include <string>

#include "engine/skeleton/Timeline.h"

namespace eng {

// Keys that switch what a slot shows; an empty name shows nothing. Not mixed: the key
// in effect always wins.
class AttachmentTimeline : public Timeline {
public:
    AttachmentTimeline(int frameCount, int slotIndex);

    void setFrame(int frame, float time, std::string attachmentName);
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    int getSlotIndex() const { return m_slotIndex; }

private:
    int m_slotIndex;
    std::vector<std::string> m_names;
};

}  // namespace eng
