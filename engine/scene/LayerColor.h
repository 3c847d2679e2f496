#pragma once

#include "engine/render/TextPages.h"
#include "engine/scene/Layer.h"

namespace eng {

class GLProgram;

// A layer filled with one colour (its colour and opacity). Window-sized unless given a
// size. Drawn as a textured quad from the text pages' white block, so colour layers batch
// with the labels and other colour layers around them: colour x 1.0 gives exactly the pixels
// of an untextured draw. Shaded layers, and any layer when no page can be made, draw
// untextured. The colours are premultiplied whenever the blend function's source factor is
// ONE (the default), straight otherwise.
class LayerColor : public Layer {
public:
    static LayerColor* create();  // transparent black
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    // A size of 0 x 0 takes the window size.
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    ~LayerColor() override;

protected:
    LayerColor() = default;
    // False for layers whose corners differ: a software rasteriser interpolates colours across a
    // textured quad a little differently (up to 2 per channel) than across an untextured one.
    virtual bool isOneColour() const { return true; }
    // Recomputes the corner colours from the displayed colour and opacity.
    virtual void updateColor();
    // Corners in the order bottom-left, bottom-right, top-left, top-right.
    Color4B m_cornerColors[4];

private:
    GLProgram* m_program = nullptr;  // retained
    TextPages::Place m_white;        // empty when drawn untextured
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
