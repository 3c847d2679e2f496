/*
 * Turns JSON text into a SkeletonData, section by section, resolving names to pointers and indices
 * as it goes. The sections run in a fixed order because each one looks up what earlier ones
 * stored: slots need bones, skins need slots, and the animation reader is given the filled data.
 * Faults are collected in a JsonReadContext, whose nested Scope objects name the place being read.
 * The caller gets either complete data or null, with the fault kept in m_error and logged once by
 * fail().
 */
#include "engine/skeleton/SkeletonJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/skeleton/AnimationJsonReader.h"
#include "engine/skeleton/AtlasAttachmentLoader.h"
#include "engine/skeleton/JsonReadContext.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonHooks.h"

namespace eng {

namespace {

using Value = rapidjson::Value;
using Scope = JsonReadContext::Scope;

// Line and column (both from 1) of a byte offset, for parse faults.
std::string lineAndColumn(const std::string& text, size_t offset) {
    int line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

SkeletonJson::SkeletonJson(AttachmentLoader& loader) : m_loader(loader) {}

// m_loader refers to the object held by m_ownLoader, so m_ownLoader must stay declared before
// m_loader in the class: members are initialised in declaration order, not in the order written
// here.
SkeletonJson::SkeletonJson(const Atlas& atlas)
    : m_ownLoader(std::make_unique<AtlasAttachmentLoader>(atlas)), m_loader(*m_ownLoader) {}

SkeletonJson::~SkeletonJson() = default;

// Stores the bare message for getError() and logs it with the source added. The result is false in
// every case, and the callers here return null themselves.
bool SkeletonJson::fail(const std::string& sourceName, const std::string& what) {
    m_error = what;
    logContentFault(LogLevel::Error, "SkeletonJson", sourceName, "%s (%s)", what.c_str(), sourceName.c_str());
    return false;
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
    std::string text;
    if (!SkeletonHooks::readFile(path, text)) {
        fail(path, "cannot read file");
        return nullptr;
    }
    return readSkeletonData(text, path);
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonData(const std::string& json,
                                                             const std::string& sourceName) {
    // Cleared at the start so that a fault from an earlier read does not survive a good one.
    m_error.clear();
    rapidjson::Document document;
    // The length is passed along, so the parser does not have to look for a terminating null.
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        fail(sourceName, std::string("malformed JSON: ") +
                             rapidjson::GetParseError_En(document.GetParseError()) + " at " +
                             lineAndColumn(json, document.GetErrorOffset()));
        return nullptr;
    }
    JsonReadContext context(sourceName);
    // Valid JSON may still have an array or a plain value at its root; the member lookups below
    // need an object.
    if (!context.expectObject(document)) {
        fail(sourceName, context.getError());
        return nullptr;
    }
    auto data = std::make_unique<SkeletonData>();
    if (const Value* skeleton = context.object(document, "skeleton")) {
        Scope scope(context, "skeleton");
        data->hash = context.string(*skeleton, "hash");
        data->width = context.number(*skeleton, "width", 0.f);
        data->height = context.number(*skeleton, "height", 0.f);
    }
    // Keep this order. A slot finds its bone, and a skin its slot, only among entries already
    // stored in data.
    readBones(context, document, *data);
    readSlots(context, document, *data);
    readSkins(context, document, *data);
    readEvents(context, document, *data);
    readAnimations(context, document, *data);
    // One check is enough for all sections, because their loops stop as soon as the context has
    // failed. The partly filled data is destroyed on return.
    if (context.failed()) {
        fail(sourceName, context.getError());
        return nullptr;
    }
    return data;
}

void SkeletonJson::readBones(JsonReadContext& context, const Value& document, SkeletonData& data) {
    const Value* bones = context.array(document, "bones");
    if (!bones) return;
    Scope scope(context, "bones");
    for (rapidjson::SizeType i = 0; i < bones->Size() && !context.failed(); ++i) {
        Scope boneScope(context, static_cast<int>(i));
        const Value& json = (*bones)[i];
        if (!context.expectObject(json)) return;
        auto bone = std::make_unique<BoneData>();
        bone->name = context.requiredString(json, "name");
        // The index equals the bone's position in data.bones, since each pass either appends one
        // bone or ends the read. Skeleton relies on this when it links parents and slots to its
        // own bones.
        bone->index = static_cast<int>(i);
        std::string parent = context.string(json, "parent");
        if (!parent.empty()) {
            // Only bones already stored can be found, which enforces parents first and also
            // rejects a bone that names itself. The pointer stays valid while the vector grows,
            // because each BoneData has its own heap allocation.
            bone->parent = data.findBone(parent);
            if (!bone->parent) return context.fail("parent bone " + parent + " is not listed before");
        }
        // Only lengths and positions are scaled; rotation and scale factors are kept as read. With
        // m_scale 0.5, a length of 80 becomes 40 while a scaleX of 2 stays 2.
        bone->length = context.number(json, "length", 0.f) * m_scale;
        bone->x = context.number(json, "x", 0.f) * m_scale;
        bone->y = context.number(json, "y", 0.f) * m_scale;
        bone->rotation = context.number(json, "rotation", 0.f);
        bone->scaleX = context.number(json, "scaleX", 1.f);
        bone->scaleY = context.number(json, "scaleY", 1.f);
        bone->inheritScale = context.boolean(json, "inheritScale", true);
        bone->inheritRotation = context.boolean(json, "inheritRotation", true);
        // Must run before the push, or the bone would find itself and every name would count as a
        // duplicate.
        if (data.findBone(bone->name)) return context.fail("bone " + bone->name + " is listed twice");
        data.bones.push_back(std::move(bone));
    }
}

void SkeletonJson::readSlots(JsonReadContext& context, const Value& document, SkeletonData& data) {
    const Value* slots = context.array(document, "slots");
    if (!slots) return;
    Scope scope(context, "slots");
    for (rapidjson::SizeType i = 0; i < slots->Size() && !context.failed(); ++i) {
        Scope slotScope(context, static_cast<int>(i));
        const Value& json = (*slots)[i];
        if (!context.expectObject(json)) return;
        auto slot = std::make_unique<SlotData>();
        slot->name = context.requiredString(json, "name");
        slot->index = static_cast<int>(i);
        std::string bone = context.requiredString(json, "bone");
        slot->bone = data.findBone(bone);
        // If the context has already failed, that earlier fault is left to stand instead of being
        // replaced by this one. The slot may then have a null bone, but the loop ends and the data
        // is dropped.
        if (!slot->bone && !context.failed()) return context.fail("no bone named " + bone);
        slot->color = context.color(json, "color");
        slot->attachmentName = context.string(json, "attachment");
        slot->additive = context.boolean(json, "additive", false);
        if (data.findSlot(slot->name)) return context.fail("slot " + slot->name + " is listed twice");
        data.slots.push_back(std::move(slot));
    }
}

void SkeletonJson::readSkins(JsonReadContext& context, const Value& document, SkeletonData& data) {
    const Value* skins = context.object(document, "skins");
    if (!skins) return;
    Scope scope(context, "skins");
    for (auto skinJson = skins->MemberBegin(); skinJson != skins->MemberEnd() && !context.failed();
         ++skinJson) {
        auto skin = std::make_unique<Skin>(skinJson->name.GetString());
        Scope skinScope(context, skin->getName());
        if (!context.expectObject(skinJson->value)) return;
        for (auto slotJson = skinJson->value.MemberBegin(); slotJson != skinJson->value.MemberEnd();
             ++slotJson) {
            std::string slotName = slotJson->name.GetString();
            Scope slotScope(context, slotName);
            int slotIndex = data.findSlotIndex(slotName);
            // An unknown slot ends the whole read, whereas an unsupported attachment type below
            // costs only that one entry.
            if (slotIndex < 0) return context.fail("no such slot");
            if (!context.expectObject(slotJson->value)) return;
            for (auto entry = slotJson->value.MemberBegin(); entry != slotJson->value.MemberEnd(); ++entry) {
                std::string name = entry->name.GetString();
                Scope entryScope(context, name);
                if (!context.expectObject(entry->value)) return;
                const Value& json = entry->value;
                std::string type = context.string(json, "type", "region");
                if (type != "region") {
                    context.warn("skipped " + type + " attachment");
                    continue;
                }
                // The entry name is what the skin is searched by; the path is what the loader is
                // given. Without a path both are the same.
                std::string path = context.string(json, "path", name);
                std::unique_ptr<RegionAttachment> region =
                    m_loader.newRegionAttachment(skin.get(), name, path);
                // A null from the loader leaves this entry out of the skin and does not, by
                // itself, fail the read.
                if (!region) continue;
                region->setX(context.number(json, "x", 0.f) * m_scale);
                region->setY(context.number(json, "y", 0.f) * m_scale);
                region->setScaleX(context.number(json, "scaleX", 1.f));
                region->setScaleY(context.number(json, "scaleY", 1.f));
                region->setRotation(context.number(json, "rotation", 0.f));
                // The size given by the loader is the fallback and is scaled as well: a region 100
                // wide with no width in the JSON becomes 50 at m_scale 0.5.
                region->setWidth(context.number(json, "width", region->getWidth()) * m_scale);
                region->setHeight(context.number(json, "height", region->getHeight()) * m_scale);
                region->setColor(context.color(json, "color"));
                // Comes after the position, scale, rotation and size have been set, so that it
                // works from their final values.
                region->updateOffset();
                skin->addAttachment(slotIndex, name, std::move(region));
            }
        }
        // The raw pointer is taken before the move below. It stays valid because moving the
        // unique_ptr into data.skins does not move the Skin itself.
        if (skin->getName() == "default") data.setDefaultSkin(skin.get());
        data.skins.push_back(std::move(skin));
    }
}

void SkeletonJson::readEvents(JsonReadContext& context, const Value& document, SkeletonData& data) {
    const Value* events = context.object(document, "events");
    if (!events) return;
    Scope scope(context, "events");
    for (auto entry = events->MemberBegin(); entry != events->MemberEnd() && !context.failed(); ++entry) {
        auto event = std::make_unique<EventData>();
        event->name = entry->name.GetString();
        Scope eventScope(context, event->name);
        if (!context.expectObject(entry->value)) return;
        // Missing values fall back to 0 for both numbers.
        event->intValue = context.integer(entry->value, "int", 0);
        event->floatValue = context.number(entry->value, "float", 0.f);
        event->stringValue = context.string(entry->value, "string");
        data.events.push_back(std::move(event));
    }
}

void SkeletonJson::readAnimations(JsonReadContext& context, const Value& document, SkeletonData& data) {
    const Value* animations = context.object(document, "animations");
    if (!animations) return;
    Scope scope(context, "animations");
    // One reader serves all animations. It is given data by reference, along with the same scale
    // the bones and attachments were read with.
    AnimationJsonReader reader(context, data, m_scale);
    for (auto entry = animations->MemberBegin(); entry != animations->MemberEnd() && !context.failed();
         ++entry) {
        std::unique_ptr<SkeletalAnimation> animation = reader.read(entry->name.GetString(), entry->value);
        // A null animation is left out of the list; whether the whole read fails depends on the
        // context, not on this result.
        if (animation) data.animations.push_back(std::move(animation));
    }
}

}  // namespace eng
