#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/JsonReadContext.h"

namespace eng {

class SkeletalAnimation;
class CurveTimeline;
class SkeletonData;
class Timeline;
struct Event;

// Reads one entry of a skeleton document's "animations" against the bones, slots and
// events already read. Internal to the skeleton reader; faults go to the context.
class AnimationJsonReader {
public:
    using Value = JsonReadContext::Value;

    AnimationJsonReader(JsonReadContext& context, const SkeletonData& data, float scale);
    // Null after a fault.
    std::unique_ptr<SkeletalAnimation> read(const std::string& name, const Value& json);

private:
    template <typename Read>
    void forEachKey(const Value& keys, Read read);
    void readCurve(const Value& key, CurveTimeline& timeline, int frame);
    void readBoneTimelines(const Value& bones, std::vector<std::unique_ptr<Timeline>>& out);
    void readSlotTimelines(const Value& slots, std::vector<std::unique_ptr<Timeline>>& out);
    void readEvents(const Value& events, std::vector<Event>& out);
    void readDrawOrder(const Value& keys, std::vector<std::unique_ptr<Timeline>>& out);
    std::vector<int> readDrawOrderKey(const Value& offsets);

    JsonReadContext& m_context;
    const SkeletonData& m_data;
    float m_scale;
};

}  // namespace eng
