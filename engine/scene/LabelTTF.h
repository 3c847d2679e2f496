#pragma once

#include <string>

#include "engine/render/TextPages.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Sprite.h"

namespace eng {

// A TrueType text label: a sprite showing the rendered text (white glyphs tinted by the
// label's colour and opacity) from a shared text page, so labels drawn one after another
// batch. A label in a box keeps only its words' pixels on the page (its size stays the
// box's). The text is rendered again only when the text, font, size, box or alignment
// changes.
class LabelTTF : public Sprite {
public:
    static LabelTTF* create();  // empty text, "Arial" 12
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    // With a box: the text wraps at its width and aligns inside it. A font that cannot be found or
    // used gives a label that shows no text (the font is named once in the log).
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::Top);
    bool init() override;
    // False (one log line naming the font) when the font cannot be found or used.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Left,
                        TextVAlignment vAlignment = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return m_definition.text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_definition.fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_definition.fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_definition.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_definition.hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_definition.vAlignment; }

    ~LabelTTF() override;

protected:
    LabelTTF() = default;

private:
    bool define(const TextDefinition& definition);
    // Renders the definition onto a text page; false (and nothing shown) when the font failed.
    bool updateTexture();

    TextDefinition m_definition;
    TextPages::Place m_place;  // where the shown text lies
};

}  // namespace eng
