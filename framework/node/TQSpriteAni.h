#pragma once

#include <string>

#include "framework/node/TQSprite.h"

namespace eng {
class Action;
class Animation;
}  // namespace eng

// A TQSprite that plays numbered picture files as a frame animation and shows its own file
// when no animation runs.
class TQSpriteAni : public TQSprite {
public:
    static TQSpriteAni* create(const std::string& file);
    ~TQSpriteAni() override;

    // Frames prefix + (startIndex + i) with at least `digits` digits + ".png", i < count;
    // a file that cannot be read is left out (the texture cache names it).
    void initAni(const std::string& prefix, int count, float delayPerUnit, unsigned loops,
                 bool restoreOriginalFrame, int startIndex, int digits);
    eng::Animation* getAnimation() const { return m_animation; }

    // Stops the running animation first, so only one ever runs.
    void playAni(bool loopForever, bool restore, bool reverse);
    void playAni(eng::Action* action, bool restore);
    // With restore the sprite's own file shows again, whatever the animation was told.
    void stopAni(bool restore);
    void restoreToOriginalFrame();

    // Tag of the running animation.
    static constexpr int kAniActionTag = 1331;

protected:
    TQSpriteAni() = default;

private:
    eng::Animation* m_animation = nullptr;  // retained
};
