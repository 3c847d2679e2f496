#pragma once

// The framework's skeleton node. Sections of this header:
//   1. creation and cloning                       (TQSkeletonAnimation.cpp)
//   2. tracks, mixes and callbacks                (TQSkeletonAnimationTracks.cpp)
//   3. slot pictures, slots and bones             (TQSkeletonAnimationSlots.cpp)
//   4. touch, geometry, looks and fades           (TQSkeletonAnimationLook.cpp)

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchDelegate.h"
#include "engine/skeleton/SkeletonNode.h"
#include "framework/node/TQBase.h"
#include "framework/skeleton/TQSkeletonSelectors.h"

namespace eng {
class SkeletalAnimation;
class RegionAttachment;
class Texture2D;
}  // namespace eng

class TQSkeletonData;

// A skeleton that game code can touch, click and drag like a TQSprite: the runtime's skeleton node
// with TQBase behaviour, the name of what plays on each track, completion and event callbacks,
// geometry of slots and bones, a touch size, and any picture shown in a slot. Registers for
// touches on entering the scene when it clicks or moves.
class TQSkeletonAnimation : public eng::SkeletonNode, public TQBase, public eng::TargetedTouchDelegate {
public:
    // ---- 1. Creation (autoreleased; null with a log line when the data cannot be had) ----------
    // Parses both files; the node owns what it parsed and remembers both names.
    static TQSkeletonAnimation* createWithFile(const std::string& skeletonDataFile,
                                               const std::string& atlasFile, float scale = 1.f);
    // Parses the skeleton file against an atlas the caller keeps alive.
    static TQSkeletonAnimation* createWithFile(const std::string& skeletonDataFile, const eng::Atlas& atlas,
                                               float scale = 1.f);
    // Shares cached data, retaining it.
    static TQSkeletonAnimation* createWithData(TQSkeletonData* data);
    // Borrows data that the caller keeps alive for as long as the node lives.
    static TQSkeletonAnimation* createWithData(const eng::SkeletonData& data);
    ~TQSkeletonAnimation() override;

    // A new node from the cached data, else from the two files at scale 1, with this node's
    // properties (TQBase::copyProperties), opacity and display colour. The second flag is unused.
    TQBase* clone(bool withEvents, bool deep) override;
    // A new node on this node's parsed data, with the file names; it keeps that data alive.
    // With copyProperties also the properties, opacity and display colour. The flag is unused.
    virtual TQSkeletonAnimation* cloneWithSkeletonData(bool copyProperties, bool flag);

    const std::string& getSkeletonDataFile() const { return m_skeletonDataFile; }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    // isOwnsSkeletonData(): true for nodes that parsed their own files (from the runtime node).

    // ---- 2. Tracks (track 0 is the main one) --------------------------------------------------
    // Replaces what plays on `track`; null for an unknown name.
    eng::TrackEntry* playAnimation(const std::string& name, bool loop, int track = 0);
    // Queues after what plays on `track`; a delay <= 0 counts back from the end of its loop.
    eng::TrackEntry* addAnimation(const std::string& name, bool loop, int track = 0, float delay = 0.f);
    void stopAnimation(int track = 0);
    void clearAllAnimation();
    // Cross-fade seconds from one animation to the other, on every track. `extra` is unused.
    void setAnimationMix(const std::string& from, const std::string& to, float duration, int extra = 0);
    // The same duration for every ordered pair of two different names of the list.
    void setAnimationMix(const char* const names[], int count, float duration, int extra = 0);
    // The named animation of the skeleton data, or null.
    const eng::SkeletalAnimation* getAnimation(const std::string& name) const;
    // The animation most recently started on `track`; "" when none was.
    std::string getAnimationName(int track = 0) const;
    // False for a track that is empty or was never used.
    bool isAnimationLoop(int track = 0) const;
    // True for an empty track, else whether its entry has reached the animation's end.
    bool isSkeletonAniCompleted(int track = 0) const;
    // "" when the track is done and not looping, else the current entry's animation name.
    std::string getPlayingAnimationName(int track = 0) const;

    // Callbacks run during the node's animation update and may start other animations. Targets
    // are not retained; a null target switches the callback off.
    void setOnSkeletonCompleted(eng::Ref* target, SEL_SkeletonCompleted selector);
    void setOnSkeletonEventsTrigger(eng::Ref* target, SEL_SkeletonEvent selector);

    // ---- 3. Slot pictures (skins: the runtime's setSkin and setSlotsToSetupPose) --------------
    // Shows `imageFile` (a registered slot texture key, else a picture file) in the slot, in the
    // place and size of the slot's setup picture. Nothing for an unknown slot.
    void setSlotTexture(const std::string& slotName, const std::string& imageFile,
                        const std::string& format = "RGBA8888");
    // The same for a texture in memory.
    void setSlotTexture(const std::string& slotName, eng::Texture2D* texture);
    // Empties the slot, disposing of a picture set above; null for an unknown slot.
    eng::Slot* clearSlotTexture(const std::string& slotName);
    // Pictures made by setSlotTexture that the node still holds.
    size_t getCreatedAttachmentCount() const { return m_slotPictures.size(); }

