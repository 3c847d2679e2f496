/*
 * Fills a rectangle with one quad that carries a colour at each corner. Initialising tries to get
 * a white texel from the shared text pages and picks the shader program to match, then hands size,
 * colour and opacity to the node. Displayed colour changes flow through updateColor into the
 * corner array. Drawing reads that array and the content size afresh, so a resize needs no
 * rebuild.
 */
#include "engine/scene/LayerColor.h"

#include <GLES2/gl2.h>

#include "engine/base/InitOrDrop.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace eng {

LayerColor* LayerColor::create() {
    return initOrDrop(new LayerColor(), [](LayerColor& l) { return l.init(); });
}

LayerColor* LayerColor::create(const Color4B& color) { return create(color, 0.f, 0.f); }

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return initOrDrop(new LayerColor(), [&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor({0, 0, 0, 0}, 0.f, 0.f); }

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // The virtual isOneColour is asked here rather than in the constructor, where a derived
    // class's answer would not yet apply. A place already held is kept when initialising again.
    if (isOneColour() && !m_white.texture) TextPages::shared().placeWhite(m_white);
    const char* program =
        m_white.texture ? GLProgramCache::kPositionTextureColor : GLProgramCache::kPositionColor;
    assignRetained(m_program, GLProgramCache::getInstance()->getProgram(program));
    // Layer::init has already set the window size, which stays unless both values are positive:
    // 100 x 0 also fills the window.
    if (width > 0.f && height > 0.f) setContentSize({width, height});
    Node::setColor({color.r, color.g, color.b});
    Node::setOpacity(color.a);
    return true;
}

LayerColor::~LayerColor() {
    TextPages::shared().release(m_white);
    if (m_program) m_program->release();
}

void LayerColor::changeWidth(float width) { setContentSize({width, getContentSize().height}); }

void LayerColor::changeHeight(float height) { setContentSize({getContentSize().width, height}); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

void LayerColor::updateDisplayedColor(const Color3B& parentColor) {
    Layer::updateDisplayedColor(parentColor);
    updateColor();
}

void LayerColor::updateDisplayedOpacity(uint8_t parentOpacity) {
    Layer::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

// Stores straight colours. Premultiplying waits until draw, because setBlendFunc can change the
// source factor without coming through here.
void LayerColor::updateColor() {
    const Color3B& rgb = getDisplayedColor();
    Color4B color{rgb.r, rgb.g, rgb.b, getDisplayedOpacity()};
    for (Color4B& corner : m_cornerColors) corner = color;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_program) return;
    const Size& size = getContentSize();
    // With a source factor of ONE the colours go premultiplied, so alpha in the target stays right.
    bool premultiply = m_blend.src == GL_ONE;
    // Every corner samples the middle of the white texel.
    Texture2D* white = m_white.texture;
    // The rect is in page pixels, so a middle of 3 on a page 512 wide gives u = 3 / 512.
    const float u = white ? m_white.rect.getMidX() / static_cast<float>(white->getPixelsWide()) : 0.f;
    const float v = white ? m_white.rect.getMidY() / static_cast<float>(white->getPixelsHigh()) : 0.f;
    auto corner = [&](float x, float y, Color4B color) {
        if (premultiply) {
            // Alpha itself stays as it is: red 200 at alpha 128 becomes 100, alpha 128.
            color = {static_cast<uint8_t>(color.r * color.a / 255), static_cast<uint8_t>(color.g * color.a / 255),
                     static_cast<uint8_t>(color.b * color.a / 255), color.a};
        }
        Vec2 p = nodeToWorld.apply(Vec2{x, y});
        return V3F_C4B_T2F{p.x, p.y, 0.f, color, u, v};
    };
    // The quad runs top-left, bottom-left, top-right, bottom-right, while m_cornerColors starts
    // with the bottom pair, hence the indices 2, 0, 3, 1.
    V3F_C4B_T2F_Quad quad{corner(0.f, size.height, m_cornerColors[2]), corner(0.f, 0.f, m_cornerColors[0]),
                          corner(size.width, size.height, m_cornerColors[3]),
                          corner(size.width, 0.f, m_cornerColors[1])};
    renderer.submitQuads(white, m_program, m_blend, &quad, 1);
}

}  // namespace eng
