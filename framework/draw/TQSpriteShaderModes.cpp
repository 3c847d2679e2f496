/*
 * Each mode is one GLSL expression pasted into a shared program template, using the names t and m,
 * or th and mh, which that template declares.
 */
#include "framework/draw/TQSpriteShaderModes.h"

#include "framework/draw/TQSpriteShaderPrograms.h"

std::string TQSpriteShaderHue::getShader_frag() const { return tqshaders::hslMaskProgram("vec3(mh.x, th.y, th.z)"); }

std::string TQSpriteShaderSaturation::getShader_frag() const {
    return tqshaders::hslMaskProgram("vec3(th.x, mh.y, th.z)");
}

std::string TQSpriteShaderLuminosity::getShader_frag() const {
    return tqshaders::hslMaskProgram("vec3(th.x, th.y, mh.z)");
}

std::string TQSpriteShaderColor::getShader_frag() const { return tqshaders::hslMaskProgram("vec3(mh.x, mh.y, th.z)"); }

std::string TQSpriteShaderOverlay::getShader_frag() const {
    // step picks the second formula from t = 0.5 up. With m = 0.5 both leave t as it is: 0.25
    // stays 0.25 and 0.75 stays 0.75.
    return tqshaders::rgbMaskProgram(
        "vec4(mix(2.0 * t.rgb * m.rgb, 1.0 - 2.0 * (1.0 - t.rgb) * (1.0 - m.rgb), step(0.5, t.rgb)), t.a)");
}

std::string TQSpriteShaderMultiply::getShader_frag() const { return tqshaders::rgbMaskProgram("t * m"); }

std::string TQSpriteShaderScreen::getShader_frag() const {
    return tqshaders::rgbMaskProgram("vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a)");
}
