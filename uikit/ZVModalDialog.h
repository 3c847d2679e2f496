#pragma once

#include "framework/node/TQLayer.h"

namespace eng {
class LayerColor;
}

// The two ways a dialog's content pops in and out.
enum ZVModalDialogAnimationType {
    ZVModalDialogAnimationTypeBounce = 1,  // 0.5 -> 1.2 -> 0.8 -> 1; out: 1.3 -> 0.1
    ZVModalDialogAnimationTypeBack = 2,    // 0.5 -> 1 with back ease; out: fade and shrink
};

// Makes any interactive node modal: while shown, a black mask fades in to 150 over the whole
// window and every touch outside the content is swallowed. The content's own buttons carry their
// handlers; the owner opens and closes the dialog. Hidden -> show -> shown -> close -> hidden
// after 0.6 s (or removed after 0.7 s).
class ZVModalDialog : public TQLayer {
public:
    static constexpr int kTouchPriority = -99999;
    static constexpr int kContentTouchPriority = -127;
    static constexpr uint8_t kMaskOpacity = 150;

    // Null when the layer cannot be made or the content is null.
    static ZVModalDialog* create(TQBase* content);
    virtual bool init(TQBase* content);

    // Opens the dialog; nothing while it is visible.
    void show(ZVModalDialogAnimationType type) { show(static_cast<int>(type)); }
    virtual void show(int type);
    // Closes it with the animation of the last show; nothing while closed or closing.
    virtual void close(bool remove);
    // From show until close.
    bool isShowing() const;
    // A click that starts outside the content (data: the eng::Touch*).
    void setOnClickOutside(eng::Ref* target, eng::SEL_CallFuncND selector) { setOnClick(target, selector); }
    void stopFadeTimer();

    TQBase* getContent() const { return m_content; }
    eng::LayerColor* getMask() const { return m_mask; }

    // The content animations; a subclass may replace them.
    virtual void doShowAnimation(int type);
    virtual void doCloseAnimation(int type);

    // The whole window is the dialog's; touches on the content are left to the content.
    bool containsTouchLocation(eng::Touch* touch) override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void onExit() override;

protected:
    ZVModalDialog() = default;

private:
    void onFadeIn(float dt);
    void onFadeOut(float dt);
    void coverWindowWithMask();
    // Whether the touch is the one that began a possible click outside the content.
    bool isClickTouch(eng::Touch* touch) const;

    eng::LayerColor* m_mask = nullptr;
    TQBase* m_content = nullptr;
    float m_contentScale = 1.f;  // the content's scale when it was wrapped
    int m_animationType = ZVModalDialogAnimationTypeBounce;
    int m_clickTouchId = -1;  // touches claimed only to swallow them have no click state
};
