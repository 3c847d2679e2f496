#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Event.h"
#include "engine/skeleton/Timeline.h"

namespace eng {

class Skeleton;

// A named set of timelines and user-event keys. Its duration is its last key.
class SkeletalAnimation {
public:
    SkeletalAnimation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, std::vector<Event> events);

    const std::string& getName() const { return m_name; }
    float getDuration() const { return m_duration; }
    // Poses the skeleton at `time` seconds from the start; a looping animation wraps
    // the time into its duration. Events are reported by the animation state, not here.
    void apply(Skeleton& skeleton, float time, bool loop, float alpha = 1.f) const;
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return m_timelines; }
    const std::vector<Event>& getEvents() const { return m_events; }  // sorted by time

private:
    std::string m_name;
    std::vector<std::unique_ptr<Timeline>> m_timelines;
    std::vector<Event> m_events;
    float m_duration = 0.f;
};

}  // namespace eng
