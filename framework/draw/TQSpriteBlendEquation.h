#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// A sprite drawn with another blend equation than add. Its quad cannot join a batch (the
// equation is GL state of the whole draw call), so drawing flushes the pending batch, sets the
// equation, draws this quad at once and puts add back before the next sprite is batched.
class TQSpriteBlendEquation : public eng::Sprite {
public:
    enum Mode : int { kAdd = 0, kSubtract = 1, kReverseSubtract = 2 };

    // Null (with a log line) when the picture is missing.
    static TQSpriteBlendEquation* create(const std::string& file);
    static TQSpriteBlendEquation* createWithTexture(eng::Texture2D* texture);

    void setGL_FUNC_ADD() { m_blendEquationMode = kAdd; }
    void setGL_FUNC_SUBTRACT() { m_blendEquationMode = kSubtract; }
    void setGL_FUNC_REVERSE_SUBTRACT() { m_blendEquationMode = kReverseSubtract; }
    int getBlendEquationMode() const { return m_blendEquationMode; }

    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override;

protected:
    TQSpriteBlendEquation() = default;
    // Called with the equation set, right before the quad is drawn: extra textures and uniforms.
    virtual void bindDrawState() {}

private:
    int m_blendEquationMode = kAdd;
};
