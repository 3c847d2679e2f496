#pragma once

#include <vector>

namespace eng {

class Skeleton;

// Keys of one property of an animation.
class Timeline {
public:
    virtual ~Timeline() = default;

    // Poses the skeleton at `time` seconds. `alpha` 1 sets the keyed value; below 1 it
    // moves the current value that part of the way (mixing). Before the first key the
    // timeline leaves the skeleton alone; after the last it holds the last key.
    virtual void apply(Skeleton& skeleton, float time, float alpha) const = 0;
    float getDuration() const { return m_times.empty() ? 0.f : m_times.back(); }
    int getFrameCount() const { return static_cast<int>(m_times.size()); }
    float getFrameTime(int frame) const { return m_times[frame]; }

protected:
    explicit Timeline(int frameCount) : m_times(frameCount, 0.f) {}
    // The last key at or before `time`; -1 before the first key.
    int frameAt(float time) const;

    std::vector<float> m_times;  // seconds, non-decreasing
};

}  // namespace eng
