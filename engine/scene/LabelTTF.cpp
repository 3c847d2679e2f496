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
    return initOrDrop(new LabelTTF(), [&](LabelTTF& l) {
        return l.initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

bool LabelTTF::init() { return initWithString("", "Arial", 12.f); }

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Sprite::init()) return false;
    m_definition = {text, fontName, fontSize, dimensions, hAlignment, vAlignment};
    return updateTexture();
}

LabelTTF::~LabelTTF() { TextPages::shared().release(m_place); }

bool LabelTTF::updateTexture() {
    TextPages::Place shown;
    if (m_definition.text.empty()) {
        setTexture(nullptr);
        setTextureRect(Rect(), false, m_definition.dimensions);
    } else {
        Image* image = TextRasterizer::render(m_definition);
        if (!image || !TextPages::shared().place(*image, shown)) return false;
        setTexture(shown.texture);
        setTextureRect(shown.rect);
    }
    // Given back after the new text is placed, so a page holding nothing else is not dropped
    // and made again.
    TextPages::shared().release(m_place);
    m_place = shown;
    return true;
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
