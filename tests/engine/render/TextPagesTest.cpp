#include "engine/render/TextPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LabelTTF.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;
using eng::TextPages;

class TextPagesTest : public RenderTest {
protected:
    static TextPages& pages() { return TextPages::shared(); }
    static unsigned lastDrawCalls() { return eng::Renderer::getInstance()->getLastFrameStats().drawCalls; }

    // A frame of what the scene holds, as bytes.
    std::vector<uint8_t> drawnBytes() {
        stepFrame();
        eng::Image* screen = readScreen();
        return {screen->getData(), screen->getData() + screen->getDataLength()};
    }
};

// Where both draws put a label, and how far any channel may differ: on a page, turned
// quads interpolate other texture coordinates to the same texels, rounding some weights
// the other way.
struct Placement {
    const char* name;
    eng::Vec2 position;
    float scale;
    float rotation;
    bool mirrored;
    int tolerance;
};

// Labels of one font, two of them cut off by their boxes (top and bottom, left and right) so
// their edge pixels are not empty, and a dialog's title and message in boxes much wider than
// their words (clear margins left out on the page), against sprites showing textures made
// from the same text.
TEST_F(TextPagesTest, LabelsOfOneFontDrawInOneCallAndLookAsFromTexturesOfTheirOwn) {
    const eng::TextDefinition texts[] = {
        {"Gold 1234", "Arial", 30.f, {}, eng::TextHAlignment::Left, eng::TextVAlignment::Top},
        {"Yumbly", "Arial", 40.f, {150.f, 14.f}, eng::TextHAlignment::Center, eng::TextVAlignment::Center},
        {"W", "Arial", 40.f, {20.f, 30.f}, eng::TextHAlignment::Center, eng::TextVAlignment::Center},
        {"Success!", "Arial", 34.f, {540.f, 0.f}, eng::TextHAlignment::Center, eng::TextVAlignment::Top},
        {"The picture that created has been added into your Photos Album!",
         "Arial",
         26.f,
         {540.f, 0.f},
         eng::TextHAlignment::Center,
         eng::TextVAlignment::Top},
    };
    constexpr int kTexts = 5;
    const Placement placements[] = {
        {"on whole pixels", {300.f, 220.f}, 1.f, 0.f, false, 0},
        {"mirrored", {300.f, 220.f}, 1.f, 0.f, true, 0},
        {"scaled down between pixels", {300.3f, 219.6f}, 0.75f, 0.f, false, 0},
        {"enlarged between pixels", {301.5f, 222.25f}, 2.3f, 0.f, false, 0},
        {"turned a quarter", {301.f, 222.f}, 1.f, 90.f, false, 0},
        {"enlarged and turned", {301.5f, 222.25f}, 2.3f, 27.f, false, 1},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        auto place = [&](eng::Sprite* sprite, int i) {
            sprite->setPosition(p.position + eng::Vec2(0.f, 110.f * static_cast<float>(i)));
            sprite->setScale(p.scale);
            sprite->setRotation(p.rotation);
            sprite->setFlipX(p.mirrored);
            sprite->setColor({255, 200, 40});
            sprite->setOpacity(210);
            scene()->addChild(sprite);
        };
        for (int i = 0; i < kTexts; ++i) {
            const eng::TextDefinition& t = texts[i];
            // Made with a longer text first: the final one is written over it, in its room.
            eng::LabelTTF* label = eng::LabelTTF::create(t.text + "8", t.fontName, t.fontSize, t.dimensions,
                                                         t.hAlignment, t.vAlignment);
            ASSERT_NE(label, nullptr);
            label->setString(t.text);
            place(label, i);
        }
        const std::vector<uint8_t> shared = drawnBytes();
        EXPECT_EQ(lastDrawCalls(), 1u);
        scene()->removeAllChildren();
        for (int i = 0; i < kTexts; ++i) {
            eng::Texture2D* own = eng::Texture2D::createWithImage(eng::TextRasterizer::render(texts[i]));
            ASSERT_NE(own, nullptr);
            place(eng::Sprite::createWithTexture(own), i);
        }
        const std::vector<uint8_t> alone = drawnBytes();
        EXPECT_EQ(lastDrawCalls(), unsigned(kTexts));
        EXPECT_NE(shared, std::vector<uint8_t>(shared.size(), shared[0])) << "something was drawn";
        EXPECT_LE(largestDifference(shared, alone), p.tolerance);
        scene()->removeAllChildren();
    }
}

