/*
 * Shades a layer by giving its four corners different colours. The start colour is the node's own
 * colour and the end colour is a separate member, while both opacities are kept apart from the
 * layer's opacity, which scales them. The setters store a value and lead to updateColor, which
 * projects the corners onto the direction and mixes the two ends.
 */
#include "engine/scene/LayerGradient.h"

#include <cmath>

#include "engine/base/InitOrDrop.h"

namespace eng {

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, {0.f, -1.f});
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& direction) {
    return initOrDrop(new LayerGradient(), [&](LayerGradient& l) { return l.initWithColor(start, end, direction); });
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& direction) {
    // Stored before the base init, so that a colour update made during it would already see both
    // ends. The start alpha goes to m_startOpacity and the layer's own opacity starts at 255, a
    // neutral factor.
    m_endColor = {end.r, end.g, end.b};
    m_startOpacity = start.a;
    m_endOpacity = end.a;
    m_direction = direction;
    return LayerColor::initWithColor({start.r, start.g, start.b, 255}, 0.f, 0.f);
}

void LayerGradient::setStartColor(const Color3B& color) { setColor(color); }

void LayerGradient::setEndColor(const Color3B& color) {
    m_endColor = color;
    updateColor();
}

void LayerGradient::setStartOpacity(uint8_t opacity) {
    m_startOpacity = opacity;
    updateColor();
}

void LayerGradient::setEndOpacity(uint8_t opacity) {
    m_endOpacity = opacity;
    updateColor();
}

void LayerGradient::setVector(const Vec2& direction) {
    m_direction = direction;
    updateColor();
}

void LayerGradient::setCompressedInterpolation(bool compressed) {
    m_compressed = compressed;
    updateColor();
}

void LayerGradient::updateColor() {
    LayerColor::updateColor();
    float length = m_direction.length();
    // A zero vector has no direction to normalise, so the corners keep what the base update left.
    if (length == 0.f) return;
    const float c = std::sqrt(2.f);
    Vec2 u = m_direction / length;
    // Stretches u until |x| + |y| equals c, which makes the extreme corners weigh exactly 0 and 1.
    // For (0, -1), u becomes (0, -1.414): the top corners get weight 1 (start) and the bottom ones
    // 0 (end). Uncompressed, they get about 0.854 and 0.146.
    if (m_compressed) u *= c / (std::fabs(u.x) + std::fabs(u.y));
    float opacity = getDisplayedOpacity() / 255.f;
    const Color3B& startRgb = getDisplayedColor();
    Color4F start{startRgb.r / 255.f, startRgb.g / 255.f, startRgb.b / 255.f, m_startOpacity * opacity / 255.f};
    Color4F end{m_endColor.r / 255.f, m_endColor.g / 255.f, m_endColor.b / 255.f, m_endOpacity * opacity / 255.f};
    // Weight 1 gives the start colour and 0 the end colour.
    auto mix = [&](float weight) {
        auto channel = [&](float s, float e) { return static_cast<uint8_t>(std::lround((e + (s - e) * weight) * 255.f)); };
        return Color4B{channel(start.r, end.r), channel(start.g, end.g), channel(start.b, end.b),
                       channel(start.a, end.a)};
    };
    m_cornerColors[0] = mix((c + u.x + u.y) / (2.f * c));  // bottom-left
    m_cornerColors[1] = mix((c - u.x + u.y) / (2.f * c));  // bottom-right
    m_cornerColors[2] = mix((c + u.x - u.y) / (2.f * c));  // top-left
    m_cornerColors[3] = mix((c - u.x - u.y) / (2.f * c));  // top-right
}

}  // namespace eng
