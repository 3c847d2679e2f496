/*
 * Renders a menu item built from picture files and reads pixels back to see which picture is
 * shown. Each state has its own solid colour, so one pixel tells normal, selected and disabled
 * apart. Touches go through the real dispatcher, which links the press to both the picture and the
 * owner's click count.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using eng::TouchPhase;
using yumbly::test::kBlue;
using yumbly::test::kGreen;
using yumbly::test::kRed;
using yumbly::test::kWhite;

struct Owner : eng::Ref {
    void onItem(eng::Ref*) { ++clicks; }
    int clicks = 0;
};

class MenuItemImageTest : public yumbly::test::RenderTest {
protected:
    void TearDown() override {
        // The base teardown runs first, while the touch dispatcher still exists.
        RenderTest::TearDown();
        eng::TouchDispatcher::destroyInstance();
    }
    void touch(TouchPhase phase, eng::Vec2 at) {
        int id = 1;
        eng::TouchDispatcher::getInstance()->dispatchTouches(phase, 1, &id, &at);
    }
    std::string picture(const char* name, int width, int height, eng::Color4B color) {
        return yumbly::test::writeSolidPng(files, name, width, height, color);
    }
};

TEST_F(MenuItemImageTest, ShowsTheSelectedPictureWhilePressedAndTheDisabledOneWhenOff) {
    // The owner lives on the stack, which is why the menu is taken out of the scene at the end of
    // the test.
    Owner owner;
    eng::MenuItemImage* item = eng::MenuItemImage::create(
        picture("normal.png", 40, 40, kRed), picture("selected.png", 40, 40, kGreen),
        picture("disabled.png", 40, 40, kBlue), &owner, menu_selector(Owner::onItem));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), (eng::Size{40, 40}));
    item->setPosition(200, 300);
    eng::Menu* menu = eng::Menu::createWithItems({item});
    // With the menu at the origin, the item's position is also its place in the scene.
    menu->setPosition(0, 0);
    scene()->addChild(menu);

    EXPECT_TRUE(near(pixelAfterFrame(200, 300), kRed));
    // The item is 40 x 40 around (200, 300), so it covers x 180 to 220 and y 280 to 320, and (210,
    // 310) is inside.
    touch(TouchPhase::Began, {210, 310});
    EXPECT_TRUE(near(pixelAfterFrame(200, 300), kGreen));
    touch(TouchPhase::Ended, {210, 310});
    EXPECT_TRUE(near(pixelAfterFrame(200, 300), kRed));
    EXPECT_EQ(owner.clicks, 1);

    item->setEnabled(false);
    EXPECT_TRUE(near(pixelAfterFrame(200, 300), kBlue));
    item->setEnabled(true);
    item->setNormalImageFile(picture("wide.png", 80, 20, kWhite));
    EXPECT_EQ(item->getContentSize(), (eng::Size{80, 20}));
    // The wide picture reaches from x 160 to 240. The old one ended at 220, so white at 235 shows
    // that the new size is drawn.
    EXPECT_TRUE(near(pixelAfterFrame(235, 300), kWhite));
    keepScreen("menu_item_image");
    menu->removeFromParent();
}

}  // namespace
