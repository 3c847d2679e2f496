#pragma once

#include "engine/skeleton/AttachmentLoader.h"

namespace eng {

class Atlas;

// Finds each attachment's picture as the atlas region named by its path.
class AtlasAttachmentLoader : public AttachmentLoader {
public:
    explicit AtlasAttachmentLoader(const Atlas& atlas) : m_atlas(atlas) {}

    std::unique_ptr<RegionAttachment> newRegionAttachment(const Skin* skin, const std::string& name,
                                                          const std::string& path) override;

private:
    const Atlas& m_atlas;
};

}  // namespace eng
