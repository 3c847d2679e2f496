#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "PngSize.h"

// A skeleton data file and its atlas as the content ships them, read for what the
// game relies on: skin, animation and slot names, and whether every attachment finds
// its atlas region on a page of the size the atlas states.
class SkeletonContent {
public:
    // False, with problems() saying why, when either file cannot be read.
    bool load(const std::string& resourcesDir, const std::string& skeletonFile, const std::string& atlasFile);

    bool hasSkin(const std::string& name) const { return m_skins.count(name) > 0; }
    bool hasAnimation(const std::string& name) const { return m_animations.count(name) > 0; }
    bool hasSlot(const std::string& name) const { return m_slotSetup.count(name) > 0; }
    // Size of the attachment a slot shows in the set-up pose (any skin), {0, 0} if none.
    PngSize setupAttachmentSize(const std::string& slot) const;

    // One line per fault: a missing region, a region off its page, a page whose
    // picture differs from the stated size, an animation naming an unknown slot or bone.
    const std::vector<std::string>& problems() const { return m_problems; }

private:
    struct Region {
        std::string page;
        int x = 0, y = 0, width = 0, height = 0;
    };
    bool readAtlas(const std::string& resourcesDir, const std::string& atlasFile);

    std::set<std::string> m_skins, m_animations;
    std::map<std::string, std::string> m_slotSetup;  // slot -> set-up attachment name
    std::map<std::string, PngSize> m_setupSizes;     // slot -> size of that attachment
    std::map<std::string, Region> m_regions;
    std::vector<std::string> m_problems;
};
