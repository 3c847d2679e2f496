/*
 * Looks up the cross-fade duration for an ordered pair of animations, falling back to a default
 * for pairs that were not set.
 */
#include "engine/skeleton/AnimationStateData.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

bool AnimationStateData::setMix(const std::string& fromName, const std::string& toName, float duration) {
    const SkeletalAnimation* from = m_data.findAnimation(fromName);
    const SkeletalAnimation* to = m_data.findAnimation(toName);
    if (!from || !to) {
        ENG_LOGW("AnimationState", "no animation named %s", (from ? toName : fromName).c_str());
        return false;
    }
    setMix(from, to, duration);
    return true;
}

// The pair is ordered, so a mix set one way does not cover the way back.
void AnimationStateData::setMix(const SkeletalAnimation* from, const SkeletalAnimation* to, float duration) {
    m_mixes[{from, to}] = duration;
}

// A stored zero counts as found, so it turns fading off for that pair even when the default is
// longer.
float AnimationStateData::getMix(const SkeletalAnimation* from, const SkeletalAnimation* to) const {
    auto found = m_mixes.find({from, to});
    return found == m_mixes.end() ? m_defaultMix : found->second;
}

}  // namespace eng
