#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

class Animation;
class Sprite;
class SpriteFrame;

// Plays an animation on a sprite: its duration is the animation's loops times one loop.
// Stopping (or finishing) with restore-original-frame shows the frame from before.
class Animate : public ActionInterval {
public:
    // Null (with a log line) without an animation or frames.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return m_animation; }

    // Targets that are not sprites are left alone (with a log line).
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override { return create(m_animation); }
    // The frames in reverse order.
    Animate* reverse() const override;
    const char* getName() const override { return "Animate"; }

private:
    Animation* m_animation = nullptr;       // retained
    SpriteFrame* m_originalFrame = nullptr;  // retained while running with restore
    Sprite* m_sprite = nullptr;              // the target as a sprite, while running (the action retains it)
    int m_shownFrame = -1;
};

}  // namespace eng
