#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>

namespace eng {

class Atlas;
class AttachmentLoader;
class JsonReadContext;
class SkeletonData;

// Reads skeleton data from a JSON skeleton document (what is read: README.md here).
// A fault gives null data and one log line with the source and the place.
class SkeletonJson {
public:
    explicit SkeletonJson(AttachmentLoader& loader);
    // Uses an atlas-backed attachment loader of its own.
    explicit SkeletonJson(const Atlas& atlas);
    ~SkeletonJson();
    SkeletonJson(const SkeletonJson&) = delete;
    SkeletonJson& operator=(const SkeletonJson&) = delete;

    // Multiplies lengths and positions (bones, attachments, translate keys) while reading.
    void setScale(float scale) { m_scale = scale; }
    float getScale() const { return m_scale; }

    std::unique_ptr<SkeletonData> readSkeletonDataFile(const std::string& path);
    // `sourceName` labels log lines.
    std::unique_ptr<SkeletonData> readSkeletonData(const std::string& json,
                                                   const std::string& sourceName = "text");
    // The last fault ("" after a good read).
    const std::string& getError() const { return m_error; }

private:
    bool fail(const std::string& sourceName, const std::string& what);
    void readBones(JsonReadContext& context, const rapidjson::Value& document, SkeletonData& data);
    void readSlots(JsonReadContext& context, const rapidjson::Value& document, SkeletonData& data);
    void readSkins(JsonReadContext& context, const rapidjson::Value& document, SkeletonData& data);
    void readEvents(JsonReadContext& context, const rapidjson::Value& document, SkeletonData& data);
    void readAnimations(JsonReadContext& context, const rapidjson::Value& document, SkeletonData& data);

    std::unique_ptr<AttachmentLoader> m_ownLoader;
    AttachmentLoader& m_loader;
    float m_scale = 1.f;
    std::string m_error;
};

}  // namespace eng