    // The point of the slot's picture, normalised, that lies on the slot's bone; (0, 0) when the
    // slot shows no region.
    eng::Vec2 getSlotAnchorPoint(const std::string& slotName);
    // Anchor, world position, region size and the slot bone's local rotation; false for an
    // unknown slot. Any output may be null.
    bool getSlotInfo(const std::string& slotName, eng::Vec2* anchor, eng::Vec2* position, eng::Size* size,
                     float* rotation);
    // Node position plus the bone's and the root bone's skeleton-space positions (node scale and
    // rotation not applied); the node position for an unknown name.
    eng::Vec2 getSlotWorldPosition(const std::string& slotName);
    eng::Vec2 getBoneWorldPosition(const std::string& boneName);

    // ---- 4. Touch and geometry ------------------------------------------------------------------
    // A touch rectangle of `size` around the node's origin, placed by the node's anchor point.
    void setTouchAbleSize(const eng::Size& size);
    // The custom touch rectangle when set, else the skeleton's bounding box (parent space).
    bool containsTouchLocation(eng::Touch* touch) override;
    eng::Rect getContentRectInWorld() override;
    eng::Rect getContentRectNotTransform() override;
    eng::Size getContentScaleSize() override;

    // Looks: the display colour tints the node; opacity and picture swaps mean nothing here.
    void setColor2(const eng::Color3B& color) override;
    eng::Color3B getColor2() override { return m_displayColor; }
    void setOpacity2(uint8_t) override {}
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}

    // Fades after `delay`; stopOthers first stops the node's actions and timers (not its animation).
    void runActionFadeIn(float duration, float delay, bool show, int extra, bool stopOthers) override;
    void runActionFadeOut(float duration, float delay, bool hide, int extra, bool stopOthers) override;
    void runActionFadeTo(float duration, uint8_t opacity, float delay, bool stopOthers) override;

    // ---- Engine hooks ------------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void addTouchDelegate() override;
    eng::Node* nodeInstance() override { return this; }
    bool onTouchBegan(eng::Touch* touch) override { return touchBegan(touch); }
    void onTouchMoved(eng::Touch* touch) override { touchMoved(touch); }
    void onTouchEnded(eng::Touch* touch) override { touchEnded(touch); }
    void onTouchCancelled(eng::Touch* touch) override { touchCancelled(touch); }

protected:
    TQSkeletonAnimation() = default;
    // Records the started animation's name and calls the completion and event callbacks.
    void onAnimationStateEvent(const eng::AnimationStateEvent& event) override;

private:
    // A picture shown by setSlotTexture: its one-region atlas and the attachment made from it.
    struct SlotPicture {
        std::unique_ptr<eng::Atlas> atlas;
        std::unique_ptr<eng::RegionAttachment> attachment;  // goes before the atlas it points into
    };

    // A new node after `init(node)`, autoreleased, or null.
    template <typename Init>
    static TQSkeletonAnimation* created(Init init);
    static TQSkeletonAnimation* createOnData(const eng::SkeletonData& data);
    std::unique_ptr<eng::RegionAttachment> makeSlotAttachment(const eng::Slot& slot, const eng::Atlas& atlas);
    // Shows `region` of the page named `pageName` (found through the page hook) in the slot.
    void showSlotPicture(const std::string& slotName, const std::string& pageName, const std::string& format,
                         const eng::Rect& region);
    // Disposes of the picture the slot shows when this node made it.
    void dropShownPicture(eng::Slot& slot);
    void copyLookTo(TQSkeletonAnimation* copy);
    // cleanup() without losing the per-frame animation update.
    void stopActionsAndTimers();
    eng::Vec2 rootBonePosition();

    std::string m_skeletonDataFile;
    std::string m_atlasFile;
    TQSkeletonData* m_cachedData = nullptr;  // retained
    eng::Ref* m_dataKeeper = nullptr;        // retained: whoever owns the data a clone borrows
    eng::Color3B m_displayColor = eng::Color3B::WHITE;
    bool m_touchDelegateRegistered = false;
    std::vector<SlotPicture> m_slotPictures;
    std::map<int, std::string> m_trackAnimationNames;

    eng::Ref* m_completedTarget = nullptr;
    SEL_SkeletonCompleted m_completedSelector = nullptr;
    eng::Ref* m_eventTarget = nullptr;
    SEL_SkeletonEvent m_eventSelector = nullptr;
};
