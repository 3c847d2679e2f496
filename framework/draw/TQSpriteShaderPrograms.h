#pragma once

#include <string>

// Fragment program texts of the shader sprites. `combine` is a GLSL expression of the texture
// sample t and the mask sample m (vec4 each); for the HSL programs, of th and mh, their
// (hue, saturation, lightness) in 0..1, giving the result's vec3 HSL.
namespace tqshaders {

// Texture alpha; where the texture's or the mask's alpha is 0 the texel is drawn unchanged.
std::string hslMaskProgram(const char* combineHsl);
// Low precision; `combine` gives the whole vec4 (alpha rule included).
std::string rgbMaskProgram(const char* combineRgba);
// HSL of the colour c_mask with the texture's, scaled by s_scale and l_scale.
std::string colorHslProgram();

}  // namespace tqshaders
