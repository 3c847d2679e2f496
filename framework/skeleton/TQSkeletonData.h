#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace eng {
class Atlas;
class SkeletonData;
}  // namespace eng

// One parsed skeleton and the atlas it was read with, shared by every skeleton node made from
// it. It starts with one reference, its creator's (the cache); each node retains it. The last
// release disposes of the skeleton data first, then of the atlas its attachments point into.
class TQSkeletonData : public eng::Ref {
public:
    // `atlas` may be null for data whose attachments need none.
    TQSkeletonData(std::unique_ptr<eng::SkeletonData> data, std::unique_ptr<eng::Atlas> atlas);
    ~TQSkeletonData() override;

    const eng::SkeletonData& getSkeletonData() const { return *m_data; }
    const eng::Atlas* getAtlas() const { return m_atlas.get(); }

private:
    std::unique_ptr<eng::SkeletonData> m_data;
    std::unique_ptr<eng::Atlas> m_atlas;
};
