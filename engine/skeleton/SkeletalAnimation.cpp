/*
 * Poses a skeleton by running every timeline at one time, in list order.
 */
#include "engine/skeleton/SkeletalAnimation.h"

#include <algorithm>
#include <cmath>

namespace eng {

SkeletalAnimation::SkeletalAnimation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines,
                     std::vector<Event> events)
    : m_name(std::move(name)), m_timelines(std::move(timelines)), m_events(std::move(events)) {
    // Stable sorting keeps events with equal times in the order given, and the duration below
    // relies on the last event being the latest.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    for (const auto& timeline : m_timelines) m_duration = std::max(m_duration, timeline->getDuration());
    if (!m_events.empty()) m_duration = std::max(m_duration, m_events.back().time);
}

void SkeletalAnimation::apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
    // With a duration of 2, time 5 becomes 1 and time 2 becomes 0. A zero duration is not wrapped,
    // since fmod by zero gives NaN.
    if (loop && m_duration > 0.f) time = std::fmod(time, m_duration);
    for (const auto& timeline : m_timelines) timeline->apply(skeleton, time, alpha);
}

}  // namespace eng
