#pragma once

#include "framework/node/TQLayer.h"

class TQSprite;

// The tutorial mask: a dark veil over the whole screen with a framed window in its centre, so only
// the highlighted thing can be touched. Positioned by its centre; its scale scales the window. It
// swallows every touch on the screen outside the window, and every touch at all while it glides,
// fades out or hides. Touch priority -125: after the menu and pause layer, before every station tool.
class LearnTouchAreaLayer : public TQLayer {
public:
    static constexpr int kTouchPriority = -125;
    static constexpr float kGlideSpeed = 500.f;  // points per second of the window's move
    static constexpr float kFadeSeconds = 0.3f;

    static LearnTouchAreaLayer* create();
    bool init() override;

    // Fades in at `worldCentre` with the given scale when hidden, else glides there from where it is.
    void show(const eng::Vec2& worldCentre, float scaleX, float scaleY);
    // Fades the veil and its window out and hides them.
    void hide();

    // The window in the parent's space: 152 x 152 of the layer's own points round its centre.
    eng::Rect getWindowRect() const;
    bool containsTouchLocation(eng::Touch* touch) override;

protected:
    LearnTouchAreaLayer() = default;

private:
    void addPart(TQSprite* part, const eng::Vec2& anchor, const eng::Vec2& position);
    static TQSprite* veilPart(const eng::Size& band);
};
