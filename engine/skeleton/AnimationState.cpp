/*
 * Plays skeletal animations on numbered tracks and tells a listener what happened. A track's
 * current entry owns the next queued entry and, during a cross-fade, the one fading out. Entries
 * become current through setCurrent, called directly or from updateTrack when a queued delay has
 * passed. State changes queue notifications through notify, and the operation that made them calls
 * drain once its own changes are done. Posing is separate: apply reads the times left by update
 * and reports nothing.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletalAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

namespace {

constexpr const char* kTag = "AnimationState";

}  // namespace

AnimationState::AnimationState(const SkeletonData& data) : m_data(data) {}

AnimationState::~AnimationState() = default;

bool AnimationState::checkTrack(int trackIndex) const {
    if (trackIndex >= 0 && trackIndex < kMaxTracks) return true;
    ENG_LOGW(kTag, "track %d is out of range", trackIndex);
    return false;
}

const SkeletalAnimation* AnimationState::findAnimation(const std::string& name) const {
    const SkeletalAnimation* animation = m_data.getSkeletonData().findAnimation(name);
    if (!animation) ENG_LOGW(kTag, "no animation named %s", name.c_str());
    return animation;
}

// Grows the track list as needed, leaving null slots between. The index must already be checked,
// and the returned reference holds until the list next grows.
std::unique_ptr<TrackEntry>& AnimationState::track(int trackIndex) {
    if (trackIndex >= getTrackCount()) m_tracks.resize(trackIndex + 1);
    return m_tracks[trackIndex];
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    return trackIndex >= 0 && trackIndex < getTrackCount() ? m_tracks[trackIndex].get() : nullptr;
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletalAnimation* animation = findAnimation(name);
    return animation ? setAnimation(trackIndex, animation, loop) : nullptr;
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const SkeletalAnimation* animation, bool loop) {
    if (!animation || !checkTrack(trackIndex)) return nullptr;
    TrackEntry* entry =
        setCurrent(trackIndex, std::make_unique<TrackEntry>(*animation, loop, animation->getDuration()));
    drain();
    return entry;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const SkeletalAnimation* animation = findAnimation(name);
    return animation ? addAnimation(trackIndex, animation, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const SkeletalAnimation* animation, bool loop, float delay) {
    if (!animation || !checkTrack(trackIndex)) return nullptr;
    auto entry = std::make_unique<TrackEntry>(*animation, loop, animation->getDuration());
    TrackEntry* last = getCurrent(trackIndex);
    if (!last) {
        TrackEntry* started = setCurrent(trackIndex, std::move(entry));
        drain();
        return started;
    }
    bool playing = true;
    while (last->m_next) {
        last = last->m_next.get();
        playing = false;
    }
    if (delay <= 0.f) {
        float end = last->m_endTime;
        // For the entry playing now, the end moves to the end of the loop in progress. With an end
        // time of 2, a time of 5 and a delay of -0.5, `end` becomes ceil(2.5) * 2 = 6 and the
        // stored delay is 5.5.
        if (playing && last->m_loop && end > 0.f && last->m_time > end) {
            end = static_cast<float>(std::ceil(static_cast<double>(last->m_time) / end) * end);
        }
        delay = std::max(0.f, end + delay);
    }
    entry->m_delay = delay;
    last->m_next = std::move(entry);
    return last->m_next.get();
}

// Queues End for the old entry before Start for the new one. The slot reference stays good
// throughout because notify only queues, so no listener can resize the track list here. Without a
// mix duration the old entry is destroyed on return, with any queue it still owns.
TrackEntry* AnimationState::setCurrent(int trackIndex, std::unique_ptr<TrackEntry> entry) {
    std::unique_ptr<TrackEntry>& slot = track(trackIndex);
    std::unique_ptr<TrackEntry> old = std::move(slot);
    if (old) {
        notify(trackIndex, AnimationEventType::End, old->m_animation);
        float mix = m_data.getMix(old->m_animation, entry->m_animation);
        if (mix > 0.f) {
            old->m_next.reset();
            old->m_previous.reset();  // one cross-fade at a time: the older one is cut
            entry->m_mixDuration = mix;
            entry->m_mixTime = 0.f;
            entry->m_previous = std::move(old);
        }
    }
    slot = std::move(entry);
    notify(trackIndex, AnimationEventType::Start, slot->m_animation);
    return slot.get();
}

void AnimationState::clearTrack(int trackIndex) {
    TrackEntry* current = getCurrent(trackIndex);
    if (!current) return;
    const SkeletalAnimation* animation = current->m_animation;
    m_tracks[trackIndex].reset();
    notify(trackIndex, AnimationEventType::End, animation);
    drain();
}

void AnimationState::clearTracks() {
    for (int i = 0; i < getTrackCount(); ++i) {
        if (!m_tracks[i]) continue;
        const SkeletalAnimation* animation = m_tracks[i]->m_animation;
        m_tracks[i].reset();
        notify(i, AnimationEventType::End, animation);
    }
    // The list is emptied before drain, so an animation that a listener starts in response to End
    // is kept.
    m_tracks.clear();
    drain();
}

void AnimationState::update(float delta) {
    delta *= m_timeScale;
    for (int i = 0; i < getTrackCount(); ++i) updateTrack(i, delta);
    // Listeners run after the last track has moved; one called earlier could change the track list
    // during the loop.
    drain();
}

void AnimationState::updateTrack(int trackIndex, float delta) {
    TrackEntry* entry = m_tracks[trackIndex].get();
    if (!entry) return;
    // The outgoing entry runs on at its own time scale, while the fade is measured in state time,
    // whatever the scale of the entries.
    if (TrackEntry* previous = entry->m_previous.get()) {
        previous->m_time += delta * previous->m_timeScale;
        entry->m_mixTime += delta;
        if (entry->m_mixTime >= entry->m_mixDuration) entry->m_previous.reset();
    }
    float to = entry->m_time + delta * entry->m_timeScale;
    entry->m_time = to;
    // A long update may run past the start of several queued entries.
    for (;;) {
        TrackEntry* next = entry->m_next.get();
        bool starting = next && to >= next->m_delay;
        // An entry queued late may have a delay already behind m_lastTime; the max then keeps the
        // reported range empty instead of stepping back over events already sent.
        float until = starting ? std::max(entry->m_lastTime, next->m_delay) : to;
        reportCrossings(trackIndex, *entry, entry->m_lastTime, until);
        entry->m_lastTime = until;
        if (!starting) return;
        // Time past the start is turned back into state seconds so the next entry can apply its
        // own scale. At scale 2, with `to` at 1.5 and a start at 1.0, 0.25 s is left. This comes
        // before setCurrent, which may destroy the entry.
        float leftover = entry->m_timeScale > 0.f ? (to - until) / entry->m_timeScale : 0.f;
        entry = setCurrent(trackIndex, std::move(entry->m_next));
        to = leftover * entry->m_timeScale;
        entry->m_time = to;
        if (entry->m_previous) {
            entry->m_mixTime = leftover;
            if (entry->m_mixTime >= entry->m_mixDuration) entry->m_previous.reset();
        }
    }
}

// Reports user events and completions in (from, to]; from < 0 includes the start.
void AnimationState::reportCrossings(int trackIndex, const TrackEntry& entry, float from, float to) {
    if (to <= from) return;
    const SkeletalAnimation* animation = entry.m_animation;
    const std::vector<Event>& events = animation->getEvents();
    double duration = animation->getDuration();
    // A looping animation with no length is handled here too, since the loop arithmetic below
    // divides by the duration.
    if (!entry.m_loop || duration <= 0.0) {
        double end = std::min<double>(to, duration);
        for (const Event& event : events) {
            if (event.time > from && event.time <= end) {
                notify(trackIndex, AnimationEventType::Event, animation, &event, 0);
            }
        }
        if (from < duration && duration <= to)
            notify(trackIndex, AnimationEventType::Complete, animation, nullptr, 1);
        return;
    }
    // Visits the loops that overlap the range. With duration 2 and the range (1.5, 4.5], loops 0
    // to 2 are visited: an event at 0.5 fires at 2.5 and 4.5, and completions come at 2 and 4 with
    // counts 1 and 2.
    double first = from < 0.f ? 0.0 : std::floor(from / duration);
    double last = std::floor(to / duration);
    first = std::max(first, last - kMaxLoopsPerUpdate);
    for (double loop = first; loop <= last; ++loop) {
        double base = loop * duration;
        // Capped below the int limit so that neither the cast nor the + 1 below overflows.
        int loopCount = static_cast<int>(std::min(loop, 2.0e9));
        for (const Event& event : events) {
            double time = base + event.time;
            if (time > from && time <= to) {
                notify(trackIndex, AnimationEventType::Event, animation, &event, loopCount);
            }
        }
        double end = base + duration;
        if (end > from && end <= to)
            notify(trackIndex, AnimationEventType::Complete, animation, nullptr, loopCount + 1);
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (const auto& entry : m_tracks) {
        if (!entry) continue;
        float alpha = 1.f;
        if (const TrackEntry* previous = entry->m_previous.get()) {
            // The outgoing pose goes on at full strength first and the new one is blended over it;
            // a mix time of 0.1 in a duration of 0.4 gives alpha 0.25.
            previous->m_animation->apply(skeleton, previous->m_time, previous->m_loop, 1.f);
            alpha = entry->m_mixDuration > 0.f ? std::min(1.f, entry->m_mixTime / entry->m_mixDuration) : 1.f;
        }
        entry->m_animation->apply(skeleton, entry->m_time, entry->m_loop, alpha);
    }
}

void AnimationState::notify(int trackIndex, AnimationEventType type, const SkeletalAnimation* animation,
                            const Event* event, int loopCount) {
    if (m_listener) m_pending.push_back({trackIndex, type, animation, event, loopCount});
}

void AnimationState::drain() {
    // A nested call leaves its notifications to the outer loop, which checks the size again on
    // each pass and so reaches them.
    if (m_draining) return;
    m_draining = true;
    for (size_t i = 0; i < m_pending.size(); ++i) {
        AnimationStateEvent event = m_pending[i];  // copied: the listener may queue more
        if (m_listener) m_listener(event);
    }
    m_pending.clear();
    m_draining = false;
}

}  // namespace eng
