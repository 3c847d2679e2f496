#include "framework/skeleton/TQSkeletonData.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

TQSkeletonData::TQSkeletonData(std::unique_ptr<eng::SkeletonData> data, std::unique_ptr<eng::Atlas> atlas)
    : m_data(std::move(data)), m_atlas(std::move(atlas)) {}

TQSkeletonData::~TQSkeletonData() {
    // Attachments hold the atlas's textures without a reference: the data goes first.
    m_data.reset();
    m_atlas.reset();
}
