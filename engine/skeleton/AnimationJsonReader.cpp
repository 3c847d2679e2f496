/*
 * Turns the JSON of one animation into timelines and events, resolving bone, slot and event names
 * against the skeleton data. read() hands each section to its own method, and these share
 * forEachKey() for walking and checking keys and readCurve() for the easing between them. Errors
 * are recorded in the shared context instead of being thrown: loops stop once it has failed, and
 * read() then discards what was built. Unknown timeline types only give a warning, while unknown
 * bones, slots or events fail the animation.
 */
#include "engine/skeleton/AnimationJsonReader.h"

#include "engine/skeleton/SkeletalAnimation.h"
#include "engine/skeleton/AttachmentTimeline.h"
#include "engine/skeleton/ColorTimeline.h"
#include "engine/skeleton/DrawOrderTimeline.h"
#include "engine/skeleton/RotateTimeline.h"
#include "engine/skeleton/ScaleTimeline.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TranslateTimeline.h"

namespace eng {

AnimationJsonReader::AnimationJsonReader(JsonReadContext& context, const SkeletonData& data, float scale)
    : m_context(context), m_data(data), m_scale(scale) {}

std::unique_ptr<SkeletalAnimation> AnimationJsonReader::read(const std::string& name, const Value& json) {
    JsonReadContext::Scope scope(m_context, name);
    if (!m_context.expectObject(json)) return nullptr;
    std::vector<std::unique_ptr<Timeline>> timelines;
    std::vector<Event> events;
    if (const Value* bones = m_context.object(json, "bones")) readBoneTimelines(*bones, timelines);
    if (const Value* slots = m_context.object(json, "slots")) readSlotTimelines(*slots, timelines);
    if (const Value* keys = m_context.array(json, "events")) readEvents(*keys, events);
    // Both spellings of the key are accepted. Each one present adds its own draw order timeline.
    for (const char* key : {"drawOrder", "draworder"}) {
        if (const Value* keys = m_context.array(json, key)) readDrawOrder(*keys, timelines);
    }
    // The section readers return nothing, so this is where their failures take effect. Half-filled
    // timelines may be in the list by now, and returning null keeps them from reaching a caller.
    if (m_context.failed()) return nullptr;
    return std::make_unique<SkeletalAnimation>(name, std::move(timelines), std::move(events));
}

// Visits every key of a timeline array after checking it is an object whose time
// (seconds, not negative) does not go back: read(frame, key, time).
template <typename Read>
void AnimationJsonReader::forEachKey(const Value& keys, Read read) {
    // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5, 0.3 fails. A key without a time
    // reads as 0, so it is accepted only while the keys before it are also at 0.
    float previous = 0.f;
    for (rapidjson::SizeType i = 0; i < keys.Size() && !m_context.failed(); ++i) {
        JsonReadContext::Scope scope(m_context, static_cast<int>(i));
        const Value& key = keys[i];
        if (!m_context.expectObject(key)) return;
        float time = m_context.number(key, "time", 0.f);
        if (time < 0.f || time < previous) {
            m_context.fail("time is negative or goes back");
            return;
        }
        previous = time;
        read(static_cast<int>(i), key, time);
    }
}

void AnimationJsonReader::readCurve(const Value& key, CurveTimeline& timeline, int frame) {
    auto found = key.FindMember("curve");
    // A key without a curve leaves the frame with whatever the timeline was constructed with.
    if (found == key.MemberEnd()) return;
    const Value& curve = found->value;
    if (curve.IsString() && std::string(curve.GetString()) == "stepped") {
        timeline.setCurve(frame, Curve::stepped());
    } else if (curve.IsString() && std::string(curve.GetString()) == "linear") {
        timeline.setCurve(frame, Curve::linear());
    } else if (curve.IsArray() && curve.Size() == 4 && curve[0].IsNumber() && curve[1].IsNumber() &&
               curve[2].IsNumber() && curve[3].IsNumber()) {
        timeline.setCurve(frame, Curve::bezier(curve[0].GetFloat(), curve[1].GetFloat(), curve[2].GetFloat(),
                                               curve[3].GetFloat()));
    } else {
        // Another string, or an array of three numbers, ends up here and fails the whole animation
        // instead of falling back to linear.
        m_context.fail("curve is not \"stepped\", \"linear\" or four numbers");
    }
}

void AnimationJsonReader::readBoneTimelines(const Value& bones, std::vector<std::unique_ptr<Timeline>>& out) {
    JsonReadContext::Scope bonesScope(m_context, "bones");
    for (auto bone = bones.MemberBegin(); bone != bones.MemberEnd() && !m_context.failed(); ++bone) {
        std::string boneName = bone->name.GetString();
        JsonReadContext::Scope boneScope(m_context, boneName);
        int boneIndex = m_data.findBoneIndex(boneName);
        if (boneIndex < 0) return m_context.fail("no such bone");
        if (!m_context.expectObject(bone->value)) return;
        // This loop does not test for failure itself. After a failed key, forEachKey() visits no
        // further keys, and read() drops the timelines still added.
        for (auto line = bone->value.MemberBegin(); line != bone->value.MemberEnd(); ++line) {
            std::string type = line->name.GetString();
            JsonReadContext::Scope lineScope(m_context, type);
            if (!line->value.IsArray()) return m_context.fail("not an array");
            const Value& keys = line->value;
            int count = static_cast<int>(keys.Size());
            if (type == "rotate") {
                // The frame count is fixed from the array size up front, and each key then fills
                // the frame of its own index.
                auto timeline = std::make_unique<RotateTimeline>(count, boneIndex);
                forEachKey(keys, [&](int frame, const Value& key, float time) {
                    timeline->setFrame(frame, time, m_context.number(key, "angle", 0.f));
                    readCurve(key, *timeline, frame);
                });
                out.push_back(std::move(timeline));
            } else if (type == "translate" || type == "scale") {
                bool translate = type == "translate";
                std::unique_ptr<VectorTimeline> timeline;
                if (translate)
                    timeline = std::make_unique<TranslateTimeline>(count, boneIndex);
                else
                    timeline = std::make_unique<ScaleTimeline>(count, boneIndex);
                // A missing component takes the value that changes nothing: 0 for a translation, 1
                // for a scale factor. Only translations are lengths, so only they are multiplied
                // by the reader's scale: with m_scale 0.5, a translate x of 10 is stored as 5, but
                // a scale x of 2 stays 2.
                float fallback = translate ? 0.f : 1.f;
                float scale = translate ? m_scale : 1.f;
                forEachKey(keys, [&](int frame, const Value& key, float time) {
                    timeline->setFrame(frame, time, m_context.number(key, "x", fallback) * scale,
                                       m_context.number(key, "y", fallback) * scale);
                    readCurve(key, *timeline, frame);
                });
                out.push_back(std::move(timeline));
            } else {
                m_context.warn("skipped unknown bone timeline");
            }
        }
    }
}

void AnimationJsonReader::readSlotTimelines(const Value& slots, std::vector<std::unique_ptr<Timeline>>& out) {
    JsonReadContext::Scope slotsScope(m_context, "slots");
    for (auto slot = slots.MemberBegin(); slot != slots.MemberEnd() && !m_context.failed(); ++slot) {
        std::string slotName = slot->name.GetString();
        JsonReadContext::Scope slotScope(m_context, slotName);
        int slotIndex = m_data.findSlotIndex(slotName);
        if (slotIndex < 0) return m_context.fail("no such slot");
        if (!m_context.expectObject(slot->value)) return;
        for (auto line = slot->value.MemberBegin(); line != slot->value.MemberEnd(); ++line) {
            std::string type = line->name.GetString();
            JsonReadContext::Scope lineScope(m_context, type);
            if (!line->value.IsArray()) return m_context.fail("not an array");
            const Value& keys = line->value;
            int count = static_cast<int>(keys.Size());
            if (type == "attachment") {
                auto timeline = std::make_unique<AttachmentTimeline>(count, slotIndex);
                // Attachment keys carry a name, which cannot be blended, so no curve is read for
                // them.
                forEachKey(keys, [&](int frame, const Value& key, float time) {
                    timeline->setFrame(frame, time, m_context.string(key, "name"));
                });
                out.push_back(std::move(timeline));
            } else if (type == "color") {
                auto timeline = std::make_unique<ColorTimeline>(count, slotIndex);
                forEachKey(keys, [&](int frame, const Value& key, float time) {
                    timeline->setFrame(frame, time, m_context.color(key, "color"));
                    readCurve(key, *timeline, frame);
                });
                out.push_back(std::move(timeline));
            } else {
                m_context.warn("skipped unknown slot timeline");
            }
        }
    }
}

void AnimationJsonReader::readEvents(const Value& keys, std::vector<Event>& out) {
    JsonReadContext::Scope scope(m_context, "events");
    forEachKey(keys, [&](int, const Value& key, float time) {
        const EventData* data = m_data.findEvent(m_context.requiredString(key, "name"));
        if (!data) return m_context.fail("no such event");
        // The event keeps the pointer to its definition, so that definition must outlive the
        // animation. The int, float and string values default to the definition's own when the key
        // leaves them out. Events are stored in time order because forEachKey() rejects times that
        // go back.
        Event event;
        event.data = data;
        event.time = time;
        event.intValue = m_context.integer(key, "int", data->intValue);
        event.floatValue = m_context.number(key, "float", data->floatValue);
        event.stringValue = m_context.string(key, "string", data->stringValue);
        out.push_back(std::move(event));
    });
}

void AnimationJsonReader::readDrawOrder(const Value& keys, std::vector<std::unique_ptr<Timeline>>& out) {
    JsonReadContext::Scope scope(m_context, "drawOrder");
    auto timeline = std::make_unique<DrawOrderTimeline>(static_cast<int>(keys.Size()));
    forEachKey(keys, [&](int frame, const Value& key, float time) {
        const Value* offsets = m_context.array(key, "offsets");
        // A key without offsets stores an empty order, not a list of slot indices.
        timeline->setFrame(frame, time, offsets ? readDrawOrderKey(*offsets) : std::vector<int>());
    });
    out.push_back(std::move(timeline));
}

// Offsets move listed slots (in setup order) from their setup place; the slots not
// listed keep their relative order in the places left over.
std::vector<int> AnimationJsonReader::readDrawOrderKey(const Value& offsets) {
    int slotCount = static_cast<int>(m_data.slots.size());
    // Indexed by drawing place and holding slot indices, with -1 marking a place still free.
    // `original` is the next slot in setup order that has not been dealt with.
    std::vector<int> order(slotCount, -1);
    std::vector<int> unchanged;
    int original = 0;
    for (rapidjson::SizeType i = 0; i < offsets.Size(); ++i) {
        JsonReadContext::Scope scope(m_context, static_cast<int>(i));
        if (!m_context.expectObject(offsets[i])) return {};
        int slotIndex = m_data.findSlotIndex(m_context.requiredString(offsets[i], "slot"));
        int offset = m_context.integer(offsets[i], "offset", 0);
        if (m_context.failed()) return {};
        // One test covers three cases: an unknown slot gives a negative index, while a repeated or
        // out-of-order slot lies behind `original`. It also guarantees that the loop below, which
        // only counts upwards, reaches slotIndex.
        if (slotIndex < original) {
            m_context.fail("no such slot, or slots out of setup order");
            return {};
        }
        while (original != slotIndex) unchanged.push_back(original++);
        int place = original + offset;
        if (place < 0 || place >= slotCount || order[place] != -1) {
            m_context.fail("offset leaves the draw order or collides");
            return {};
        }
        order[place] = original++;
    }
    while (original < slotCount) unchanged.push_back(original++);
    // Filling from the last place down matches taking slots off the end of `unchanged`, which
    // preserves their order. With four slots and slot 0 offset by 2, place 2 holds 0 and
    // `unchanged` is 1, 2, 3, giving 1, 2, 0, 3. Every slot is either placed or in `unchanged`, so
    // the free places and the remaining slots run out together.
    for (int place = slotCount - 1; place >= 0; --place) {
        if (order[place] != -1) continue;
        order[place] = unchanged.back();
        unchanged.pop_back();
    }
    return order;
}

}  // namespace eng
