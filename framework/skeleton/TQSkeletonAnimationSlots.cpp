// Slot pictures, slot geometry and bone positions of TQSkeletonAnimation.

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AtlasAttachmentLoader.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SlotData.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSlotAtlasText.h"
#include "framework/skeleton/TQSlotTextureRegistry.h"

namespace {

constexpr const char* kAttachmentName = "tqattachment";
// A texture in memory stands in for a page under this registry key for the length of one call.
constexpr const char* kSlotTextureKey = "_slotTextureKey_";
constexpr double kRadiansPerDegree = 0.017453292222222222;  // 3.1415926 / 180

const eng::RegionAttachment* asRegion(const eng::Attachment* attachment) {
    if (!attachment || attachment->getType() != eng::AttachmentType::Region) return nullptr;
    return static_cast<const eng::RegionAttachment*>(attachment);
}

// The picture's texture: a registered slot texture, else the file through the texture cache
// (else the cache's placeholder, the path logged once).
eng::Texture2D* findSlotPicture(const std::string& imageFile) {
    if (eng::Texture2D* registered = tqslot::_getSlotAttachmentTexture(imageFile)) return registered;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* texture = cache->addImage(imageFile);
    return texture ? texture : cache->getPlaceholderTexture();
}

}  // namespace

// --- Slot pictures ---------------------------------------------------------------------------------

void TQSkeletonAnimation::setSlotTexture(const std::string& slotName, const std::string& imageFile,
                                         const std::string& format) {
    // A picture a loaded sheet holds (the customer's clothes on its skeleton's page) is drawn from
    // the sheet, so it batches with the skeleton's other parts.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (imageFile != kSlotTextureKey && frames->hasSpriteFrame(imageFile)) {
        eng::SpriteFrame* frame = frames->spriteFrameByName(imageFile);
        if (!frame->isRotated() && frame->getTexture()) {
            tqslot::_addSlotAttachmentTexture(kSlotTextureKey, frame->getTexture());
            showSlotPicture(slotName, kSlotTextureKey, format, frame->getRect());
            tqslot::_removeSlotAttachmentTexture(kSlotTextureKey);
            return;
        }
    }
    eng::Texture2D* texture = findSlotPicture(imageFile);
    if (!texture) return;
    showSlotPicture(slotName, imageFile, format, eng::Rect(eng::Vec2(), texture->getContentSize()));
}

void TQSkeletonAnimation::showSlotPicture(const std::string& slotName, const std::string& pageName,
                                          const std::string& format, const eng::Rect& region) {
    eng::Slot* slot = findSlot(slotName);
    if (!slot) return;
    const std::string text =
        tqslot::regionAtlasText(pageName, format, static_cast<int>(region.origin.x), static_cast<int>(region.origin.y),
                                region.size.width, region.size.height);
    if (text.empty()) return;
    // The page comes through the page hook, which finds the same texture the same way.
    std::unique_ptr<eng::Atlas> atlas = eng::Atlas::createFromText(text, "", pageName);
    if (!atlas) return;
    std::unique_ptr<eng::RegionAttachment> attachment = makeSlotAttachment(*slot, *atlas);
    if (!attachment) return;
    // Built before the old picture goes, so a failure above leaves the slot as it was.
    dropShownPicture(*slot);
    slot->setAttachment(attachment.get());
    m_slotPictures.push_back({std::move(atlas), std::move(attachment)});
}

void TQSkeletonAnimation::setSlotTexture(const std::string& slotName, eng::Texture2D* texture) {
    if (!texture) {
        ENG_LOGE("TQSkeletonAnimation", "setSlotTexture: no texture (%s)", slotName.c_str());
        return;
    }
    tqslot::_addSlotAttachmentTexture(kSlotTextureKey, texture);
    setSlotTexture(slotName, kSlotTextureKey, "RGBA8888");
    tqslot::_removeSlotAttachmentTexture(kSlotTextureKey);
}

eng::Slot* TQSkeletonAnimation::clearSlotTexture(const std::string& slotName) {
    eng::Slot* slot = findSlot(slotName);
    if (!slot) return nullptr;
    dropShownPicture(*slot);
    slot->setAttachment(nullptr);
    return slot;
}