TEST_F(TextPagesTest, PagesFillUpAreAddedAndGoAwayWithTheirLastLabel) {
    const int pagesBefore = pages().getPageCount();
    const size_t bytesBefore = eng::Texture2D::getTotalBytes();
    std::vector<eng::LabelTTF*> labels;
    auto add = [&](const std::string& text, eng::Size box = {}) {
        eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", 40, box, eng::TextHAlignment::Left);
        label->retain();
        labels.push_back(label);
        return label;
    };
    add("first");
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 1);
    EXPECT_EQ(eng::Texture2D::getTotalBytes(),
              bytesBefore + size_t(TextPages::kPageWidth) * TextPages::kPageHeight * 4);
    EXPECT_EQ(labels[0]->getTexture()->getPixelsWide(), TextPages::kPageWidth);
    eng::Image* first = eng::TextRasterizer::render({"first", "Arial", 40, {}, eng::TextHAlignment::Left});
    EXPECT_EQ(labels[0]->getContentSize(), eng::Size(first->getWidth(), first->getHeight()))
        << "the label's size is its whole text's";
    // Nothing to show but spaces in a box: the label keeps the box's size and takes one pixel of room.
    eng::LabelTTF* blank = add("   ", {100.f, 40.f});
    EXPECT_EQ(blank->getTextureRect().size, eng::Size(1, 1));
    EXPECT_EQ(blank->getContentSize(), eng::Size(100, 40));

    // A counter counting on stays in its room while its digits fit there, and gives the room
    // back when it outgrows it.
    eng::LabelTTF* counter = add("10");
    const eng::Rect room = counter->getTextureRect();
    counter->setString("47");
    EXPECT_EQ(counter->getTextureRect(), room);
    for (int i = 1; i <= 2000; ++i) counter->setString(std::to_string(i));
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 1);

    // Strings of about 125 x 30 pixels fill a page; the next goes on a second one.
    eng::Texture2D* firstPage = labels[0]->getTexture();
    while (labels.back()->getTexture() == firstPage) {
        ASSERT_LT(labels.size(), 200u) << "the page never filled up";
        add("label " + std::to_string(labels.size()));
    }
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 2);

    // Words wider than a page: a texture of its own, whole.
    eng::LabelTTF* wide = add(std::string(40, 'W'));
    ASSERT_GT(wide->getContentSize().width, float(TextPages::kPageWidth));
    EXPECT_EQ(wide->getTexture()->getPixelsWide(), int(wide->getContentSize().width));
    EXPECT_EQ(wide->getTextureRect(), eng::Rect({}, wide->getContentSize()));
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 2);

    for (eng::LabelTTF* label : labels) label->release();
    eng::AutoreleasePool::current().clear();
    EXPECT_EQ(pages().getPageCount(), pagesBefore);
    EXPECT_EQ(eng::Texture2D::getTotalBytes(), bytesBefore);
}

TEST_F(TextPagesTest, EmptyingALabelGivesItsRoomBack) {
    const int pagesBefore = pages().getPageCount();
    eng::LabelTTF* label = eng::LabelTTF::create("soon empty", "Arial", 20);
    ASSERT_NE(label, nullptr);
    scene()->addChild(label);
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 1);
    label->setString("");
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(pages().getPageCount(), pagesBefore);
    stepFrame();
    EXPECT_EQ(lastDrawCalls(), 0u);
}

// Colour layers all draw from one white block; it goes on a page with labels, keeps that page
// after the labels have gone, and goes with its last holder.
TEST_F(TextPagesTest, TheWhiteBlockIsSharedAndKeepsItsPageWhileHeld) {
    const int pagesBefore = pages().getPageCount();
    const size_t bytesBefore = eng::Texture2D::getTotalBytes();
    TextPages::Place first, second;
    ASSERT_TRUE(pages().placeWhite(first));
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 1) << "a page is made for the block alone";
    pages().release(first);
    EXPECT_EQ(pages().getPageCount(), pagesBefore);

    eng::LabelTTF* label = eng::LabelTTF::create("words", "Arial", 30);
    label->retain();
    ASSERT_TRUE(pages().placeWhite(first));
    ASSERT_TRUE(pages().placeWhite(second));
    EXPECT_EQ(first.texture, label->getTexture()) << "on the labels' page";
    EXPECT_EQ(second.texture, first.texture);
    EXPECT_EQ(second.rect, first.rect);
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 1);
    label->release();
    eng::AutoreleasePool::current().clear();
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 1);
    pages().release(first);
    EXPECT_EQ(pages().getPageCount(), pagesBefore + 1);
    pages().release(second);
    EXPECT_EQ(pages().getPageCount(), pagesBefore);
    EXPECT_EQ(eng::Texture2D::getTotalBytes(), bytesBefore);
}

}  // namespace
