/*
 * Plays an animation's frames on a sprite by mapping progress to a frame index. Starting looks up
 * the sprite and, if the animation asks for it, retains the frame then on show; updates change the
 * picture only when the index changes; stopping puts the retained frame back.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animation.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
constexpr const char* kTag = "Animate";
}

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation || animation->getFrames().empty()) {
        ENG_LOGE(kTag, "no frames to animate (%s)", animation ? "empty animation" : "null");
        return false;
    }
    assignRetained(m_animation, animation);
    // All loops share one run of progress: two loops of a 0.5 s animation last 1 s.
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate::~Animate() {
    if (m_animation) m_animation->release();
    if (m_originalFrame) m_originalFrame->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    if (!m_sprite) ENG_LOGE(kTag, "target is not a sprite (%s)", target ? target->getName().c_str() : "null");
    // No index equals -1, so the first update of a run sets a frame.
    m_shownFrame = -1;
    SpriteFrame* original =
        m_sprite && m_animation->getRestoreOriginalFrame() ? m_sprite->displayFrame() : nullptr;
    assignRetained(m_originalFrame, original);
}

void Animate::stop() {
    if (m_sprite && m_originalFrame) m_sprite->setDisplayFrame(m_originalFrame);
    if (m_originalFrame) m_originalFrame->release();
    m_originalFrame = nullptr;
    m_sprite = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    Sprite* sprite = m_sprite;
    // On a target that is not a sprite the action changes nothing and just runs out its time.
    if (!sprite) return;
    const auto& frames = m_animation->getFrames();
    float loops = static_cast<float>(std::max(1u, m_animation->getLoops()));
    // Progress within the current loop; the very end shows the last frame.
    float loopProgress = t >= 1.f ? 1.f : std::fmod(t * loops, 1.f);
    int count = static_cast<int>(frames.size());
    // With 4 frames and 2 loops, t = 0.625 gives 1.25 loops, a loop progress of 0.25 and index 1.
    // At the end the product is 4, which the cap brings down to 3.
    int index = std::min(count - 1, static_cast<int>(loopProgress * static_cast<float>(count)));
    if (index == m_shownFrame) return;
    m_shownFrame = index;
    sprite->setDisplayFrame(frames[static_cast<size_t>(index)]);
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames(m_animation->getFrames().rbegin(), m_animation->getFrames().rend());
    Animation* reversed =
        Animation::createWithSpriteFrames(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    // The restore setting is not among the arguments of the creation above, so it is carried over
    // separately.
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace eng
