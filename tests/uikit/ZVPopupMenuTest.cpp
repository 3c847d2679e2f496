/*
 * Checks a menu whose items fold under a main item and unfold along a row and a column. The
 * fixture adds the items first and then gives the menu the tags of the row and the column, so a
 * listed tag may have no item behind it. Opening and closing change the state at once while the
 * items are still moving, which is why tests read isOpened directly after a tap but wait before
 * they check positions. The owner records the tag of each click it is told of.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "framework/node/TQSprite.h"
#include "tests/game/core/support/CoreFixture.h"
#include "tests/uikit/support/ToolbarOwner.h"
#include "uikit/ZVPopupMenu.h"

namespace {

using eng::Vec2;

constexpr int kHome = 3103, kMusic = 3102, kCamera = 109, kMissing = 777;
constexpr float kSide = 96.f;  // the menu pictures are 96 x 96
// Distance between the centres of neighbouring items: one picture side plus the default space.
constexpr float kStep = kSide + ZVPopupMenu::kDefaultButtonSpace;

class ZVPopupMenuTest : public yumbly::test::CoreFixture {
protected:
    // The station's menu: home in the row, music and camera in the column, centred items.
    void build(const Vec2& mainAt) {
        menu = ZVPopupMenu::create(&owner, menu_selector(ToolbarOwner::onButtonClick));
        ASSERT_NE(menu, nullptr);
        main = add("button/menu.png", mainAt, ZVPopupMenu::kDefaultMainItemTag);
        add("button/home.png", mainAt, kHome);
        add("button/music_on.png", mainAt, kMusic);
        add("button/camera.png", mainAt, kCamera);
        const int row[] = {kHome};
        // kMissing has no item. It still counts in the list, so the count is 3, but it leaves no
        // gap when the column unfolds.
        const int column[] = {kMusic, kMissing, kCamera};
        menu->setHorizontalItemTags(row, 1);
        menu->setVerticalItemTags(column, 3);
        scene()->addChild(menu);
        // Tests start after one frame in the scene, with the items already folded.
        stepFrames(1);
    }
    TQSprite* add(const std::string& file, const Vec2& at, int tag) {
        return menu->addSpriteMenuItem(file, at.x, at.y, tag, 1.f, "_", "selected", 0, -127);
    }
    eng::Node* item(int tag) const { return menu->getItemByTag(tag); }

    ToolbarOwner owner;
    ZVPopupMenu* menu = nullptr;
    TQSprite* main = nullptr;
};

TEST_F(ZVPopupMenuTest, FoldedItemsLieHiddenAndStackedUnderTheMainItem) {
    build({100, 668});
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(menu->getVerticalItemCount(), 3);
    for (int tag : {kHome, kMusic, kCamera}) {
        EXPECT_FALSE(item(tag)->isVisible()) << tag;
        EXPECT_EQ(item(tag)->getPosition(), main->getPosition()) << tag;
    }
    EXPECT_EQ(item(kHome)->getZOrder(), -1);
    // The order is minus the place in the list counted from 1, so the first item of the row and
    // the first of the column share -1.
    EXPECT_EQ(item(kMusic)->getZOrder(), -1);
    EXPECT_EQ(item(kCamera)->getZOrder(), -3);  // list index 2: the missing tag keeps its rank
}

// Both corners unfold towards the middle of the screen; missing tags take no place.
TEST_F(ZVPopupMenuTest, UnfoldsTowardsTheMiddleFromEitherCorner) {
    struct Case {
        Vec2 mainAt;
        float dx, dy;
    };
    // From (100, 668), left of and above the middle, items go right and down; from (900, 100) they
    // go left and up.
    const Case cases[] = {{{100, 668}, kStep, -kStep}, {{900, 100}, -kStep, kStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainAt.x);
        build(c.mainAt);
        touches.tap(c.mainAt);
        EXPECT_TRUE(menu->isOpened());
        EXPECT_EQ(main->getSpriteFileName(), "button/menu_opened.png");
        stepSeconds(0.25f);
        EXPECT_TRUE(item(kHome)->isVisible());
        EXPECT_EQ(item(kHome)->getPosition(), c.mainAt + Vec2(c.dx, 0));
        EXPECT_EQ(item(kMusic)->getPosition(), c.mainAt + Vec2(0, c.dy));
        // The camera is third in the list but only the second item that exists, so it lies two
        // steps away and not three.
        EXPECT_EQ(item(kCamera)->getPosition(), c.mainAt + Vec2(0, 2 * c.dy));
        // Each round builds a new menu in the same scene; the old one must go first or it would
        // stay there beside the new one.
        menu->removeFromParent();
    }
}

TEST_F(ZVPopupMenuTest, SecondTapFoldsBackAndTheOwnerHearsBothTaps) {
    build({100, 668});
    touches.tap({100, 668});
    stepSeconds(0.25f);
    touches.tap({100, 668});
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(main->getSpriteFileName(), "button/menu.png");
    EXPECT_TRUE(item(kCamera)->isVisible());  // still on its way back
    stepSeconds(0.25f);
    EXPECT_FALSE(item(kCamera)->isVisible());
    EXPECT_EQ(item(kCamera)->getPosition(), main->getPosition());
    EXPECT_EQ(owner.tags,
              (std::vector<int>{ZVPopupMenu::kDefaultMainItemTag, ZVPopupMenu::kDefaultMainItemTag}));
}

TEST_F(ZVPopupMenuTest, OpenAndCloseNotifyOnlyWhenAskedAndOnlyWhenTheStateChanges) {
    build({100, 668});
    // The first argument asks for the owner to be told, the second forces the fold without
    // animation. Nothing changes here, so nothing is reported although it was asked for.
    menu->closeMenu(true, false);  // already folded
    EXPECT_TRUE(owner.tags.empty());
    menu->openMenu(false);
    menu->openMenu(true);  // already unfolded
    EXPECT_TRUE(menu->isOpened());
    EXPECT_TRUE(owner.tags.empty());
    menu->closeMenu(true, true);  // forced: folded at once
    EXPECT_FALSE(item(kHome)->isVisible());
    EXPECT_EQ(owner.tags, (std::vector<int>{ZVPopupMenu::kDefaultMainItemTag}));
    menu->closeMenu(false, true);  // forced while folded still folds
    // The size is still 1 from the close before: this call did not ask for a report.
    EXPECT_EQ(owner.tags.size(), 1u);
}

TEST_F(ZVPopupMenuTest, RemovingAnItemOfTheUnfoldedMenuFoldsItFirst) {
    build({100, 668});
    menu->openMenu(false);
    stepSeconds(0.25f);
    // The tag leaves the column's list at once, but the item itself lives on until the fold is
    // over: it is still found after 0.4 s and gone after 0.6 s.
    menu->removeItem(kCamera);
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(owner.tags, (std::vector<int>{ZVPopupMenu::kDefaultMainItemTag}));
    EXPECT_EQ(menu->getVerticalItemCount(), 2);
    stepSeconds(0.4f);
    ASSERT_NE(item(kCamera), nullptr);
    EXPECT_FALSE(item(kCamera)->isVisible());  // folded back under the main item first
    EXPECT_EQ(item(kCamera)->getPosition(), main->getPosition());
    stepSeconds(0.2f);
    EXPECT_EQ(item(kCamera), nullptr);
    menu->removeItem(kHome);  // folded: at once
    EXPECT_EQ(item(kHome), nullptr);
    EXPECT_EQ(menu->getHorizontalItemCount(), 0);
    menu->openMenu(false);
    stepSeconds(0.25f);
    // With the camera gone the music item keeps the first place, one step below the main item.
    EXPECT_EQ(item(kMusic)->getPosition(), Vec2(100, 668 - kStep));
}

TEST_F(ZVPopupMenuTest, WithoutTheMainItemNothingFolds) {
    build({100, 668});
    menu->setMainItemTag(kMissing);
    // The main item's tag now matches no item, so the toggle leaves the menu folded.
    menu->toggleMenu();
    EXPECT_FALSE(menu->isOpened());
    EXPECT_FALSE(item(kHome)->isVisible());
}

}  // namespace
