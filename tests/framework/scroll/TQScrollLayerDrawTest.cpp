// A scrolled strip on screen: the page's items inside the window, nothing of the strip outside it.

#include <gtest/gtest.h>

#include "framework/node/TQSprite.h"
#include "tests/framework/scroll/support/ScrollFixture.h"

namespace {

// One colour per slot, so a single pixel tells which item is at a place, and none is black, the
// colour of an empty screen.
const eng::Color4B kColours[] = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}, {255, 0, 255, 255}};

class TQScrollLayerDrawTest : public yumbly::test::ScrollFixture {
protected:
    // Five pictures 200 x 200 in a clipped row, `spacing` apart.
    TQHScrollLayer* colouredRow(float spacing = 0.f) {
        std::vector<TQScrollItem*> items;
        for (int i = 0; i < 5; ++i) {
            TQSprite* sprite =
                TQSprite::create(picture("slot" + std::to_string(i) + ".png", 200, 200, kColours[i]));
            // Only the height is set here; the layer spreads the items along x by their width of
            // 200 plus the spacing.
            sprite->setPositionY(300);
            items.push_back(TQScrollItem::create(sprite, 200, 200));
        }
        TQHScrollLayer* layer = TQHScrollLayer::create();
        layer->initWithItems(items, kWindow, nullptr, false, nullptr, nullptr, 255, eng::Color3B::WHITE,
                             false, false, true, spacing, false);
        return place(layer, {0, 0});
    }
};

TEST_F(TQScrollLayerDrawTest, TheWindowShowsThePageAndClipsTheRest) {
    TQHScrollLayer* layer = colouredRow();
    stepFrame();
    // At position 0 slot 0 starts at x 100. A page is two slots, so page 1 puts the strip at -400
    // and slots 2, 3 and 4 at x 100, 300 and 500; slot 4 is in place but cut off.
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
        // The image counts its rows from the top while the probes count from the bottom, hence the
        // flipped y.
        EXPECT_TRUE(near(screen->getPixel(p.x, kHeight - 1 - p.y), p.colour));
    }
}

}  // namespace

TEST_F(TQScrollLayerDrawTest, ABackgroundColourShowsBetweenTheItemsInsideTheWindowOnly) {
    const eng::Color4B background{40, 80, 120, 255};
    TQHScrollLayer* layer = colouredRow(50);
    layer->setBackgroundColor(background);
    stepFrame();                // entered on its first page
    // Shifted by hand after the layer has entered, to a place between pages where the gap lies
    // inside the window.
    layer->setPositionX(-100);  // slot 0 now at x 0 to 200, the gap to 250, slot 1 to 450
    stepFrame();
    keepScreen("strip-background");
    eng::Image* screen = readScreen();
    EXPECT_TRUE(near(screen->getPixel(225, kHeight - 1 - 300), background)) << "in the gap";
    EXPECT_TRUE(near(screen->getPixel(350, kHeight - 1 - 300), kColours[1])) << "slot 1";
    // Slot 0 covers x 50 as well, so black here shows that both the item and the background are
    // clipped.
    EXPECT_TRUE(near(screen->getPixel(50, kHeight - 1 - 300), {0, 0, 0, 255})) << "outside the window";
}
