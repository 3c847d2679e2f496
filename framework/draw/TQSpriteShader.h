#pragma once

#include <string>

#include "engine/base/InitOrDrop.h"
#include "framework/draw/TQSpriteBlendEquation.h"

namespace eng {
class GLProgram;
}

// A sprite drawn through its own fragment program, which combines the texture (unit 0,
// "u_texture") with a mask texture (unit 1, "u_mask") or a colour. Subclasses give the program
// text; programs are built once per text and shared through the engine's program cache.
// Like its base it draws at once, outside any batch, and leaves texture unit 0 active.
class TQSpriteShader : public TQSpriteBlendEquation {
public:
    bool initWithTexture(eng::Texture2D* texture, const eng::Rect& rect, bool rotated) override;
    using TQSpriteBlendEquation::initWithTexture;

    // Retained; the previous mask is released. Null draws without a mask.
    void setMaskTexture(eng::Texture2D* mask);
    eng::Texture2D* getMaskTexture() const { return m_maskTexture; }

    // --- For subclasses ---
    virtual std::string getShader_frag() const = 0;
    // Binds the subclass's own uniforms before each draw.
    virtual void onDrawBindParameters() {}
    // Looks up the subclass's own uniforms once the program is linked.
    virtual void onInitShaderEnded() {}

    ~TQSpriteShader() override;

protected:
    TQSpriteShader() = default;
    void bindDrawState() override;
    eng::GLProgram* program() const { return getShaderProgram(); }

private:
    eng::Texture2D* m_maskTexture = nullptr;  // retained
    int m_textureUniform = -1;
    int m_maskUniform = -1;
};

// The create functions every shader sprite shares.
template <typename Derived>
class TQSpriteShaderKind : public TQSpriteShader {
public:
    // Null (with a log line) when the picture is missing or the program does not build.
    static Derived* create(const std::string& file) {
        return eng::initOrDrop(new Derived(), [&](Derived& s) { return s.initWithFile(file); });
    }
    static Derived* createWithTexture(eng::Texture2D* texture) {
        return eng::initOrDrop(new Derived(), [&](Derived& s) { return s.initWithTexture(texture); });
    }
};
