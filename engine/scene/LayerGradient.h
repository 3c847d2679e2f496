#pragma once

#include "engine/scene/LayerColor.h"

namespace eng {

// A colour layer shading from a start colour to an end colour along a direction.
// The default direction (0, -1) puts the start colour at the top. With compressed
// interpolation (the default) the colours reach their ends at the layer's corners for
// any direction.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& direction);
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& direction);

    void setStartColor(const Color3B& color);
    const Color3B& getStartColor() const { return getColor(); }
    void setEndColor(const Color3B& color);
    const Color3B& getEndColor() const { return m_endColor; }
    void setStartOpacity(uint8_t opacity);
    uint8_t getStartOpacity() const { return m_startOpacity; }
    void setEndOpacity(uint8_t opacity);
    uint8_t getEndOpacity() const { return m_endOpacity; }
    void setVector(const Vec2& direction);
    const Vec2& getVector() const { return m_direction; }
    void setCompressedInterpolation(bool compressed);
    bool isCompressedInterpolation() const { return m_compressed; }

protected:
    LayerGradient() = default;
    bool isOneColour() const override { return false; }
    void updateColor() override;

private:
    Color3B m_endColor;
    uint8_t m_startOpacity = 255;
    uint8_t m_endOpacity = 255;
    Vec2 m_direction{0.f, -1.f};
    bool m_compressed = true;
};

}  // namespace eng
