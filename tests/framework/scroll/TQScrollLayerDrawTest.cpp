// A scrolled strip on screen: the page's items inside the window, nothing of the strip outside it.

#include <gtest/gtest.h>

#include "framework/node/TQSprite.h"
#include "tests/framework/scroll/support/ScrollFixture.h"

namespace {

const eng::Color4B kColours[] = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}, {255, 0, 255, 255}};

class TQScrollLayerDrawTest : public yumbly::test::ScrollFixture {
protected:
    // Five pictures filling 200 x 200 slots of a clipped row.
    TQHScrollLayer* colouredRow() {
        std::vector<TQScrollItem*> items;
        for (int i = 0; i < 5; ++i) {
            TQSprite* sprite =
                TQSprite::create(picture("slot" + std::to_string(i) + ".png", 200, 200, kColours[i]));
            sprite->setPositionY(300);
            items.push_back(TQScrollItem::create(sprite, 200, 200));
        }
        TQHScrollLayer* layer = TQHScrollLayer::create();
        layer->initWithItems(items, kWindow, nullptr, false, nullptr, nullptr, 255, eng::Color3B::WHITE,
                             false, false, true, 0.f, false);
        return place(layer, {0, 0});
    }
};

TEST_F(TQScrollLayerDrawTest, TheWindowShowsThePageAndClipsTheRest) {
    TQHScrollLayer* layer = colouredRow();
    stepFrame();
    touches.drag({400, 300}, {250, 300});  // on to page 1: slots 2 and 3
    settle();
    ASSERT_FLOAT_EQ(layer->getPositionX(), -400.f);
    struct Probe {
        const char* name;
        int x, y;
        eng::Color4B colour;
    } probes[] = {
        {"left half of the window", 200, 300, kColours[2]},
        {"right half of the window", 400, 300, kColours[3]},
        {"slot 4 beyond the window's right edge", 600, 300, {0, 0, 0, 255}},
        {"below the window", 200, 150, {0, 0, 0, 255}},
    };
    stepFrame();
    eng::Image* screen = readScreen();
    keepScreen("scrolled-strip");
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(near(screen->getPixel(p.x, kHeight - 1 - p.y), p.colour));
    }
}

}  // namespace
