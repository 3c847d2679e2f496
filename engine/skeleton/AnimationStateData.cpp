#include "engine/skeleton/AnimationStateData.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

bool AnimationStateData::setMix(const std::string& fromName, const std::string& toName, float duration) {
    const Animation* from = m_data.findAnimation(fromName);
    const Animation* to = m_data.findAnimation(toName);
    if (!from || !to) {
        ENG_LOGW("AnimationState", "no animation named %s", (from ? toName : fromName).c_str());
        return false;
    }
    setMix(from, to, duration);
    return true;
}

void AnimationStateData::setMix(const Animation* from, const Animation* to, float duration) {
    m_mixes[{from, to}] = duration;
}

float AnimationStateData::getMix(const Animation* from, const Animation* to) const {
    auto found = m_mixes.find({from, to});
    return found == m_mixes.end() ? m_defaultMix : found->second;
}

}  // namespace eng
