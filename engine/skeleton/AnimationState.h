#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationStateData.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

class SkeletalAnimation;
class Skeleton;
class SkeletonData;
struct Event;

enum class AnimationEventType { Start, End, Complete, Event };

// What the listener hears. `loopCount` counts the loops completed so far (1 at the end
// of the first); `event` is set for user events only.
struct AnimationStateEvent {
    int trackIndex = 0;
    AnimationEventType type = AnimationEventType::Start;
    const SkeletalAnimation* animation = nullptr;
    const Event* event = nullptr;
    int loopCount = 0;
};

// Plays animations on numbered tracks; higher tracks are applied over lower ones.
//
// Rules:
// - setAnimation replaces a track's animation and drops its queue; when a mix duration
//   is set for the pair (or by default), the old animation fades out under the new one.
// - addAnimation queues after the last entry of the track. The delay counts from the
//   start of that entry; a delay <= 0 counts back from the end of its loop (for the
//   entry playing now, the loop in progress). On an empty track it starts at once.
// - Every user event fires once each time its time is crossed, across loop wraps and
//   within one long update; completion fires at the end of every loop (once for an
//   animation that does not loop). An entry being mixed out poses but reports nothing.
// - Listeners are called after the state has changed, in order, never from inside
//   another listener call: operations made in a listener take effect at once and their
//   own notifications follow the ones already waiting.
class AnimationState {
public:
    using Listener = std::function<void(const AnimationStateEvent& event)>;
    static constexpr int kMaxTracks = 64;
    static constexpr int kMaxLoopsPerUpdate = 64;  // an update longer than that reports only the last ones

    explicit AnimationState(const SkeletonData& data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    AnimationStateData& getData() { return m_data; }
    const AnimationStateData& getData() const { return m_data; }

    // Tracks. Unknown names and bad indices log a line and return null (or do nothing).
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* setAnimation(int trackIndex, const SkeletalAnimation* animation, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(int trackIndex, const SkeletalAnimation* animation, bool loop, float delay);
    void clearTrack(int trackIndex);
    void clearTracks();
    TrackEntry* getCurrent(int trackIndex) const;
    // One more than the highest track index used so far.
    int getTrackCount() const { return static_cast<int>(m_tracks.size()); }

    // Advances every track by `delta` seconds (times the state's time scale), starts
    // queued entries whose time has come and reports what happened.
    void update(float delta);
    // Poses the skeleton from every track, lowest first.
    void apply(Skeleton& skeleton) const;

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float timeScale) { m_timeScale = timeScale; }
    void setListener(Listener listener) { m_listener = std::move(listener); }

private:
    bool checkTrack(int trackIndex) const;
    const SkeletalAnimation* findAnimation(const std::string& name) const;
    std::unique_ptr<TrackEntry>& track(int trackIndex);
    TrackEntry* setCurrent(int trackIndex, std::unique_ptr<TrackEntry> entry);
    void updateTrack(int trackIndex, float delta);
    void reportCrossings(int trackIndex, const TrackEntry& entry, float from, float to);
    void notify(int trackIndex, AnimationEventType type, const SkeletalAnimation* animation,
                const Event* event = nullptr, int loopCount = 0);
    void drain();

    AnimationStateData m_data;
    std::vector<std::unique_ptr<TrackEntry>> m_tracks;  // current entry of each track, or null
    float m_timeScale = 1.f;
    Listener m_listener;
    std::vector<AnimationStateEvent> m_pending;
    bool m_draining = false;
};

}  // namespace eng
