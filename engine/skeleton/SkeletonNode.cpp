/*
 * Puts a skeleton into the scene tree: it loads or borrows the data, animates it each frame and
 * draws its region attachments as batches of textured quads. A create function runs one of the
 * init functions, which build the Skeleton and its AnimationState; the other methods use both
 * without a check, so init must have succeeded first. Each update advances the state, applies it
 * to the skeleton and refreshes the world transforms, which draw and getSkeletonBoundingBox then
 * read. Most remaining methods forward to the skeleton or the state.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cfloat>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace eng {

namespace {

constexpr const char* kTag = "SkeletonNode";
constexpr BlendFunc kAdditivePremultiplied{1, 1};  // ONE, ONE

// The node joins the autorelease pool only after init has succeeded, so a failed one can be
// deleted directly. Callers get null or an autoreleased node, which they must retain to keep.
template <typename Init>
SkeletonNode* createWith(Init init) {
    struct Made : SkeletonNode {};
    auto* node = new Made();
    if (!init(*node)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Clamps first, because a float outside the byte range must not be cast, then rounds to nearest:
// 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f);
}

// The type check is what makes the static_cast valid. Slots that are empty or hold another kind of
// attachment give null and are skipped by both callers.
const RegionAttachment* shownRegion(const Slot& slot) {
    const Attachment* attachment = slot.getAttachment();
    if (!attachment || attachment->getType() != AttachmentType::Region) return nullptr;
    return static_cast<const RegionAttachment*>(attachment);
}

}  // namespace

SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                           float scale) {
    return createWith(
        [&](SkeletonNode& node) { return node.initWithFile(skeletonDataFile, atlasFile, scale); });
}

SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonDataFile, const Atlas& atlas,
                                           float scale) {
    return createWith([&](SkeletonNode& node) { return node.initWithFile(skeletonDataFile, atlas, scale); });
}

// The node only borrows this data, so the caller must keep it alive for as long as the node
// exists.
SkeletonNode* SkeletonNode::createWithData(const SkeletonData& data) {
    return createWith([&](SkeletonNode& node) { return node.initWithData(data); });
}

SkeletonNode::SkeletonNode() = default;

SkeletonNode::~SkeletonNode() {
    // Gives back the reference that draw took; the pointer is still null if the node never got a
    // program to draw with.
    if (m_program) m_program->release();
}

bool SkeletonNode::initWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                float scale) {
    std::unique_ptr<Atlas> atlas = Atlas::createFromFile(atlasFile);
    if (!atlas) return false;
    SkeletonJson reader(*atlas);
    reader.setScale(scale);
    std::unique_ptr<SkeletonData> data = reader.readSkeletonDataFile(skeletonDataFile);
    // Null data is passed on as it is, since initWithOwnedData checks for it and logs the source.
    if (!initWithOwnedData(std::move(data), skeletonDataFile)) return false;
    // The atlas was made for this node alone, so the node keeps it beyond this call.
    m_ownedAtlas = std::move(atlas);
    return true;
}

bool SkeletonNode::initWithFile(const std::string& skeletonDataFile, const Atlas& atlas, float scale) {
    SkeletonJson reader(atlas);
    reader.setScale(scale);
    return initWithOwnedData(reader.readSkeletonDataFile(skeletonDataFile), skeletonDataFile);
}

bool SkeletonNode::initWithOwnedData(std::unique_ptr<SkeletonData> data, const std::string& source) {
    if (!data) {
        ENG_LOGE(kTag, "no skeleton data (%s)", source.c_str());
        return false;
    }
    // Stored in the member first, because the Skeleton keeps a reference to the data and not a
    // copy.
    m_ownedData = std::move(data);
    return initWithData(*m_ownedData);
}

bool SkeletonNode::initWithData(const SkeletonData& data) {
    if (!Node::init()) return false;
    m_skeleton = std::make_unique<Skeleton>(data);
    // Computed right away so that drawing or measuring before the first update does not use unset
    // world transforms.
    m_skeleton->updateWorldTransform();
    m_state = std::make_unique<AnimationState>(data);
    // Capturing this ties the callback to the node, which owns the state through m_state.
    m_state->setListener([this](const AnimationStateEvent& event) { onAnimationStateEvent(event); });
    scheduleUpdate();
    return true;
}

const SkeletonData& SkeletonNode::getSkeletonData() const {
    return m_skeleton->getData();
}

// --- Animation ---------------------------------------------------------------------------------

void SkeletonNode::update(float dt) {
    // Listeners may remove this node from the tree: keep it alive until the frame ends.
    retain();
    // Balances the retain above when the pool drains, leaving the reference count unchanged
    // overall.
    autorelease();
    // The time scale affects only this node: a dt of 0.02 at scale 0.5 advances the state by 0.01.
    // The transforms must come after apply, or the frame would be drawn with the previous pose.
    m_state->update(dt * m_timeScale);
    m_state->apply(*m_skeleton);
    m_skeleton->updateWorldTransform();
}

TrackEntry* SkeletonNode::setAnimation(int trackIndex, const std::string& name, bool loop) {
    return m_state->setAnimation(trackIndex, name, loop);
}

TrackEntry* SkeletonNode::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    return m_state->addAnimation(trackIndex, name, loop, delay);
}

void SkeletonNode::clearTrack(int trackIndex) {
    m_state->clearTrack(trackIndex);
}

void SkeletonNode::clearTracks() {
    m_state->clearTracks();
}

TrackEntry* SkeletonNode::getCurrent(int trackIndex) const {
    return m_state->getCurrent(trackIndex);
}

bool SkeletonNode::setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration) {
    return m_state->getData().setMix(fromAnimation, toAnimation, duration);
}

void SkeletonNode::onAnimationStateEvent(const AnimationStateEvent& event) {
    // Looked up at each event, so a listener may be set or removed at any time after init; without
    // one the event is dropped.
    if (m_listener) m_listener(event);
}

// --- Skeleton ----------------------------------------------------------------------------------

Bone* SkeletonNode::findBone(const std::string& name) {
    return m_skeleton->findBone(name);
}

Slot* SkeletonNode::findSlot(const std::string& name) {
    return m_skeleton->findSlot(name);
}

bool SkeletonNode::setSkin(const std::string& skinName) {
    return m_skeleton->setSkin(skinName);
}

Attachment* SkeletonNode::getAttachment(const std::string& slotName,
                                        const std::string& attachmentName) const {
    return m_skeleton->getAttachment(slotName, attachmentName);
}

bool SkeletonNode::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return m_skeleton->setAttachment(slotName, attachmentName);
}

void SkeletonNode::setToSetupPose() {
    m_skeleton->setToSetupPose();
}

// World transforms are not refreshed here. The next update does that, after the running animations
// have been applied over the setup pose.
void SkeletonNode::setBonesToSetupPose() {
    m_skeleton->setBonesToSetupPose();
}

void SkeletonNode::setSlotsToSetupPose() {
    m_skeleton->setSlotsToSetupPose();
}

// --- Drawing -----------------------------------------------------------------------------------

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Fetched on the first draw and retained for the node's lifetime. If the cache has no program,
    // nothing is drawn and the next draw tries again.
    if (!m_program) {
        m_program = GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor);
        if (!m_program) return;
        m_program->retain();
    }
    const Color3B& nodeColor = getDisplayedColor();
    float nodeAlpha = getDisplayedOpacity() / 255.f;
    Texture2D* batchTexture = nullptr;
    BlendFunc batchBlend = m_blend;
    float vertices[8];
    for (const Slot* slot : m_skeleton->getDrawOrder()) {
        const RegionAttachment* region = shownRegion(*slot);
        if (!region || !region->getTexture()) continue;
        Texture2D* texture = region->getTexture();
        bool premultiplied = texture->hasPremultipliedAlpha();
        BlendFunc blend = m_blend;
        // With premultiplied textures the colour already contains alpha, so additive blending must
        // not multiply by alpha again. A slot that is not additive uses the node's own blend.
        if (slot->getData().additive) blend = premultiplied ? kAdditivePremultiplied : BlendFunc::ADDITIVE;
        // Quads are joined only while texture and blend stay the same, which keeps the draw order.
        // Textures A, A, B, A with one blend give three submits. The first region differs from the
        // null batchTexture, but the flush then finds no quads and does nothing.
        if (texture != batchTexture || blend != batchBlend) {
            flushQuads(renderer, batchTexture, batchBlend);
            batchTexture = texture;
            batchBlend = blend;
        }

        const Color4F& tint = slot->color;
        const Color4F& own = region->getColor();
        float a = nodeAlpha * tint.a * own.a;
        // Premultiplied textures need the tint multiplied by alpha too. With white tints and a =
        // 0.5 the colour is 128, 128, 128, 128; otherwise it is 255, 255, 255, 128.
        float weight = premultiplied ? a : 1.f;
        Color4B color{toByte(nodeColor.r / 255.f * tint.r * own.r * weight),
                      toByte(nodeColor.g / 255.f * tint.g * own.g * weight),
                      toByte(nodeColor.b / 255.f * tint.b * own.b * weight), toByte(a)};

        region->computeWorldVertices(slot->getBone(), vertices);
        const float* uvs = region->getUVs();
        V3F_C4B_T2F_Quad quad;
        V3F_C4B_T2F* corners[4];
        // The corner constants index the vertices and UVs, while the quad has named fields, so
        // this table links the two. Corner 2, for example, takes its position from vertices[4] and
        // [5] and its UVs from the same places in uvs.
        corners[RegionAttachment::BottomLeft] = &quad.bl;
        corners[RegionAttachment::TopLeft] = &quad.tl;
        corners[RegionAttachment::TopRight] = &quad.tr;
        corners[RegionAttachment::BottomRight] = &quad.br;
        for (int i = 0; i < 4; ++i) {
            // The region's vertices are in the skeleton's space; the node's transform takes them
            // the rest of the way to the world.
            Vec2 world = nodeToWorld.apply(Vec2{vertices[i * 2], vertices[i * 2 + 1]});
            *corners[i] = {world.x, world.y, 0.f, color, uvs[i * 2], uvs[i * 2 + 1]};
        }
        m_quads.push_back(quad);
    }
    // No later change of texture or blend flushes the last batch, so it has to be sent here.
    flushQuads(renderer, batchTexture, batchBlend);
}

void SkeletonNode::flushQuads(Renderer& renderer, Texture2D* texture, const BlendFunc& blend) {
    if (m_quads.empty()) return;
    renderer.submitQuads(texture, m_program, blend, m_quads.data(), m_quads.size());
    // Clearing keeps the vector's capacity, so later batches and frames can reuse the memory.
    m_quads.clear();
}

// Measures the regions in the current draw order, including those without a texture, which draw
// skips. The result is in the parent's space, and the pose is the one from the last world
// transform update.
Rect SkeletonNode::getSkeletonBoundingBox() const {
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    float vertices[8];
    for (const Slot* slot : m_skeleton->getDrawOrder()) {
        const RegionAttachment* region = shownRegion(*slot);
        if (!region) continue;
        region->computeWorldVertices(slot->getBone(), vertices);
        for (int i = 0; i < 8; i += 2) {
            minX = std::min(minX, vertices[i]);
            maxX = std::max(maxX, vertices[i]);
            minY = std::min(minY, vertices[i + 1]);
            maxY = std::max(maxY, vertices[i + 1]);
        }
    }
    // The start values are still inverted when no region was found, which gives a default Size at
    // the node's position. Otherwise corners from x = -10 to 30 give a width of 40 before the
    // node's transform.
    if (minX > maxX) return Rect(getPosition(), Size());
    return nodeToParentTransform().apply(Rect(minX, minY, maxX - minX, maxY - minY));
}

}  // namespace eng
