#include "engine/scene/LabelTTF.h"

#include "engine/base/InitOrDrop.h"
#include "engine/render/Image.h"

namespace eng {

LabelTTF* LabelTTF::create() {
    return initOrDrop(new LabelTTF(), [](LabelTTF& l) { return l.init(); });
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // A font that cannot be used still gives the label, without text: the screen goes on without
    // the words instead of without the node.
    return initOrDrop(new LabelTTF(), [&](LabelTTF& l) {
        if (!l.Sprite::init()) return false;
        l.define({text, fontName, fontSize, dimensions, hAlignment, vAlignment});
        return true;
    });
}

bool LabelTTF::init() { return initWithString("", "Arial", 12.f); }

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return Sprite::init() && define({text, fontName, fontSize, dimensions, hAlignment, vAlignment});
}

bool LabelTTF::define(const TextDefinition& definition) {
    m_definition = definition;
    return updateTexture();
}

LabelTTF::~LabelTTF() { TextPages::shared().release(m_place); }

bool LabelTTF::updateTexture() {
    Image* image = m_definition.text.empty() ? nullptr : TextRasterizer::render(m_definition);
    // In a box, the words leave clear margins: they stay off the page.
    const bool inBox = m_definition.dimensions.width > 0.f || m_definition.dimensions.height > 0.f;
    if (image && TextPages::shared().place(*image, m_place, inBox)) {
        setTexture(m_place.texture);
        setTextureRect(m_place.rect, false, m_place.untrimmedSize, m_place.offset);
        return true;
    }
    // No text, or none that can be drawn: nothing shows rather than an older text, and a box the
    // rasterizer refused does not become the label's size.
    TextPages::shared().release(m_place);
    setTexture(nullptr);
    setTextureRect(Rect(), false, m_definition.text.empty() ? m_definition.dimensions : Size(), Vec2());
    return m_definition.text.empty();
}

void LabelTTF::setString(const std::string& text) {
    if (m_definition.text == text) return;
    m_definition.text = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (m_definition.fontName == fontName) return;
    m_definition.fontName = fontName;
    updateTexture();
}

void LabelTTF::setFontSize(float fontSize) {
    if (m_definition.fontSize == fontSize) return;
    m_definition.fontSize = fontSize;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (m_definition.dimensions == dimensions) return;
    m_definition.dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (m_definition.hAlignment == alignment) return;
    m_definition.hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (m_definition.vAlignment == alignment) return;
    m_definition.vAlignment = alignment;
    updateTexture();
}

}  // namespace eng
