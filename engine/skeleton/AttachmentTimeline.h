#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace eng {

class Attachment;
class Skin;

// Keys that switch what a slot shows; an empty name shows nothing. Not mixed: the key
// in effect always wins.
class AttachmentTimeline : public Timeline {
public:
    AttachmentTimeline(int frameCount, int slotIndex);

    void setFrame(int frame, float time, std::string attachmentName);
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    int getSlotIndex() const { return m_slotIndex; }

private:
    // What a key's name resolved to in a skeleton's skins: looked up by name once per skin
    // rather than every frame. Main thread (skeletons are applied there).
    struct Resolved {
        const Skin* skin = nullptr;
        const Skin* defaultSkin = nullptr;
        uint64_t generation = 0;  // Skin::generation() starts above 0: nothing resolved yet
        Attachment* attachment = nullptr;
    };
    Attachment* resolve(const Skeleton& skeleton, int frame) const;

    int m_slotIndex;
    std::vector<std::string> m_names;
    mutable std::vector<Resolved> m_resolved;
};

}  // namespace eng
