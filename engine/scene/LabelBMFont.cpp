/*
 * Turns a UTF-8 string into glyph quads in node space and keeps them until the text or alignment
 * changes. Initialising gathers the font, its atlas texture and a shader program, then runs the
 * layout, which rebuilds the quads, sets the content size and finishes with the colours. Later
 * colour or opacity changes rewrite only the vertex colours. Drawing transforms a copy of the
 * quads, so moving the node needs no new layout.
 */
#include "engine/scene/LabelBMFont.h"

#include <algorithm>

#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Utf8.h"

namespace eng {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, TextHAlignment alignment) {
    return initOrDrop(new LabelBMFont(), [&](LabelBMFont& l) { return l.initWithString(text, fntFile, alignment); });
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, TextHAlignment alignment) {
    BMFontConfiguration* configuration = BMFontConfiguration::getOrLoad(fntFile);
    if (!configuration) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(configuration->getAtlasName());
    if (!texture) {
        ENG_LOGE("LabelBMFont", "bitmap font without its picture (%s)", fntFile.c_str());
        return false;
    }
    // Members are assigned only once both font and texture are in hand, so a failed load leaves
    // them as they were.
    assignRetained(m_configuration, configuration);
    assignRetained(m_texture, texture);
    assignRetained(m_program, GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor));
    // Must agree with updateColors, which scales the tint by alpha on the same test.
    m_blend = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    m_fntFile = fntFile;
    m_alignment = alignment;
    m_text = text;
    setAnchorPoint({0.5f, 0.5f});
    layout();
    return true;
}

LabelBMFont::~LabelBMFont() {
    if (m_configuration) m_configuration->release();
    if (m_texture) m_texture->release();
    if (m_program) m_program->release();
}

void LabelBMFont::setString(const std::string& text) {
    if (m_text == text) return;
    m_text = text;
    layout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    if (m_alignment == alignment) return;
    m_alignment = alignment;
    layout();
}

void LabelBMFont::layout() {
    m_quads.clear();
    // Without a font the label has no quads and keeps its content size. With one, m_texture is set
    // too, since initWithString stores both.
    if (!m_configuration) return;
    const BMFontConfiguration& font = *m_configuration;
    float texW = static_cast<float>(m_texture->getPixelsWide());
    float texH = static_cast<float>(m_texture->getPixelsHigh());
    std::u32string codes = decodeUtf8(m_text);
    // Counting breaks gives an empty string one line, and makes "A" followed by '\n' two lines
    // high.
    int lines = 1 + static_cast<int>(std::count(codes.begin(), codes.end(), U'\n'));
    float height = static_cast<float>(lines * font.getLineHeight());

    // First pass places glyphs per line from x = 0; the second aligns the lines.
    std::vector<size_t> lineStarts{0};
    std::vector<float> lineWidths;
    float penX = 0.f, lineWidth = 0.f;
    int line = 0;
    char32_t previous = 0;
    for (char32_t code : codes) {
        if (code == '\n') {
            lineWidths.push_back(lineWidth);
            // The next line begins at the quad about to be added. Clearing previous below stops
            // kerning across the break.
            lineStarts.push_back(m_quads.size());
            penX = lineWidth = 0.f;
            previous = 0;
            ++line;
            continue;
        }
        const BMFontConfiguration::Glyph* glyph = font.glyphFor(code);
        // A missing glyph adds no advance and leaves previous alone, so its neighbours are kerned
        // as if adjacent.
        if (!glyph) continue;
        penX += static_cast<float>(font.kerningBetween(previous, code));
        previous = code;
        float left = penX + static_cast<float>(glyph->xOffset);
        float top = height - static_cast<float>(line * font.getLineHeight() + glyph->yOffset);
        float right = left + glyph->rect.size.width, bottom = top - glyph->rect.size.height;
        float u0 = glyph->rect.origin.x / texW, u1 = glyph->rect.getMaxX() / texW;
        float v0 = glyph->rect.origin.y / texH, v1 = glyph->rect.getMaxY() / texH;
        m_quads.push_back({{left, top, 0.f, {}, u0, v0},
                           {left, bottom, 0.f, {}, u0, v1},
                           {right, top, 0.f, {}, u1, v0},
                           {right, bottom, 0.f, {}, u1, v1}});
        penX += static_cast<float>(glyph->xAdvance);
        lineWidth = std::max(lineWidth, std::max(penX, right));
    }
    // No '\n' closes the last line, so its width is added here. This also means max_element always
    // has at least one value to look at.
    lineWidths.push_back(lineWidth);
    float widest = *std::max_element(lineWidths.begin(), lineWidths.end());
    lineStarts.push_back(m_quads.size());
    for (size_t i = 0; i + 1 < lineStarts.size(); ++i) {
        // With widths 100 and 60, the shorter line moves by 0, 20 or 40 for left, centre or right
        // alignment.
        float shift = m_alignment == TextHAlignment::Left     ? 0.f
                      : m_alignment == TextHAlignment::Center ? (widest - lineWidths[i]) / 2.f
                                                              : widest - lineWidths[i];
        for (size_t q = lineStarts[i]; q < lineStarts[i + 1]; ++q) {
            for (V3F_C4B_T2F* v : {&m_quads[q].tl, &m_quads[q].bl, &m_quads[q].tr, &m_quads[q].br}) v->x += shift;
        }
    }
    setContentSize({widest, height});
    // The new quads were built with empty colours, so the tint has to be written again after each
    // layout.
    updateColors();
}

void LabelBMFont::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColors();
}

void LabelBMFont::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateColors();
}

void LabelBMFont::updateColors() {
    const Color3B& rgb = getDisplayedColor();
    unsigned alpha = getDisplayedOpacity();
    bool premultiplied = m_texture && m_texture->hasPremultipliedAlpha();
    // A premultiplied texture needs its tint scaled by alpha as well: channel 200 at opacity 128
    // becomes 200 * 128 / 255 = 100.
    auto scaled = [&](uint8_t channel) { return premultiplied ? static_cast<uint8_t>(channel * alpha / 255) : channel; };
    Color4B color{scaled(rgb.r), scaled(rgb.g), scaled(rgb.b), static_cast<uint8_t>(alpha)};
    for (V3F_C4B_T2F_Quad& quad : m_quads) quad.tl.color = quad.bl.color = quad.tr.color = quad.br.color = color;
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& t) {
    if (m_quads.empty() || !m_texture) return;
    // Copying afresh keeps m_quads in node space, so transforms do not pile up from frame to
    // frame.
    m_worldQuads.assign(m_quads.begin(), m_quads.end());
    for (V3F_C4B_T2F_Quad& quad : m_worldQuads) transformQuad(t, quad);
    renderer.submitQuads(m_texture, m_program, m_blend, m_worldQuads.data(), m_worldQuads.size());
}

}  // namespace eng
