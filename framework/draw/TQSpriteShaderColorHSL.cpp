/*
 * Supplies the colouring program and its three uniforms. The setters only store values, which
 * onDrawBindParameters sends at draw time, so a change shows from the next draw on.
 */
#include "framework/draw/TQSpriteShaderColorHSL.h"

#include "engine/render/GLProgram.h"
#include "framework/draw/TQSpriteShaderPrograms.h"

std::string TQSpriteShaderColorHSL::getShader_frag() const { return tqshaders::colorHslProgram(); }

void TQSpriteShaderColorHSL::onInitShaderEnded() {
    m_colourUniform = program()->getUniformLocation("c_mask");
    m_saturationUniform = program()->getUniformLocation("s_scale");
    m_luminosityUniform = program()->getUniformLocation("l_scale");
}

void TQSpriteShaderColorHSL::onDrawBindParameters() {
    program()->setUniform3f(m_colourUniform, m_maskColour[0], m_maskColour[1], m_maskColour[2]);
    program()->setUniform1f(m_saturationUniform, m_saturationScale);
    program()->setUniform1f(m_luminosityUniform, m_luminosityScale);
}

// Maps 0..255 to 0..1: (51, 102, 204) becomes (0.2, 0.4, 0.8). Until this is called the colour is
// black, whose lightness 0 turns the picture black.
void TQSpriteShaderColorHSL::setMaskColor(const eng::Color3B& colour) {
    m_maskColour[0] = colour.r / 255.f;
    m_maskColour[1] = colour.g / 255.f;
    m_maskColour[2] = colour.b / 255.f;
}
