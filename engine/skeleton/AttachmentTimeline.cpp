/*
 * Shows in a slot the attachment named by the key in effect. apply picks the key and hands its
 * name to resolve, which keeps one answer per key so that later frames skip the lookup by name.
 */
#include "engine/skeleton/AttachmentTimeline.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"

namespace eng {

AttachmentTimeline::AttachmentTimeline(int frameCount, int slotIndex)
    : Timeline(frameCount), m_slotIndex(slotIndex), m_names(frameCount), m_resolved(frameCount) {}

void AttachmentTimeline::setFrame(int frame, float time, std::string attachmentName) {
    m_times[frame] = time;
    m_names[frame] = std::move(attachmentName);
    // Generation 0 makes the next resolve look the new name up.
    m_resolved[frame] = {};
}

Attachment* AttachmentTimeline::resolve(const Skeleton& skeleton, int frame) const {
    Resolved& resolved = m_resolved[frame];
    const Skin* skin = skeleton.getSkin();
    const Skin* defaultSkin = skeleton.getData().getDefaultSkin();
    const uint64_t generation = Skin::generation();
    // A cached pointer is used only while the generation and both skins match the lookup that
    // produced it. A name that resolved to null is cached as well.
    if (resolved.generation != generation || resolved.skin != skin || resolved.defaultSkin != defaultSkin) {
        resolved = {skin, defaultSkin, generation, skeleton.getAttachment(m_slotIndex, m_names[frame])};
    }
    return resolved.attachment;
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float) const {
    int frame = frameAt(time);
    if (frame < 0) return;
    skeleton.getSlots()[m_slotIndex].setAttachment(m_names[frame].empty() ? nullptr : resolve(skeleton, frame));
}

}  // namespace eng
