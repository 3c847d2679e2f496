#pragma once

#include <map>
#include <string>
#include <utility>

namespace eng {

class SkeletalAnimation;
class SkeletonData;

// Cross-fade durations (seconds) for pairs of animations, with a default for the rest.
class AnimationStateData {
public:
    explicit AnimationStateData(const SkeletonData& data) : m_data(data) {}

    const SkeletonData& getSkeletonData() const { return m_data; }
    // False, with a log line, when either name is not an animation of the skeleton.
    bool setMix(const std::string& fromName, const std::string& toName, float duration);
    void setMix(const SkeletalAnimation* from, const SkeletalAnimation* to, float duration);
    float getMix(const SkeletalAnimation* from, const SkeletalAnimation* to) const;
    float getDefaultMix() const { return m_defaultMix; }
    void setDefaultMix(float duration) { m_defaultMix = duration; }

private:
    const SkeletonData& m_data;
    std::map<std::pair<const SkeletalAnimation*, const SkeletalAnimation*>, float> m_mixes;
    float m_defaultMix = 0.f;
};

}  // namespace eng
