#pragma once

#include "engine/base/Selectors.h"
#include "framework/layout/TQLayerJson.h"

namespace eng {
class ParticleSystem;
}
class TQButton;
class TQSkeletonAnimation;
class TQSprite;

// The cotton candy machine, from its own layout "food/CottonCandy_Machine.json": set to a shape
// and a colour (its displays show them), switched on with its button, it whirls candy in its
// bowl until a cone is filled. Its on/off button works only once shape and colour are set, and
// not while the station fills a cone (setFilling).
class P007Machine : public TQLayerJson {
public:
    static constexpr const char* kLayoutFile = "food/CottonCandy_Machine.json";
    static constexpr const char* kSkeletonFile = "food/cottonCandy/skeleton/skeleton.json";
    static constexpr const char* kAtlasFile = "food/cottonCandy/skeleton/skeleton.atlas";

    static P007Machine* create();
    bool initFromJsonFile(const std::string& path) override;

    // Displays and button from the settings; runs at every change of them, so play never waits for a
    // frame to be drawn.
    virtual void onResetUI();
    virtual int getShape() const { return m_shape; }
    virtual void setShape(int shape);
    virtual int getColour() const { return m_colour; }
    virtual void setColour(int colour);
    virtual bool getIsTurnOn() const { return m_turnedOn; }
    void turnOn();
    void turnOff();
    // The owner hears every on/off click after it took effect.
    void setOnClickTurnOnOff(eng::Ref* target, eng::SEL_CallFunc selector);
    // While a cone is filled the button's clicks are ignored.
    void setFilling(bool filling) { m_filling = filling; }
    // The machine's bowl: a cone is filled inside its box.
    eng::Node* queryBoundingNode() const { return m_body; }
    TQButton* getOnOffButton() const { return m_button; }
    TQSkeletonAnimation* getSkeleton() const { return m_skeleton; }

    // The button keeps its own enabled state: it follows the settings, not the station.
    void setEnabled(bool enabled, bool recursive) override;
    void onExit() override;

    void onTurnOnOffClick(eng::Node* node, void* touch);

private:
    P007Machine() = default;
    void addSparkle(TQSprite* display, eng::ParticleSystem*& sparkle);
    static void burst(eng::ParticleSystem* sparkle);
    void stopSound();

    int m_colour = 0;
    int m_shape = 0;
    bool m_turnedOn = false;
    bool m_filling = false;
    TQSkeletonAnimation* m_skeleton = nullptr;
    TQButton* m_button = nullptr;
    TQSprite* m_shapeDisplay = nullptr;
    TQSprite* m_colourDisplay = nullptr;
    eng::ParticleSystem* m_shapeSparkle = nullptr;
    eng::ParticleSystem* m_colourSparkle = nullptr;
    eng::Node* m_body = nullptr;
    eng::Ref* m_target = nullptr;  // not retained: the station that owns the machine
    eng::SEL_CallFunc m_onOff = nullptr;
    int m_soundId = -1;  // "cotton_candy" while the machine runs
};
