/*
 * Assembles fragment program source by joining shared pieces of text: the inputs, the HSL
 * conversions where needed, and a main function. The two mask builders paste the caller's
 * expression into main, so it may use just the names declared there and is checked only when the
 * program is compiled.
 */
#include "framework/draw/TQSpriteShaderPrograms.h"

namespace tqshaders {

namespace {

constexpr const char* kInputs = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
)";

// Grey, black and white have no hue: saturation and hue are 0 rather than a division by zero.
constexpr const char* kHslFunctions = R"(
vec3 rgbToHsl(vec3 c) {
    float hi = max(max(c.r, c.g), c.b);
    float lo = min(min(c.r, c.g), c.b);
    float l = (hi + lo) * 0.5;
    float delta = hi - lo;
    if (delta < 0.001) return vec3(0.0, 0.0, l);
    float s = l < 0.5 ? delta / (hi + lo) : delta / (2.0 - hi - lo);
    float h;
    if (hi == c.r) h = (c.g - c.b) / delta;
    else if (hi == c.g) h = (c.b - c.r) / delta + 2.0;
    else h = (c.r - c.g) / delta + 4.0;
    return vec3(fract(h / 6.0), s, l);
}
float hueChannel(float p, float q, float h) {
    h = fract(h);
    if (h < 1.0 / 6.0) return p + (q - p) * 6.0 * h;
    if (h < 0.5) return q;
    if (h < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - h) * 6.0;
    return p;
}
vec3 hslToRgb(vec3 hsl) {
    if (hsl.y <= 0.0) return vec3(hsl.z);
    float q = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;
    float p = 2.0 * hsl.z - q;
    return vec3(hueChannel(p, q, hsl.x + 1.0 / 3.0), hueChannel(p, q, hsl.x), hueChannel(p, q, hsl.x - 1.0 / 3.0));
}
)";

}  // namespace

// The bracket before each closing quote ends the raw string and is not program text, so the
// expression lands inside hslToRgb( ... ). For example, a red texel (0, 1, 0.5) under a green mask
// (1/3, 1, 0.5) with vec3(mh.x, th.y, th.z) gives (1/3, 1, 0.5), pure green.
std::string hslMaskProgram(const char* combineHsl) {
    return std::string(kInputs) + "uniform sampler2D u_mask;\n" + kHslFunctions + R"(
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    if (t.a <= 0.0 || m.a <= 0.0) {
        gl_FragColor = v_fragmentColor * t;
        return;
    }
    vec3 th = rgbToHsl(t.rgb);
    vec3 mh = rgbToHsl(m.rgb);
    gl_FragColor = v_fragmentColor * vec4(hslToRgb()" + combineHsl + R"(), t.a);
}
)";
}

std::string rgbMaskProgram(const char* combineRgba) {
    // The precision statement governs the declarations after it, so it precedes the inputs. The
    // brackets placed around the expression make the vertex colour multiply the whole of it, even
    // if it is a sum.
    return std::string("precision lowp float;\n") + kInputs + "uniform sampler2D u_mask;\n" + R"(
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_fragmentColor * ()" + combineRgba + R"();
}
)";
}

// Red has HSL (0, 1, 0.5), so a texel with saturation 0.4 and lightness 0.6 becomes (0, 0.4, 0.3)
// at scales of 1. The clamps matter for larger scales: l_scale 4 would give lightness 1.2, cut to
// 1.
std::string colorHslProgram() {
    return std::string(kInputs) + "uniform vec3 c_mask;\nuniform float s_scale;\nuniform float l_scale;\n" +
           kHslFunctions + R"(
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec3 th = rgbToHsl(t.rgb);
    vec3 ch = rgbToHsl(c_mask);
    vec3 hsl = vec3(ch.x, clamp(ch.y * th.y * s_scale, 0.0, 1.0), clamp(th.z * ch.z * l_scale, 0.0, 1.0));
    gl_FragColor = v_fragmentColor * vec4(hslToRgb(hsl), t.a);
}
)";
}

}  // namespace tqshaders
