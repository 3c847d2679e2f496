#pragma once

#include "framework/draw/TQSpriteShader.h"

// The layer blend modes of an image editor, each combining the texture t with the mask m.
// Results are multiplied by the vertex colour.

// HSL(mask hue, texture saturation, texture lightness), texture alpha.
class TQSpriteShaderHue : public TQSpriteShaderKind<TQSpriteShaderHue> {
public:
    std::string getShader_frag() const override;
};

// HSL(texture hue, mask saturation, texture lightness), texture alpha.
class TQSpriteShaderSaturation : public TQSpriteShaderKind<TQSpriteShaderSaturation> {
public:
    std::string getShader_frag() const override;
};

// HSL(texture hue, texture saturation, mask lightness), texture alpha.
class TQSpriteShaderLuminosity : public TQSpriteShaderKind<TQSpriteShaderLuminosity> {
public:
    std::string getShader_frag() const override;
};

// HSL(mask hue, mask saturation, texture lightness), texture alpha.
class TQSpriteShaderColor : public TQSpriteShaderKind<TQSpriteShaderColor> {
public:
    std::string getShader_frag() const override;
};

// Per channel t < 0.5 ? 2tm : 1 - 2(1 - t)(1 - m), texture alpha.
class TQSpriteShaderOverlay : public TQSpriteShaderKind<TQSpriteShaderOverlay> {
public:
    std::string getShader_frag() const override;
};

// t x m, all four channels.
class TQSpriteShaderMultiply : public TQSpriteShaderKind<TQSpriteShaderMultiply> {
public:
    std::string getShader_frag() const override;
};

// Per channel 1 - (1 - t)(1 - m), texture alpha.
class TQSpriteShaderScreen : public TQSpriteShaderKind<TQSpriteShaderScreen> {
public:
    std::string getShader_frag() const override;
};
