#pragma once

#include "engine/base/Color.h"
#include "framework/draw/TQSpriteShader.h"

// Colours the texture with a colour c: HSL(c hue, c saturation x texture saturation x
// saturationScale, texture lightness x c lightness x luminosityScale), texture alpha.
// A grey texel (saturation 0) stays grey whatever the colour.
class TQSpriteShaderColorHSL : public TQSpriteShaderKind<TQSpriteShaderColorHSL> {
public:
    std::string getShader_frag() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters() override;

    void setMaskColor(const eng::Color3B& colour);
    void setSaturationScale(float scale) { m_saturationScale = scale; }
    float getSaturationScale() const { return m_saturationScale; }
    void setLuminosityScale(float scale) { m_luminosityScale = scale; }
    float getLuminosityScale() const { return m_luminosityScale; }

private:
    float m_saturationScale = 1.f;
    float m_luminosityScale = 1.f;
    float m_maskColour[3] = {0.f, 0.f, 0.f};  // 0..1
    int m_colourUniform = -1;
    int m_saturationUniform = -1;
    int m_luminosityUniform = -1;
};
