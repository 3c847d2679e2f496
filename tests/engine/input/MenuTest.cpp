/*
 * Drives menus with simulated touches and checks selection, activation, hit testing, priorities
 * and cleanup. The fixture runs a scene of 1024 x 768, and its helpers build items from plain
 * nodes, put them in a menu at the origin and send touches to the dispatcher. Activated items
 * report to one owner, which notes their tags and can run a hook from inside the callback. After
 * each test the number of live objects must be back where it started, so a leaked node fails the
 * test that made it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Menu;
using eng::MenuItem;
using eng::MenuItemSprite;
using eng::Node;
using eng::TouchPhase;
using eng::Vec2;

// The owner of the menu: notes the tag of every activated item.
struct Owner : eng::Ref {
    void onItem(eng::Ref* sender) {
        // The cast is unchecked, so this handler may only be given to menu items.
        clicks.push_back(static_cast<MenuItem*>(sender)->getTag());
        if (then) then();
    }
    std::vector<int> clicks;
    std::function<void()> then;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the director and the scene are made, so that whatever they leave behind
        // shows up as a difference.
        m_liveAtStart = eng::Ref::liveObjectCount();
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(1024, 768);
        director->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::NoBorder);
        m_scene = eng::Scene::create();
        director->runWithScene(m_scene);
        director->stepFrame(0.f);
    }
    void TearDown() override {
        // The order matters for the count below: the director and the dispatcher go first, then
        // the pool is drained, and only then are the live objects counted. An object still waiting
        // in the pool would look like a leak.
        eng::Director::destroyInstance();
        eng::TouchDispatcher::destroyInstance();
        eng::AutoreleasePool::current().clear();
        EXPECT_EQ(eng::Ref::liveObjectCount(), m_liveAtStart) << "objects left alive";
        // The owner is released after the count because it was already alive when the starting
        // count was taken.
        m_owner->release();
    }

    // A plain node of the given size as an item image.
    static Node* image(float width, float height) {
        Node* node = Node::create();
        node->setContentSize({width, height});
        return node;
    }

    // A 100 x 50 item centred on `at` (menu space), with its handler on the owner.
    MenuItemSprite* item(int tag, Vec2 at) {
        // The three images are separate nodes of equal size, so a test can tell the states apart
        // by which one is visible.
        MenuItemSprite* made = MenuItemSprite::create(image(100, 50), image(100, 50), image(100, 50), m_owner,
                                                      menu_selector(Owner::onItem));
        made->setTag(tag);
        made->setPosition(at);
        return made;
    }

    // A menu at the origin holding the items, shown in the scene.
    Menu* menu(const std::vector<MenuItem*>& items) {
        Menu* made = Menu::createWithItems(items);
        // At the origin, menu space and scene space agree, and item positions can be used directly
        // as touch points.
        made->setPosition(0, 0);
        m_scene->addChild(made);
        return made;
    }

    void touch(TouchPhase phase, Vec2 at, int id = 1) {
        eng::TouchDispatcher::getInstance()->dispatchTouches(phase, 1, &id, &at);
    }
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }

    // Made with the fixture object, before SetUp runs, so it is part of the starting count.
    Owner* m_owner = new Owner();
    eng::Scene* m_scene = nullptr;
    int m_liveAtStart = 0;
};

TEST_F(MenuTest, ThePressedItemShowsItsSelectedImageAndActivatesWhenReleasedOverIt) {
    MenuItemSprite* play = item(1, {200, 200});
    MenuItemSprite* store = item(2, {400, 200});
    Menu* shown = menu({play, store});

    // "play" covers x 150 to 250 and y 175 to 225, so this point is near its corner. "store"
    // covers x 350 to 450, which takes in the move to (420, 210).
    touch(TouchPhase::Began, {160, 180});
    EXPECT_EQ(shown->getSelectedItem(), play);
    EXPECT_TRUE(play->isSelected());
    EXPECT_TRUE(play->getSelectedImage()->isVisible());
    EXPECT_FALSE(play->getNormalImage()->isVisible());

    touch(TouchPhase::Moved, {420, 210});
    EXPECT_FALSE(play->isSelected()) << "the selection follows the finger";
    EXPECT_TRUE(play->getNormalImage()->isVisible());
    EXPECT_TRUE(store->isSelected());

    touch(TouchPhase::Ended, {420, 210});
    // Only the item under the finger at release is activated: the press began on tag 1, but tag 2
    // is reported.
    EXPECT_EQ(m_owner->clicks, (std::vector<int>{2}));
    EXPECT_FALSE(store->isSelected());
    EXPECT_EQ(shown->getSelectedItem(), nullptr);

    touch(TouchPhase::Began, {200, 200});
    // Moving off the items clears the way for a release that activates nothing, so the list still
    // holds just the earlier click.
    touch(TouchPhase::Moved, {700, 700});
    touch(TouchPhase::Ended, {700, 700});
    EXPECT_EQ(m_owner->clicks, (std::vector<int>{2})) << "released away from every item";
}

TEST_F(MenuTest, HitTestCoversTheItemsTransformedRectangleWithItsEdges) {
    MenuItemSprite* big = item(1, {500, 400});
    big->setScale(2.f);  // 200 x 100 around its centre
    menu({big});
    const struct {
        Vec2 at;
        bool hit;
    } cases[] = {
        {{400, 350}, true}, {{600, 450}, true}, {{399, 400}, false}, {{500, 451}, false}, {{500, 400}, true}};
    // The scaled item covers x 400 to 600 and y 350 to 450. Both corners count as hits, while x
    // 399 and y 451 are one point outside.
    for (const auto& c : cases) {
        EXPECT_EQ(big->containsWorldPoint(c.at), c.hit) << c.at.x << "," << c.at.y;
    }
}

TEST_F(MenuTest, DisabledOrHiddenThingsTakeNoTouch) {
    MenuItemSprite* off = item(1, {200, 200});
    MenuItemSprite* on = item(2, {400, 200});
    off->setEnabled(false);
    EXPECT_TRUE(off->getDisabledImage()->isVisible());
    EXPECT_FALSE(off->getNormalImage()->isVisible());
    Menu* shown = menu({off, on});
    // Each of the next four taps fails for a different reason: a disabled item, a hidden item, a
    // disabled menu and a hidden scene above the menu. The earlier obstacle is removed each time,
    // so no two causes overlap.
    tap({200, 200});
    off->setEnabled(true);
    on->setVisible(false);
    tap({400, 200});
    on->setVisible(true);
    shown->setEnabled(false);
    tap({400, 200});
    shown->setEnabled(true);
    m_scene->setVisible(false);
    tap({400, 200});
    EXPECT_TRUE(m_owner->clicks.empty());
    m_scene->setVisible(true);
    // With nothing in the way the same point gives a click, which shows that the taps before it
    // missed only because of the switches.
    tap({400, 200});
    EXPECT_EQ(m_owner->clicks, (std::vector<int>{2}));
}

TEST_F(MenuTest, TheMenuSwallowsTouchesOnItsItemsAtItsPriority) {
    struct Behind : eng::TargetedTouchDelegate {
        int began = 0;
        // Counts the call and claims the touch in one step, since the count is above 0 after the
        // increment.
        bool onTouchBegan(eng::Touch*) override { return ++began > 0; }
    } behind, before;
    eng::TouchDispatcher::getInstance()->addTargetedDelegate(&behind, 0, true);
    // One step behind the menu's -128, so this handler hears a touch only if the menu refuses it.
    eng::TouchDispatcher::getInstance()->addTargetedDelegate(&before, -127, true);
    Menu* shown = Menu::createWithItems({item(1, {200, 200})});
    EXPECT_EQ(shown->getTouchPriority(), Menu::kDefaultTouchPriority);
    shown->setPosition(0, 0);
    m_scene->addChild(shown);

    tap({200, 200});
    EXPECT_EQ(m_owner->clicks.size(), 1u);
    EXPECT_EQ(before.began + behind.began, 0) << "the menu at -128 swallowed the touch on its item";
    tap({900, 700});
    // The menu does not claim a touch that misses its items. The handler at -127 then swallows it,
    // so the one at 0 stays silent.
    EXPECT_EQ(before.began, 1) << "a touch beside every item goes on";

    // Now -127 comes before -100 and the order is reversed on a menu that is already running.
    shown->setTouchPriority(-100);
    tap({200, 200});
    EXPECT_EQ(before.began, 2);
    EXPECT_EQ(m_owner->clicks.size(), 1u) << "the handler at -127 is asked first now and swallows";
    // Both handlers are locals, so they must be unregistered before the test body ends; the
    // dispatcher is destroyed only later, in TearDown.
    eng::TouchDispatcher::getInstance()->removeDelegate(&behind);
    eng::TouchDispatcher::getInstance()->removeDelegate(&before);
}

TEST_F(MenuTest, AHandlerMayRemoveTheWholeMenu) {
    Menu* shown = menu({item(1, {200, 200})});
    // The menu leaves the scene while it is still handling the end of the touch that activated its
    // item, so its code after the callback must cope with that.
    m_owner->then = [&] { shown->removeFromParent(); };
    tap({200, 200});
    EXPECT_EQ(m_owner->clicks, (std::vector<int>{1}));
    EXPECT_TRUE(m_scene->getChildren().empty());
}

TEST_F(MenuTest, ReplacingTheNormalImageResizesTheItem) {
    MenuItemSprite* music = item(3102, {100, 100});
    Node* old = music->getNormalImage();
    // The item takes the size of its new normal image and places it with anchor (0, 0), so image
    // and touch area cover the same rectangle.
    music->setNormalImage(image(60, 40));
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(music->getContentSize(), (eng::Size{60, 40}));
    EXPECT_EQ(music->getNormalImage()->getParent(), music);
    EXPECT_EQ(music->getNormalImage()->getAnchorPoint(), (Vec2{0, 0}));
    music->selected();
    // The replacement follows the item's state like the first image did: it is hidden as soon as
    // the item is selected.
    EXPECT_FALSE(music->getNormalImage()->isVisible());
    LogCapture log;
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr), nullptr) << "an item needs a normal image";
    EXPECT_EQ(log.count("MenuItemSprite: no normal image"), 1u);
}

TEST_F(MenuTest, LeavingTheSceneDropsTheSelection) {
    MenuItemSprite* held = item(1, {200, 200});
    Menu* shown = menu({held});
    touch(TouchPhase::Began, {200, 200});
    // This extra reference keeps the menu and its item usable after the scene lets go, so that the
    // item can still be checked.
    shown->retain();
    shown->removeFromParent();
    EXPECT_FALSE(held->isSelected());
    // The press was dropped on leaving the scene, so this end finds no item to activate.
    touch(TouchPhase::Ended, {200, 200});
    EXPECT_TRUE(m_owner->clicks.empty());
    shown->release();
}

}  // namespace
