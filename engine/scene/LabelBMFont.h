#pragma once

#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Node.h"

namespace eng {

class BMFontConfiguration;
class GLProgram;
class Texture2D;

// A text label drawn from a bitmap font (.fnt text file and its page picture): one quad
// per glyph, all in one batch. Colour and opacity tint the glyphs. Lines break at '\n';
// glyphs the font lacks are skipped.
class LabelBMFont : public Node {
public:
    // Null (one log line naming the file) when the font or its picture cannot be read.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                               TextHAlignment alignment = TextHAlignment::Left);
    bool initWithString(const std::string& text, const std::string& fntFile, TextHAlignment alignment);
    ~LabelBMFont() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Alignment of the lines against the widest one.
    void setAlignment(TextHAlignment alignment);
    const std::string& getFntFile() const { return m_fntFile; }
    Texture2D* getTexture() const { return m_texture; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LabelBMFont() = default;

private:
    void layout();
    void updateColors();

    std::string m_text;
    std::string m_fntFile;
    TextHAlignment m_alignment = TextHAlignment::Left;
    BMFontConfiguration* m_configuration = nullptr;  // retained
    Texture2D* m_texture = nullptr;                  // retained
    GLProgram* m_program = nullptr;                  // retained
    BlendFunc m_blend;
    std::vector<V3F_C4B_T2F_Quad> m_quads;       // node space
    std::vector<V3F_C4B_T2F_Quad> m_worldQuads;  // reused every frame
};

}  // namespace eng
