/*
 * Turns a JSON string into skeleton data for tests, with a loader that makes bare region
 * attachments holding just a name and a path.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace skeleton_test {

// Region attachments without a picture, so skeleton documents need no atlas.
class PlainLoader : public eng::AttachmentLoader {
public:
    std::unique_ptr<eng::RegionAttachment> newRegionAttachment(const eng::Skin*, const std::string& name,
                                                               const std::string& path) override {
        auto attachment = std::make_unique<eng::RegionAttachment>(name);
        attachment->setPath(path);
        return attachment;
    }
};

// Loader and reader are locals that end with the call; the caller owns the returned data. Scale is
// set before reading because the reader applies it while parsing.
inline std::unique_ptr<eng::SkeletonData> readSkeleton(const std::string& json, float scale = 1.f) {
    PlainLoader loader;
    eng::SkeletonJson reader(loader);
    reader.setScale(scale);
    return reader.readSkeletonData(json, "fixture");
}

}  // namespace skeleton_test
