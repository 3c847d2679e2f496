#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"

namespace eng {

class Atlas;
class Attachment;
class Bone;
class GLProgram;
class Skeleton;
class SkeletonData;
class Slot;
class Texture2D;

// A skeleton in the scene tree: it animates itself every frame (update: advance the
// animation state, apply it, recompute world transforms) and draws its region
// attachments as quads in draw order. The skeleton's origin is the node's position;
// node rotation, scale, colour and opacity apply on top of the skeleton's own.
class SkeletonNode : public Node {
public:
    // --- Creation (autoreleased; null with a log line when a file cannot be read) ------------
    // Reads both files at `scale`; the node owns the data and the atlas.
    static SkeletonNode* createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                        float scale = 1.f);
    // Reads the skeleton file against an atlas the caller keeps alive; the node owns the data.
    static SkeletonNode* createWithFile(const std::string& skeletonDataFile, const Atlas& atlas,
                                        float scale = 1.f);
    // Shares data the caller keeps alive for as long as the node lives.
    static SkeletonNode* createWithData(const SkeletonData& data);

    bool initWithFile(const std::string& skeletonDataFile, const std::string& atlasFile, float scale);
    bool initWithFile(const std::string& skeletonDataFile, const Atlas& atlas, float scale);
    bool initWithData(const SkeletonData& data);
    ~SkeletonNode() override;

    Skeleton& getSkeleton() { return *m_skeleton; }
    const Skeleton& getSkeleton() const { return *m_skeleton; }
    AnimationState& getState() { return *m_state; }
    const SkeletonData& getSkeletonData() const;
    bool isOwnsSkeletonData() const { return m_ownedData != nullptr; }

    // --- Animation -------------------------------------------------------------------------
    void update(float dt) override;
    // Multiplies the frame time before it reaches the animation state.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float timeScale) { m_timeScale = timeScale; }
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.f);
    void clearTrack(int trackIndex = 0);
    void clearTracks();
    TrackEntry* getCurrent(int trackIndex = 0) const;
    // Cross-fade seconds from one animation to another; false when a name is unknown.
    bool setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration);
    // Called for every start, end, completion and user event of the state, in order; the
    // default hands it to the listener. Subclasses may start animations from here.
    virtual void onAnimationStateEvent(const AnimationStateEvent& event);
    void setAnimationListener(AnimationState::Listener listener) { m_listener = std::move(listener); }

    // --- Skeleton (unknown names log a line and give null or false) -------------------------------
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    bool setSkin(const std::string& skinName);
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // --- Drawing ---------------------------------------------------------------------------------
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // For slots that are not additive; additive slots add their light.
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    // The box around every shown region attachment, in the parent's space; a zero-sized
    // box at the node's position when nothing is shown.
    Rect getSkeletonBoundingBox() const;

protected:
    SkeletonNode();

private:
    bool initWithOwnedData(std::unique_ptr<SkeletonData> data, const std::string& source);
    void flushQuads(Renderer& renderer, Texture2D* texture, const BlendFunc& blend);

    std::unique_ptr<Atlas> m_ownedAtlas;
    std::unique_ptr<SkeletonData> m_ownedData;
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<AnimationState> m_state;
    AnimationState::Listener m_listener;
    float m_timeScale = 1.f;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
    GLProgram* m_program = nullptr;         // retained on first draw
    std::vector<V3F_C4B_T2F_Quad> m_quads;  // one batch, reused from frame to frame
};

}  // namespace eng
