/*
 * Checks a toolbar that holds sprite and image items, passes their clicks to an owner and gives
 * some tags a meaning of their own. The music tag switches the sound settings and changes its
 * picture, the back tag is what the back key clicks, and the menu key asks the host. Items are
 * usually added first and the toolbar is then put in the scene, because entering is when the music
 * item takes its picture from the setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostActions.h"
#include "app/utils/TQUtils.h"
#include "engine/base/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQSprite.h"
#include "tests/app/support/RecordingHost.h"
#include "tests/game/core/support/CoreFixture.h"
#include "tests/uikit/support/ToolbarOwner.h"
#include "uikit/ZVToolbar.h"

namespace {

using eng::Vec2;

class ZVToolbarTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        HostActions::setCurrent(&host);
        toolbar = ZVToolbar::create(&owner, menu_selector(ToolbarOwner::onButtonClick));
        ASSERT_NE(toolbar, nullptr);
    }
    void TearDown() override {
        // The host is a member of this fixture and ends with it, so the global pointer must not
        // outlive it.
        HostActions::setCurrent(nullptr);
        CoreFixture::TearDown();
    }
    // Kept apart from SetUp so that a test can add items and change settings before the toolbar
    // enters the scene.
    void show() {
        scene()->addChild(toolbar);
        stepFrames(1);
    }
    int hostRequests() const {
        int n = 0;
        for (const RecordingHost::Call& call : host.calls()) n += call.action == HostAction::HostRequest;
        return n;
    }

    RecordingHost host;
    ToolbarOwner owner;
    ZVToolbar* toolbar = nullptr;
};

TEST_F(ZVToolbarTest, SpriteAndImageItemsReachTheOwnerWithTheItem) {
    TQSprite* home = toolbar->addSpriteMenuItem("button/home.png", 100, 100, ZVToolbar::kBackTag, 1.f, "_",
                                                "selected", 0, -127);
    eng::MenuItemImage* camera =
        toolbar->addMenuItem("button/camera.png", "button/camera_selected.png", 300, 100, 109, 1.f, "", 0);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(camera, nullptr);
    // A picture that cannot be found gives null instead of an item without a picture.
    EXPECT_EQ(toolbar->addSpriteMenuItem("button/missing.png", 0, 0, 7, 1.f, "_", "selected", 0, -127),
              nullptr);
    EXPECT_EQ(toolbar->getItemByTag(109), camera);
    EXPECT_EQ(toolbar->getItemByTag(ZVToolbar::kBackTag), home);
    // The menu's own tag gives the menu that holds the image items, not one of the items.
    EXPECT_EQ(toolbar->getItemByTag(ZVToolbar::kMenuTag), toolbar->getMenu());
    EXPECT_EQ(toolbar->getItemByTag(42), nullptr);
    show();
    touches.tap({100, 100});
    touches.tap({300, 100});
    EXPECT_EQ(owner.tags, (std::vector<int>{ZVToolbar::kBackTag, 109}));
    EXPECT_EQ(owner.items, (std::vector<eng::Ref*>{home, camera}));
}

TEST_F(ZVToolbarTest, MusicItemSwitchesMusicAndEffectsTogetherAndShowsThePicture) {
    TQSprite* music = toolbar->addSpriteMenuItem("button/music_on.png", 100, 100, ZVToolbar::kMusicTag, 1.f,
                                                 "_", "selected", 0, -127);
    ASSERT_NE(music, nullptr);
    TQUtils::setIsEffectMute(true);  // out of step with the music: the switch brings them together
    show();
    // With music on and effects off, the picture follows the music.
    EXPECT_EQ(music->getSpriteFileName(), ZVToolbar::kDefaultMusicOnFile);
    touches.tap({100, 100});
    EXPECT_TRUE(TQUtils::getIsBGMusicMute());
    // The effects take the music's new state instead of flipping their own: they were muted and
    // stay muted. Flipping both would have turned the effects on here.
    EXPECT_TRUE(TQUtils::getIsEffectMute());
    EXPECT_EQ(music->getSpriteFileName(), ZVToolbar::kDefaultMusicOffFile);
    // The new pair of files is set while the sound is off; the next tap turns it on and shows the
    // first of the two.
    toolbar->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    stepSeconds(1.f);
    touches.tap({100, 100});
    EXPECT_FALSE(TQUtils::getIsBGMusicMute());
    EXPECT_FALSE(TQUtils::getIsEffectMute());
    EXPECT_EQ(music->getSpriteFileName(), "button/music_on.png");
    EXPECT_EQ(owner.tags, (std::vector<int>{ZVToolbar::kMusicTag, ZVToolbar::kMusicTag}));
}

TEST_F(ZVToolbarTest, ImageMusicItemGetsThePictureOfTheSettingOnEntering) {
    // Must be set before show, which is when the picture is picked.
    TQUtils::setIsBGMusicMute(true);
    eng::MenuItemImage* music =
        toolbar->addMenuItem("button/music_on.png", "", 100, 100, ZVToolbar::kMusicTag, 1.f, "", 0);
    ASSERT_NE(music, nullptr);
    show();
    auto* image = dynamic_cast<eng::Sprite*>(music->getNormalImage());
    ASSERT_NE(image, nullptr);
    // The cache gives the same texture for the same file, so comparing pointers is enough to tell
    // which picture is shown.
    EXPECT_EQ(image->getTexture(),
              eng::TextureCache::getInstance()->addImage(ZVToolbar::kDefaultMusicOffFile));
}

TEST_F(ZVToolbarTest, BackKeyClicksTheBackItemAndDoesNothingWithoutOne) {
    show();
    toolbar->keyBackClicked();
    EXPECT_TRUE(owner.tags.empty());
    TQSprite* back =
        toolbar->addSpriteMenuItem("base/none.png", 0, 0, ZVToolbar::kBackTag, 1.f, "", "", 0, -128);
    // The back item was added after the toolbar entered the scene, and the key finds it all the
    // same. The one entry also shows that the first press left nothing behind.
    toolbar->keyBackClicked();
    EXPECT_EQ(owner.items, (std::vector<eng::Ref*>{back}));
}

TEST_F(ZVToolbarTest, MenuKeyAsksTheHostAtMostOncePerSecondEvenWhenTheClockGoesBack) {
    show();
    struct Press {
        int64_t at;  // ms after the start
        int requests;
    };
    // 500 ms apart: once; 1000 ms after the accepted one: again; a clock set back: at once.
    const Press presses[] = {{0, 1}, {500, 1}, {999, 1}, {1000, 2}, {-60'000, 3}, {-59'500, 3}};
    // One hour ahead of the current reading, so even the press at -60'000 lies after the moment
    // the test began.
    const int64_t start = eng::Clock::nowMillis() + 3'600'000;
    for (const Press& press : presses) {
        eng::Clock::useManual(start + press.at);
        toolbar->keyMenuClicked();
        EXPECT_EQ(hostRequests(), press.requests) << "at " << press.at;
    }
}

}  // namespace
