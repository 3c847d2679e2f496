#pragma once

#include <memory>

namespace eng {

class SkeletalAnimation;

// One animation played, or queued, on a track of an animation state. Times are in
// seconds of the animation (after the entry's time scale). An entry pointer stays
// valid until its end is reported (replaced, cleared or mixed out) or, for a queued
// entry, until its track is set or cleared.
class TrackEntry {
public:
    TrackEntry(const SkeletalAnimation& animation, bool loop, float endTime);

    const SkeletalAnimation* getAnimation() const { return m_animation; }
    // Time since the entry started; it keeps growing across loops.
    float getTime() const { return m_time; }
    // Jumps; events after the new time (from the start, for 0) fire as they are crossed.
    void setTime(float time);
    // End of the first loop, from which a queued entry's delay <= 0 counts back.
    float getEndTime() const { return m_endTime; }
    void setEndTime(float endTime) { m_endTime = endTime; }
    bool getLoop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    // For a queued entry: start when the entry before it reaches this time.
    float getDelay() const { return m_delay; }
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float timeScale) { m_timeScale = timeScale; }
    // Cross-fade from the entry this one replaced; mix time runs from 0 to the duration.
    float getMixTime() const { return m_mixTime; }
    float getMixDuration() const { return m_mixDuration; }
    void setMixDuration(float duration) { m_mixDuration = duration; }
    // The entry queued after this one, or null.
    TrackEntry* getNext() const { return m_next.get(); }
    // The entry being mixed out under this one, or null.
    const TrackEntry* getMixingFrom() const { return m_previous.get(); }

private:
    friend class AnimationState;

    const SkeletalAnimation* m_animation;
    bool m_loop;
    float m_endTime;
    float m_time = 0.f;
    float m_lastTime = -1.f;  // events up to this time were reported; -1: none yet
    float m_delay = 0.f;
    float m_timeScale = 1.f;
    float m_mixTime = 0.f;
    float m_mixDuration = 0.f;
    std::unique_ptr<TrackEntry> m_next;
    std::unique_ptr<TrackEntry> m_previous;
};

}  // namespace eng
