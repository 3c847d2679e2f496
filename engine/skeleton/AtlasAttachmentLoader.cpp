/*
 * Builds a region attachment from the atlas region whose name equals the attachment's path, or
 * logs a line and returns null when there is none.
 */
#include "engine/skeleton/AtlasAttachmentLoader.h"

#include "engine/base/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/RegionAttachment.h"

namespace eng {

std::unique_ptr<RegionAttachment> AtlasAttachmentLoader::newRegionAttachment(const Skin*,
                                                                             const std::string& name,
                                                                             const std::string& path) {
    const AtlasRegion* region = m_atlas.findRegion(path);
    if (!region) {
        ENG_LOGW("AtlasAttachmentLoader", "no atlas region %s (attachment %s)", path.c_str(), name.c_str());
        return nullptr;
    }
    auto attachment = std::make_unique<RegionAttachment>(name);
    attachment->setPath(path);
    attachment->setRegion(*region);
    // Uses the size from before blank edges were stripped, so the attachment keeps the dimensions
    // of the full picture.
    attachment->setWidth(static_cast<float>(region->originalWidth));
    attachment->setHeight(static_cast<float>(region->originalHeight));
    return attachment;
}

}  // namespace eng
