#include "engine/skeleton/AttachmentTimeline.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Slot.h"

namespace eng {

AttachmentTimeline::AttachmentTimeline(int frameCount, int slotIndex)
    : Timeline(frameCount), m_slotIndex(slotIndex), m_names(frameCount) {}

void AttachmentTimeline::setFrame(int frame, float time, std::string attachmentName) {
    m_times[frame] = time;
    m_names[frame] = std::move(attachmentName);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float) const {
    int frame = frameAt(time);
    if (frame < 0) return;
    const std::string& name = m_names[frame];
    skeleton.getSlots()[m_slotIndex].setAttachment(name.empty() ? nullptr
                                                                : skeleton.getAttachment(m_slotIndex, name));
}

}  // namespace eng
