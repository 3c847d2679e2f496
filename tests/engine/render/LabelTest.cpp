#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace yumbly::test;
using eng::Color4B;

class LabelTest : public RenderTest {
protected:
    // Pixels of the colour (ignoring faint edges) inside and outside a design rectangle.
    struct Count {
        int inside = 0, outside = 0;
    };
    Count countColour(const eng::Rect& box, Color4B colour) {
        stepFrame();
        eng::Image* screen = readScreen();
        Count count;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (!near(screenPixel(screen, x, y), colour, 40)) continue;
                bool in = box.containsPoint({x + 0.5f, y + 0.5f});
                (in ? count.inside : count.outside)++;
            }
        }
        return count;
    }

    // A bitmap font of two glyphs on a 16 x 8 white page: 'A' (8 x 8) and 'B' (4 x 8).
    std::string writeBitmapFont() {
        writeSolidPng(files, "font.png", 16, 8, kWhite);
        return files.write("font.fnt",
                           "info face=\"Test\" size=8 bold=0\n"
                           "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
                           "page id=0 file=\"font.png\"\n"
                           "chars count=2\n"
                           "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=1 xadvance=9 page=0\n"
                           "char id=66 x=8 y=0 width=4 height=8 xoffset=1 yoffset=1 xadvance=6 page=0\n"
                           "kernings count=1\n"
                           "kerning first=65 second=66 amount=-2\n");
    }
};

TEST_F(LabelTest, ArialResolvesToAnInstalledMetricCompatibleFont) {
    std::string file = eng::TextRasterizer::resolveFont("Arial");
    EXPECT_NE(file.find("Liberation"), std::string::npos) << file;
}

TEST_F(LabelTest, TrueTypeLabelPutsPixelsOfItsColourInsideItsBox) {
    eng::LabelTTF* label = eng::LabelTTF::create("Yumbly 123", "Arial", 40, eng::Size(300, 100),
                                                 eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), eng::Size(300, 100));
    label->setColor({255, 255, 0});
    label->setPosition(512, 384);
    scene()->addChild(label);
    Count yellow = countColour({362, 334, 300, 100}, {255, 255, 0, 255});
    EXPECT_GT(yellow.inside, 300);
    EXPECT_EQ(yellow.outside, 0);
}

TEST_F(LabelTest, TrueTypeLabelWrapsAtTheBoxWidthAndRedrawsOnlyWhenChanged) {
    eng::LabelTTF* oneLine = eng::LabelTTF::create("one two three", "Arial", 20);
    eng::LabelTTF* wrapped = eng::LabelTTF::create("one two three", "Arial", 20, eng::Size(60, 0),
                                                   eng::TextHAlignment::Left);
    ASSERT_TRUE(oneLine && wrapped);
    EXPECT_GT(oneLine->getContentSize().width, 60.f);
    EXPECT_EQ(wrapped->getContentSize().width, 60.f);
    EXPECT_GE(wrapped->getContentSize().height, 2.5f * oneLine->getContentSize().height);
    // A changed string is rendered again: its rectangle follows the new text's size.
    const eng::Rect shown = wrapped->getTextureRect();
    wrapped->setString("one two three");
    wrapped->setFontSize(20);
    EXPECT_EQ(wrapped->getTextureRect(), shown);
    wrapped->setString("one\ntwo");
    EXPECT_NE(wrapped->getTextureRect(), shown);
}

// The label is still made, so a screen that adds it goes on; it shows no text, not an older one.
TEST_F(LabelTest, UnusableFontGivesALabelWithoutTextAndOneLogLine) {
    LogCapture log;
    std::string fake = files.write("fake.ttf", "not a font");
    for (const std::string& font : {files / "absent.ttf", fake}) {
        SCOPED_TRACE(font);
        eng::LabelTTF* label = eng::LabelTTF::create("x", font, 20);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTexture(), nullptr);
        EXPECT_EQ(label->getContentSize(), eng::Size());
        EXPECT_EQ(label->getString(), "x");
        label->setString("yz");
        EXPECT_EQ(label->getTexture(), nullptr);
        EXPECT_FALSE(label->initWithString("x", font, 20));
    }
    EXPECT_EQ(log.count("absent.ttf"), 1u);
    EXPECT_EQ(log.count("fake.ttf"), 1u);
    eng::LabelTTF* shown = eng::LabelTTF::create("x", "Arial", 20);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getTexture(), nullptr);
    shown->setFontName(files / "absent.ttf");
    EXPECT_EQ(shown->getTexture(), nullptr);
}

// Sizes read from layout documents: a font size or text box past the caps, or text that would measure
// past the largest picture side, is refused with one line before any bitmap is made (a font size of 1e9
// asked for gigabytes).
TEST_F(LabelTest, OversizedFontsBoxesAndTextsAreRefusedWithALogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::string text;
        float fontSize;
        eng::Size box;
        const char* logged;
    } cases[] = {
        {"x", 1e9f, {}, "font size 1e+09 refused, at most 512"},
        {"x", nan, {}, "font size nan refused"},
        {"x", 20, {100000, 100000}, "text box of 100000x100000 refused, at most 4096 a side"},
        {"x", 20, {1e30f, 10}, "text box of 1e+30x10 refused"},
        {std::string(2000, 'W'), 40, {}, "pixels refused, at most 4096 a side"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        LogCapture log;
        // The label stays, without text and without the refused size.
        eng::LabelTTF* label = eng::LabelTTF::create(c.text, "Arial", c.fontSize, c.box,
                                                     eng::TextHAlignment::Left, eng::TextVAlignment::Top);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTexture(), nullptr);
        EXPECT_EQ(label->getContentSize(), eng::Size());
        EXPECT_EQ(log.count(c.logged), 1u);
    }
    eng::LabelTTF* largest = eng::LabelTTF::create("x", "Arial", 512, {4096, 64}, eng::TextHAlignment::Left,
                                                   eng::TextVAlignment::Top);
    ASSERT_NE(largest, nullptr);
    EXPECT_NE(largest->getTexture(), nullptr);
}

TEST_F(LabelTest, BitmapFontLabelPlacesGlyphsWithKerningAndTintsThem) {
    eng::LabelBMFont* label = eng::LabelBMFont::create("AB\nA", writeBitmapFont());
    ASSERT_NE(label, nullptr);
    // 'A' advances 9, kerning -2 puts 'B' at 7 (+1 offset, 4 wide); its advance of 6 ends the line at 13.
    EXPECT_EQ(label->getContentSize(), eng::Size(13, 20));
    label->setColor({255, 0, 0});
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    scene()->addChild(label);
    Count red = countColour({100, 100, 13, 20}, kRed);
    // Two 'A's of 8 x 8 and one 'B' of 4 x 8.
    EXPECT_EQ(red.inside, 8 * 8 * 2 + 4 * 8);
    EXPECT_EQ(red.outside, 0);
}

TEST_F(LabelTest, MissingOrMalformedBitmapFontGivesNull) {
    files.write("empty.fnt", "info face=\"x\"\n");
    for (const char* name : {"absent.fnt", "empty.fnt"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(eng::LabelBMFont::create("A", files / name), nullptr);
        EXPECT_EQ(log.count(name), 1u);
    }
}

}  // namespace
