#pragma once

#include <string>

#include "framework/node/TQSprite.h"

namespace eng {
class LabelTTF;
}

// A TQSprite with an optional title, a click sound with a bounce, and an idle animation. The
// layout loader makes one for every "Button" node.
class TQButton : public TQSprite {
public:
    static TQButton* create();
    static TQButton* create(const std::string& file);
    ~TQButton() override;

    // --- Title (created on first use: "Arial" 20, centred on the button) ---
    // A null text hides the title.
    void setTitle(const char* text);
    eng::LabelTTF* getTitleControl();
    void setTitleFont(const std::string& fontName);
    void setTitleColor(const eng::Color3B& color);
    void setTitleFontSize(float size);

    // --- Click and idle effects ---
    // 0 none; otherwise the click sound, and with 1 the bounce, during which clicks are swallowed.
    void setClickEffectType(int type) { m_clickEffectType = type; }
    int getClickEffectType() const { return m_clickEffectType; }
    void setClickSoundName(const std::string& key) { m_clickSoundName = key; }
    const std::string& getClickSoundName() const { return m_clickSoundName; }
    // 0 none, 1 a bounce every 5 s, 2 a slow breathing; starts when the button enters the scene.
    void setIdleAnimationType(int type) { m_idleAnimationType = type; }
    int getIdleAnimationType() const { return m_idleAnimationType; }
    // The bounce: 1.2, 1.0, 1.15, 1.0, 1.1, 1.0, a tenth of a second each.
    void playEffectScale();

    // Class-wide settings copied by buttons made afterwards.
    static void setClickEffectDefault(int type);
    static void setClickButtonSoundName(const std::string& key);

    // Tag of the running bounce.
    static constexpr int kBounceActionTag = 6387;

    void onEnter() override;
    void doEventClick(eng::Touch* touch) override;

protected:
    TQButton();

private:
    void startIdleAnimation();

    eng::LabelTTF* m_title = nullptr;  // retained; a child, made on demand
    int m_clickEffectType;
    int m_idleAnimationType = 0;
    std::string m_clickSoundName;
};
