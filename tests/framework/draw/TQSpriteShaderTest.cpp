/*
 * Draws scaled one-colour sprites through the blend shaders and blend equations, reads the frame
 * back and compares one pixel of each sprite with a value computed on the CPU in doubles. The
 * usual path is solid for a texture, place to add the sprite to the scene, stepFrame to draw, then
 * readScreen. For the shader modes, the modeCases table pairs each sprite class with its reference
 * formula, and toHsl and fromHsl serve the modes that mix hue, saturation and lightness. Sprites
 * stand 50 apart and are 40 wide, so each sample belongs to a single sprite.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "framework/draw/TQSpriteBlendEquation.h"
#include "framework/draw/TQSpriteShaderColorHSL.h"
#include "framework/draw/TQSpriteShaderModes.h"
#include "tests/support/HeadlessGLFixture.h"

namespace {

using eng::Color4B;

// Channels 0..1, computed here independently of the programs.
struct RGBA {
    double r, g, b, a;
};
// All three run from 0 to 1; h is a fraction of a full turn, so 1/3 is green and 2/3 is blue.
struct HSL {
    double h, s, l;
};

RGBA unit(Color4B c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}; }

Color4B bytes(const RGBA& c) {
    // The clamp comes before the cast, because a value outside 0..255 doesn't fit a uint8_t.
    auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Example: (200, 80, 40) has hi 0.784 and lo 0.157, so l = 0.471, s = 0.627 / 0.941 = 0.667 and h
// = (80 - 40) / 160 / 6 = 0.042.
HSL toHsl(const RGBA& c) {
    double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    double l = (hi + lo) / 2, d = hi - lo;
    // Greys have no hue, and for white the saturation divisor 2 - hi - lo would be 0, so they
    // leave before any division.
    if (d == 0) return {0, 0, l};
    double s = l < 0.5 ? d / (hi + lo) : d / (2 - hi - lo);
    // Comparing doubles with == works because hi is a copy of one of the channels. On a tie red
    // goes before green and green before blue.
    double h = hi == c.r ? (c.g - c.b) / d : hi == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
    h /= 6;
    // Hue is negative when red is largest and blue exceeds green: magenta gives -1/6, which wraps
    // to 5/6.
    return {h - std::floor(h), s, l};
}

// Inverse of toHsl; q is the largest channel and p the smallest. For h 0.042, s 0.667, l 0.471, q
// = 0.784 and p = 0.157, and green becomes 0.157 + 0.627 * 6 * 0.042 = 0.314, which is 80 again.
RGBA fromHsl(const HSL& x, double alpha) {
    if (x.s == 0) return {x.l, x.l, x.l, alpha};
    double q = x.l < 0.5 ? x.l * (1 + x.s) : x.l + x.s - x.l * x.s, p = 2 * x.l - q;
    auto channel = [&](double h) {
        // Red and blue are read a third of a turn either side of the hue, so h can leave 0..1 and
        // has to wrap first.
        h -= std::floor(h);
        if (h < 1.0 / 6) return p + (q - p) * 6 * h;
        if (h < 0.5) return q;
        if (h < 2.0 / 3) return p + (q - p) * (2.0 / 3 - h) * 6;
        return p;
    };
    return {channel(x.h + 1.0 / 3), channel(x.h), channel(x.h - 1.0 / 3), alpha};
}

// f receives the texture channel first and the mask channel second, which matters for a formula
// that isn't symmetric, such as Overlay. Alpha bypasses f and is chosen by the caller.
RGBA perChannel(const RGBA& t, const RGBA& m, double (*f)(double, double), double alpha) {
    return {f(t.r, m.r), f(t.g, m.g), f(t.b, m.b), alpha};
}

using Reference = std::function<RGBA(const RGBA& t, const RGBA& m)>;
using Factory = std::function<TQSpriteShader*(eng::Texture2D*)>;

struct ModeCase {
    const char* name;
    Factory make;
    Reference expected;
};

template <typename T>
Factory factory() {
    // The return type is spelled out so that each concrete sprite pointer converts to the common
    // base that Factory returns.
    return [](eng::Texture2D* texture) -> TQSpriteShader* { return T::createWithTexture(texture); };
}

// The order matters: the transparent mask test takes entries 0 to 3 by index and expects the four
// HSL modes there. In the formulas t is the texture and m the mask.
const std::vector<ModeCase>& modeCases() {
    static const std::vector<ModeCase> cases = {
        {"Hue", factory<TQSpriteShaderHue>(),
         [](const RGBA& t, const RGBA& m) {
             HSL a = toHsl(t), b = toHsl(m);
             return fromHsl({b.h, a.s, a.l}, t.a);
         }},
        {"Saturation", factory<TQSpriteShaderSaturation>(),
         [](const RGBA& t, const RGBA& m) {
             HSL a = toHsl(t), b = toHsl(m);
             return fromHsl({a.h, b.s, a.l}, t.a);
         }},
        {"Luminosity", factory<TQSpriteShaderLuminosity>(),
         [](const RGBA& t, const RGBA& m) {
             HSL a = toHsl(t), b = toHsl(m);
             return fromHsl({a.h, a.s, b.l}, t.a);
         }},
        {"Color", factory<TQSpriteShaderColor>(),
         [](const RGBA& t, const RGBA& m) {
             HSL a = toHsl(t), b = toHsl(m);
             return fromHsl({b.h, b.s, a.l}, t.a);
         }},
        {"Overlay", factory<TQSpriteShaderOverlay>(),
         [](const RGBA& t, const RGBA& m) {
             // The texture channel, not the mask, picks the branch. Texture 200 over mask 30 takes
             // the second: 1 - 2 * 0.216 * 0.882 = 0.619, or 158.
             return perChannel(
                 t, m, [](double x, double y) { return x < 0.5 ? 2 * x * y : 1 - 2 * (1 - x) * (1 - y); }, t.a);
         }},
        {"Multiply", factory<TQSpriteShaderMultiply>(),
         [](const RGBA& t, const RGBA& m) {
             // The one formula here that also multiplies the alphas; the others keep the
             // texture's.
             return perChannel(t, m, [](double x, double y) { return x * y; }, t.a * m.a);
         }},
        {"Screen", factory<TQSpriteShaderScreen>(),
         [](const RGBA& t, const RGBA& m) {
             return perChannel(t, m, [](double x, double y) { return 1 - (1 - x) * (1 - y); }, t.a);
         }},
    };
    return cases;
}

struct TexelPair {
    Color4B texture;
    Color4B mask;
};

// Coloured pairs both ways round, and grey, black and white on either side (no hue to divide by).
const std::vector<TexelPair> kPairs = {
    {{200, 80, 40, 255}, {30, 120, 220, 255}}, {{30, 120, 220, 255}, {200, 80, 40, 255}},
    {{128, 128, 128, 255}, {200, 80, 40, 255}}, {{200, 80, 40, 255}, {128, 128, 128, 255}},
    {{0, 0, 0, 255}, {60, 200, 90, 255}},       {{60, 200, 90, 255}, {255, 255, 255, 255}},
};

class TQSpriteShaderTest : public yumbly::test::HeadlessGLFixture {
protected:
    // A 4 x 4 texture with every texel equal, so filtering and the exact sample position can't
    // change the colour read back.
    static eng::Texture2D* solid(Color4B c) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        return eng::Texture2D::createWithData(rgba.data(), eng::Texture2D::PixelFormat::RGBA8888, 4, 4);
    }

    // A 40 x 40 square of the sprite at (x, y).
    template <typename S>
    S* place(S* sprite, float x, float y, int z = 0) {
        sprite->setScale(10.f);
        sprite->setPosition({x, y});
        scene()->addChild(sprite, z);
        return sprite;
    }

    static int glInteger(unsigned name) {
        int value = 0;
        glGetIntegerv(name, &value);
        return value;
    }
};

TEST_F(TQSpriteShaderTest, EveryBlendModeMatchesItsFormula) {
    for (const ModeCase& mode : modeCases()) {
        for (size_t i = 0; i < kPairs.size(); ++i) {
            TQSpriteShader* sprite = mode.make(solid(kPairs[i].texture));
            ASSERT_NE(sprite, nullptr) << mode.name;
            // The mask has to be set before stepFrame, since the drawing happens there.
            sprite->setMaskTexture(solid(kPairs[i].mask));
            place(sprite, 40.f + 50.f * i, 400.f);
        }
        stepFrame();
        eng::Image* screen = readScreen();
        for (size_t i = 0; i < kPairs.size(); ++i) {
            Color4B want = bytes(mode.expected(unit(kPairs[i].texture), unit(kPairs[i].mask)));
            // Scene y grows upwards while image rows run downwards from the top, so scene y 400 is
            // row kHeight - 1 - 400.
            Color4B got = screen->getPixel(40 + 50 * static_cast<int>(i), kHeight - 1 - 400);
            // A margin of 3 per comparison leaves room for the shader's own precision and for
            // rounding to bytes.
            EXPECT_TRUE(near(got, want, 3))
                << mode.name << " pair " << i << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b)
                << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b);
        }
        // Every mode reuses the same positions, so the old sprites must go before the next mode
        // draws.
        scene()->removeAllChildren();
    }
}

TEST_F(TQSpriteShaderTest, HslModesDrawTheTextureWhereTheMaskIsTransparent) {
    const Color4B texel{200, 80, 40, 255};
    for (size_t i = 0; i < 4; ++i) {
        TQSpriteShader* sprite = modeCases()[i].make(solid(texel));
        // Were this mask's black mixed in, Luminosity would give black and Saturation grey, so the
        // texel's own colour shows that mask alpha 0 switches the effect off.
        sprite->setMaskTexture(solid({0, 0, 0, 0}));
        place(sprite, 40.f + 50.f * i, 400.f);
    }
    stepFrame();
    eng::Image* screen = readScreen();
    for (int i = 0; i < 4; ++i) {
        // Nothing is converted in the expected value, so the margin is only 1.
        EXPECT_TRUE(near(screen->getPixel(40 + 50 * i, kHeight - 1 - 400), texel, 1)) << modeCases()[i].name;
    }
}

TEST_F(TQSpriteShaderTest, ColorHslColoursByTheMaskColourAndKeepsGreyGrey) {
    struct Case {
        Color4B texel;
        eng::Color3B colour;
        float saturationScale, luminosityScale;
    };
    // Third case: the saturations 0.667 and 0.76 times 0.5 give 0.253, and the lightnesses 0.471
    // and 0.490 times 1.8 give 0.415. White also has saturation 0, so with the green mask colour
    // it ends as grey 100.
    const std::vector<Case> cases = {
        {{128, 128, 128, 255}, {255, 0, 0}, 1.f, 1.f},  // saturation 0 stays 0: grey
        {{200, 80, 40, 255}, {30, 120, 220}, 1.f, 1.f},
        {{200, 80, 40, 255}, {30, 120, 220}, 0.5f, 1.8f},
        {{255, 255, 255, 255}, {0, 200, 0}, 1.f, 1.f},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TQSpriteShaderColorHSL* sprite = TQSpriteShaderColorHSL::createWithTexture(solid(cases[i].texel));
        ASSERT_NE(sprite, nullptr);
        sprite->setMaskColor(cases[i].colour);
        sprite->setSaturationScale(cases[i].saturationScale);
        sprite->setLuminosityScale(cases[i].luminosityScale);
        place(sprite, 40.f + 50.f * i, 400.f);
    }
    stepFrame();
    eng::Image* screen = readScreen();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Hue comes from the mask colour alone, while saturation and lightness are products of
        // both colours and the scale, clamped because a scale above 1 can push them past the top.
        HSL t = toHsl(unit(c.texel)), m = toHsl(unit({c.colour.r, c.colour.g, c.colour.b, 255}));
        HSL result{m.h, std::clamp(m.s * t.s * c.saturationScale, 0.0, 1.0),
                   std::clamp(t.l * m.l * c.luminosityScale, 0.0, 1.0)};
        Color4B want = bytes(fromHsl(result, 1.0));
        Color4B got = screen->getPixel(40 + 50 * static_cast<int>(i), kHeight - 1 - 400);
        EXPECT_TRUE(near(got, want, 3)) << "case " << i << ": got " << int(got.r) << "," << int(got.g) << ","
                                        << int(got.b) << " want " << int(want.r) << "," << int(want.g) << ","
                                        << int(want.b);
    }
    Color4B grey = screen->getPixel(40, kHeight - 1 - 400);
    // The margin of 3 above would accept a slight tint, so grey is checked again with exact
    // equality.
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
}

// Source (150, 40, 0) with blend (ONE, ONE) over a (100, 100, 100) background; both opaque, so
// the subtractions leave alpha 0.
TEST_F(TQSpriteShaderTest, EachBlendEquationCombinesSourceAndBackground) {
    struct Case {
        // A pointer to the setter, so one loop can run all three equations.
        void (TQSpriteBlendEquation::*select)();
        Color4B expected;
    };
    // Add: 150 + 100 = 250, and alpha 510 is capped at 255. Subtract is source minus background:
    // 50, then -60 and -100 cut to 0. Reverse subtract is background minus source: -50 cut to 0,
    // then 60 and 100.
    const std::vector<Case> cases = {
        {&TQSpriteBlendEquation::setGL_FUNC_ADD, {250, 140, 100, 255}},
        {&TQSpriteBlendEquation::setGL_FUNC_SUBTRACT, {50, 0, 0, 0}},
        {&TQSpriteBlendEquation::setGL_FUNC_REVERSE_SUBTRACT, {0, 60, 100, 0}},
    };
    // At z -1 the background is drawn before the sprites, which need it in place to combine with.
    scene()->addChild(eng::LayerColor::create({100, 100, 100, 255}), -1);
    eng::Texture2D* texture = solid({150, 40, 0, 255});
    for (size_t i = 0; i < cases.size(); ++i) {
        TQSpriteBlendEquation* sprite = TQSpriteBlendEquation::createWithTexture(texture);
        (sprite->*cases[i].select)();
        // Factors of one on both sides hand the equation the unscaled colours, which keeps the
        // expected values plain sums and differences.
        sprite->setBlendFunc({GL_ONE, GL_ONE});
        place(sprite, 40.f + 50.f * i, 400.f);
    }
    stepFrame();
    eng::Image* screen = readScreen();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_TRUE(near(screen->getPixel(40 + 50 * static_cast<int>(i), kHeight - 1 - 400), cases[i].expected, 1))
            << "mode " << i;
    }
}

// Plain sprites of the same texture and blend would batch with the subtracting one; the ones
// before and after it must still add, and GL must be left with add and unit 0.
TEST_F(TQSpriteShaderTest, EquationSpritesLeaveTheirNeighboursAndGlStateAlone) {
    scene()->addChild(eng::LayerColor::create({100, 100, 100, 255}), -1);
    eng::Texture2D* texture = solid({150, 40, 0, 255});
    eng::Texture2D* mask = solid({255, 255, 255, 255});
    // Adds an ordinary sprite with the same texture and blend factors as the special ones; z fixes
    // the draw order from left to right.
    auto plain = [&](float x, int z) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
        sprite->setBlendFunc({GL_ONE, GL_ONE});
        place(sprite, x, 400.f, z);
    };
    plain(40.f, 0);
    TQSpriteBlendEquation* subtract = TQSpriteBlendEquation::createWithTexture(texture);
    subtract->setGL_FUNC_SUBTRACT();
    subtract->setBlendFunc({GL_ONE, GL_ONE});
    place(subtract, 90.f, 400.f, 1);
    TQSpriteShader* shader = TQSpriteShaderMultiply::createWithTexture(texture);
    // Multiplying by a white mask leaves the texture colour as it is, so this sprite's pixel shows
    // the equation alone.
    shader->setMaskTexture(mask);
    shader->setGL_FUNC_REVERSE_SUBTRACT();
    shader->setBlendFunc({GL_ONE, GL_ONE});
    place(shader, 140.f, 400.f, 2);
    plain(190.f, 3);

    stepFrame();
    eng::Image* screen = readScreen();
    const int row = kHeight - 1 - 400;
    EXPECT_TRUE(near(screen->getPixel(40, row), {250, 140, 100, 255}, 1));
    EXPECT_TRUE(near(screen->getPixel(90, row), {50, 0, 0, 0}, 1));
    EXPECT_TRUE(near(screen->getPixel(140, row), {0, 60, 100, 0}, 1));
    EXPECT_TRUE(near(screen->getPixel(190, row), {250, 140, 100, 255}, 1)) << "the sprite after adds again";
    // Read after the frame, so these are the values the last draws left behind. A wrong active
    // unit would send later texture binds to the wrong place.
    EXPECT_EQ(glInteger(GL_BLEND_EQUATION_RGB), GL_FUNC_ADD);
    EXPECT_EQ(glInteger(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
}

}  // namespace
