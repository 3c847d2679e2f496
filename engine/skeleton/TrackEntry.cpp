/*
 * Sets up track entries and moves their clock.
 */
#include "engine/skeleton/TrackEntry.h"

namespace eng {

TrackEntry::TrackEntry(const SkeletalAnimation& animation, bool loop, float endTime)
    : m_animation(&animation), m_loop(loop), m_endTime(endTime) {}

void TrackEntry::setTime(float time) {
    m_time = time;
    // Jumping to 2 counts events up to 2 as reported.
    m_lastTime = time > 0.f ? time : -1.f;
}

}  // namespace eng