std::unique_ptr<eng::RegionAttachment> TQSkeletonAnimation::makeSlotAttachment(const eng::Slot& slot,
                                                                               const eng::Atlas& atlas) {
    eng::AtlasAttachmentLoader loader(atlas);
    std::unique_ptr<eng::RegionAttachment> attachment =
        loader.newRegionAttachment(nullptr, kAttachmentName, kAttachmentName);
    if (!attachment) return nullptr;
    const std::string& setupName = slot.getData().attachmentName;
    const eng::RegionAttachment* setup =
        setupName.empty() ? nullptr : asRegion(getSkeleton().getAttachment(slot.getData().index, setupName));
    // Without a setup picture the new one keeps the loader's placement: its own size on the bone.
    if (!setup) return attachment;
    attachment->setX(setup->getX());
    attachment->setY(setup->getY());
    attachment->setScaleX(setup->getScaleX());
    attachment->setScaleY(setup->getScaleY());
    attachment->setRotation(setup->getRotation());
    attachment->setWidth(setup->getWidth());
    attachment->setHeight(setup->getHeight());
    attachment->updateOffset();
    return attachment;
}

void TQSkeletonAnimation::dropShownPicture(eng::Slot& slot) {
    auto shown = std::find_if(m_slotPictures.begin(), m_slotPictures.end(), [&](const SlotPicture& picture) {
        return picture.attachment.get() == slot.getAttachment();
    });
    if (shown == m_slotPictures.end()) return;
    slot.setAttachment(nullptr);
    m_slotPictures.erase(shown);
}

// --- Slot and bone geometry ------------------------------------------------------------------------------

eng::Vec2 TQSkeletonAnimation::getSlotAnchorPoint(const std::string& slotName) {
    eng::Slot* slot = findSlot(slotName);
    const eng::RegionAttachment* region = slot ? asRegion(slot->getAttachment()) : nullptr;
    if (!region) return {};
    const float angle = static_cast<float>(region->getRotation() * kRadiansPerDegree);
    const double cosA = std::cos(angle), sinA = std::sin(angle);
    const double x = region->getX(), y = region->getY();
    const double u = -x * cosA + (-y) * sinA;
    const double v = -y * cosA - (-x) * sinA;
    const double width = static_cast<double>(region->getWidth()) * region->getScaleX();
    const double height = static_cast<double>(region->getHeight()) * region->getScaleY();
    // A picture of no size has no inside to measure: its centre stands in.
    return {static_cast<float>(width != 0.0 ? u / width + 0.5 : 0.5),
            static_cast<float>(height != 0.0 ? v / height + 0.5 : 0.5)};
}

bool TQSkeletonAnimation::getSlotInfo(const std::string& slotName, eng::Vec2* anchor, eng::Vec2* position,
                                      eng::Size* size, float* rotation) {
    eng::Slot* slot = findSlot(slotName);
    if (!slot) return false;
    if (anchor) *anchor = getSlotAnchorPoint(slotName);
    if (position) *position = getSlotWorldPosition(slotName);
    if (size) {
        const eng::RegionAttachment* region = asRegion(slot->getAttachment());
        *size = region ? eng::Size(region->getWidth(), region->getHeight()) : eng::Size();
    }
    if (rotation) *rotation = slot->getBone().rotation;
    return true;
}

eng::Vec2 TQSkeletonAnimation::rootBonePosition() {
    const int root = getSkeletonData().findBoneIndex("root");
    if (root < 0) return {};
    const eng::Bone& bone = getSkeleton().getBones()[static_cast<size_t>(root)];
    return {bone.worldX, bone.worldY};
}

eng::Vec2 TQSkeletonAnimation::getSlotWorldPosition(const std::string& slotName) {
    eng::Slot* slot = findSlot(slotName);
    if (!slot) return getPosition();
    const eng::Bone& bone = slot->getBone();
    // Bone world positions include the root's already; the root counts twice, as game code expects.
    return getPosition() + rootBonePosition() + eng::Vec2(bone.worldX, bone.worldY);
}

eng::Vec2 TQSkeletonAnimation::getBoneWorldPosition(const std::string& boneName) {
    eng::Bone* bone = findBone(boneName);
    if (!bone) return getPosition();
    return getPosition() + rootBonePosition() + eng::Vec2(bone->worldX, bone->worldY);
}
