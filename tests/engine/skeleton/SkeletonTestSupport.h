#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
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

inline std::unique_ptr<eng::SkeletonData> readSkeleton(const std::string& json, float scale = 1.f) {
    PlainLoader loader;
    eng::SkeletonJson reader(loader);
    reader.setScale(scale);
    return reader.readSkeletonData(json, "fixture");
}

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        lines().clear();
        eng::setLogSink([](eng::LogLevel, const char* tag, const char* message) {
            lines().push_back(std::string(tag) + ": " + message);
        });
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> captured;
        return captured;
    }
    std::string joined() const {
        std::string all;
        for (const auto& line : lines()) all += line + "\n";
        return all;
    }
};

}  // namespace skeleton_test
