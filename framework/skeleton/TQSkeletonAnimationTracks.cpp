// Tracks, mixes and the callbacks of TQSkeletonAnimation.

#include "engine/skeleton/SkeletalAnimation.h"
#include "engine/skeleton/Event.h"
#include "engine/skeleton/EventData.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/skeleton/TQSkeletonAnimation.h"

eng::TrackEntry* TQSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    return setAnimation(track, name, loop);
}

// The qualifier picks the base class's addAnimation, which takes the track first; this overload
// only reorders the arguments.
eng::TrackEntry* TQSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track,
                                                   float delay) {
    return SkeletonNode::addAnimation(track, name, loop, delay);
}

void TQSkeletonAnimation::stopAnimation(int track) {
    clearTrack(track);
}

void TQSkeletonAnimation::clearAllAnimation() {
    clearTracks();
}

// The last parameter is ignored, so the mix is not tied to a track.
void TQSkeletonAnimation::setAnimationMix(const std::string& from, const std::string& to, float duration,
                                          int) {
    setMix(from, to, duration);
}

// Sets a mix for each ordered pair of different positions, so both directions are covered: 3
// non-null names make 6 setMix calls. Null names are skipped, and a count of zero or less does
// nothing.
void TQSkeletonAnimation::setAnimationMix(const char* const names[], int count, float duration, int) {
    if (!names) return;
    for (int from = 0; from < count; ++from) {
        for (int to = 0; to < count; ++to) {
            if (from != to && names[from] && names[to]) setMix(names[from], names[to], duration);
        }
    }
}

const eng::SkeletalAnimation* TQSkeletonAnimation::getAnimation(const std::string& name) const {
    return getSkeletonData().findAnimation(name);
}

// Answers from the names onAnimationStateEvent records at Start, not from the track's current
// entry, so it can differ from getPlayingAnimationName.
std::string TQSkeletonAnimation::getAnimationName(int track) const {
    auto found = m_trackAnimationNames.find(track);
    return found == m_trackAnimationNames.end() ? std::string() : found->second;
}

bool TQSkeletonAnimation::isAnimationLoop(int track) const {
    const eng::TrackEntry* entry = getCurrent(track);
    return entry && entry->getLoop();
}

bool TQSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const eng::TrackEntry* entry = getCurrent(track);
    if (!entry || !entry->getAnimation()) return true;
    return entry->getTime() >= entry->getAnimation()->getDuration();
}

std::string TQSkeletonAnimation::getPlayingAnimationName(int track) const {
    // Both tests are needed: a looping entry whose time has reached its duration counts as
    // completed, yet its name must still be answered.
    if (isSkeletonAniCompleted(track) && !isAnimationLoop(track)) return "";
    const eng::TrackEntry* entry = getCurrent(track);
    return entry && entry->getAnimation() ? entry->getAnimation()->getName() : std::string();
}

// A null target drops the selector as well, which turns the callback off.
void TQSkeletonAnimation::setOnSkeletonCompleted(eng::Ref* target, SEL_SkeletonCompleted selector) {
    m_completedTarget = target;
    m_completedSelector = target ? selector : nullptr;
}

void TQSkeletonAnimation::setOnSkeletonEventsTrigger(eng::Ref* target, SEL_SkeletonEvent selector) {
    m_eventTarget = target;
    m_eventSelector = target ? selector : nullptr;
}

void TQSkeletonAnimation::onAnimationStateEvent(const eng::AnimationStateEvent& event) {
    SkeletonNode::onAnimationStateEvent(event);
    switch (event.type) {
        case eng::AnimationEventType::Start:
            if (event.animation) m_trackAnimationNames[event.trackIndex] = event.animation->getName();
            break;
        case eng::AnimationEventType::Complete:
            if (m_completedTarget && m_completedSelector) {
                (m_completedTarget->*m_completedSelector)(this, event.trackIndex);
            }
            break;
        case eng::AnimationEventType::Event:
            if (m_eventTarget && m_eventSelector && event.event) {
                const eng::Event& e = *event.event;
                // Static, so an event without data still hands the callback a reference to a
                // living string.
                static const std::string kNoName;
                (m_eventTarget->*m_eventSelector)(this, e.data ? e.data->name : kNoName, e.floatValue,
                                                  e.intValue, e.stringValue, event.trackIndex);
            }
            break;
        // The name recorded at Start stays, so getAnimationName can still answer it once the
        // animation has ended.
        case eng::AnimationEventType::End:
            break;
    }
}
