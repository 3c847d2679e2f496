/*
 * Checks a station's landscape, trash can, powder and geometry helpers against numbers worked out
 * from the layout. A test that brings its own layout must put it in place before enterStation
 * loads one. The can tests add a sprite with tool, throw it and step through its trip into the can
 * and back. The landscape tests follow two copies that trade places between getWindowBg and
 * getWindowBgNext.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "tests/game/core/support/StationFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::Vec2;

// The can sub-layer of the station layout: (20, 10) to (170, 220) in layout space.
constexpr Vec2 kCanOrigin{20, 10};
// From y 10 to 220. The hit limit at 30 percent lies 63 points above the can's bottom, at y 73 of
// the layout.
constexpr float kCanHeight = 210;

class PBaseToolsTest : public yumbly::test::StationFixture {
protected:
    // A layout to find before the shipped one of the same name.
    void shadowLayout(const std::string& name, const std::string& json) {
        m_layouts.write(name, json);
        std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), m_layouts.path());
        eng::FileUtils::getInstance()->setSearchPaths(paths);
    }
    // A movable sprite in the layout at `at`, z-order 7.
    TQSprite* tool(const Vec2& at) {
        TQSprite* node = TQSprite::create("food/friedDrumstick/sauce004.png");
        node->setPosition(at);
        station->getSceneJson()->addChild(node, 7);
        // Saved only after addChild, which is what gives the node z-order 7; a thrown tool goes
        // back to these values.
        node->saveCurrentPosition();
        node->saveCurrentZOrder();
        return node;
    }
    int childrenAtZ(eng::Node* parent, int zOrder) const {
        int n = 0;
        for (eng::Node* child : parent->getChildren()) n += child->getZOrder() == zOrder ? 1 : 0;
        return n;
    }

private:
    TempFolder m_layouts;
};

TEST_F(PBaseToolsTest, LandscapeScrollsAt30PointsPerSecond) {
    enterStation(false);
    TQLayer* first = station->getWindowBg();
    ASSERT_NE(first, nullptr);
    const float width = first->getContentSize().width;
    ASSERT_GT(width, 1024) << "the shipped landscape is wider than the window";
    EXPECT_FALSE(station->getWindowBgNext()->isVisible());
    stepSeconds(1.f);
    EXPECT_NEAR(first->getPositionX(), -30.f, 0.5f);
    // The first pass ends when the copy's right edge reaches the window's, after width - 1024
    // points. A landscape 1624 wide would need 20 s; 1 s has already passed and 0.05 s is margin.
    stepSeconds((width - 1024) / 30.f - 1.f + 0.05f);
    TQLayer* next = station->getWindowBg();
    EXPECT_NE(next, first) << "the copies swapped when the first pass ended";
    EXPECT_TRUE(next->isVisible());
    EXPECT_NEAR(next->getPositionX(), first->getPositionX() + width - 1.f, 0.5f);
}

// Each copy's passes are made once and run again at every turn: the turns keep coming, the
// copies stay edge to edge and the one that left the window hides.
TEST_F(PBaseToolsTest, LandscapeCopiesKeepTakingTurns) {
    enterStation(false);
    const float width = station->getWindowBg()->getContentSize().width;
    stepSeconds((width - 1024) / 30.f + 0.05f);
    for (int turn = 0; turn < 3; ++turn) {
        TQLayer* crossing = station->getWindowBg();
        TQLayer* leaving = station->getWindowBgNext();
        // The outgoing copy's right edge starts at 1024, so it needs 1024 / 30, about 34.1 s, to
        // leave the window. With the second step the turn lasts width / 30 s, by when the incoming
        // copy's right edge has arrived and the two swap again.
        stepSeconds(1024 / 30.f + 0.1f);
        EXPECT_FALSE(leaving->isVisible()) << "turn " << turn;
        EXPECT_TRUE(crossing->isVisible()) << "turn " << turn;
        stepSeconds((width - 1024) / 30.f - 0.1f);
        EXPECT_EQ(station->getWindowBg(), leaving) << "turn " << turn;
        EXPECT_TRUE(leaving->isVisible()) << "turn " << turn;
        EXPECT_NEAR(leaving->getPositionX(), crossing->getPositionX() + width - 1.f, 0.5f) << "turn " << turn;
    }
}

TEST_F(PBaseToolsTest, NarrowLandscapeWaitsOutItsFirstPass) {
    shadowLayout("food/BG.json",
                 R"({"widgetTree": {"classname": "Panel", "options": {"classname": "Panel", "width": 600,
                     "height": 300}, "children": []}})");
    enterStation(false);
    TQLayer* first = station->getWindowBg();
    ASSERT_EQ(first->getContentSize().width, 600);
    // At 600 wide the distance of the first pass, 600 - 1024, is negative, so there is nothing to
    // scroll and a frame of zero length is enough to end it.
    stepFrames(1, 0.f);
    TQLayer* next = station->getWindowBg();
    EXPECT_NE(next, first);
    EXPECT_TRUE(next->isVisible());
    EXPECT_NEAR(next->getPositionX(), 599.f, 0.01f) << "placed right after a first copy that never moved";
    stepSeconds(1.f);
    EXPECT_NEAR(first->getPositionX(), -30.f, 0.5f);
    EXPECT_NEAR(next->getPositionX(), 569.f, 0.5f);
}

TEST_F(PBaseToolsTest, OnlyTheUpperSeventyPercentOfTheCanIsAHit) {
    enterStation(false);
    // Measured from the can's corner, y 65 is just over the limit of 63 and hits, 61 misses, and 5
    // with an offset of 100 counts as 105 and hits. An x of 200 lies past the can's width of 150.
    struct Case {
        const char* name;
        Vec2 at;
        Vec2 offset;
        bool hit;
    } cases[] = {
        {"centre", kCanOrigin + Vec2{75, 105}, {}, true},
        {"just above the cut", kCanOrigin + Vec2{75, 0.3f * kCanHeight + 2}, {}, true},
        {"just below the cut", kCanOrigin + Vec2{75, 0.3f * kCanHeight - 2}, {}, false},
        {"bottom", kCanOrigin + Vec2{75, 5}, {}, false},
        {"lifted into the can by an offset", kCanOrigin + Vec2{75, 5}, {0, 100}, true},
        {"beside the can", kCanOrigin + Vec2{200, 105}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(station->onTrashCollisionTest(tool(c.at), "can", c.offset), c.hit);
    }
    EXPECT_FALSE(station->onTrashCollisionTest(tool(kCanOrigin + Vec2{75, 105}), "noSuchLayer", {}));
}

// The tool sits at the can's centre, where a throw succeeds outside learn mode, so the refusal
// comes from the mode alone.
TEST_F(PBaseToolsTest, NothingIsThrownAwayInLearnMode) {
    enterStation(true);
    TQSprite* node = tool(kCanOrigin + Vec2{75, 105});
    EXPECT_FALSE(station->checkTrashCollision(node, true, {}, "can"));
    EXPECT_EQ(node->getParent(), station->getSceneJson());
    EXPECT_EQ(countEffect("garbage"), 0u);
}

TEST_F(PBaseToolsTest, AThrownToolComesBackHiddenAtItsSavedZOrder) {
    enterStation(false);
    TQSprite* node = tool(kCanOrigin + Vec2{75, 105});
    eng::Node* can = station->getSceneJson()->getSubNodeByKey("can");
    eng::Node* lid = station->getSceneJson()->getSubNodeByKey("can002");
    ASSERT_TRUE(station->checkTrashCollision(node, false, {}, "can"));
    EXPECT_EQ(node->getParent(), can);
    EXPECT_TRUE(lid->isVisible()) << "the can opens";
    EXPECT_FALSE(station->getSceneJson()->getSubNodeByKey("can001")->isVisible());
    EXPECT_EQ(countEffect("garbage"), 1u);
    stepSeconds(0.45f);
    EXPECT_EQ(node->getParent(), station->getSceneJson());
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getZOrder(), 7);
    EXPECT_EQ(node->getUserObject(), nullptr);
    EXPECT_FALSE(lid->isVisible()) << "the lid closes";

    // Coming back leaves the tool hidden; restoreToolStatus is what shows it again at its saved
    // position, x 20 + 75 = 95.
    station->restoreToolStatus(node, 0.3f, true);
    stepSeconds(0.35f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_NEAR(node->getPositionX(), kCanOrigin.x + 75, 0.01f);
}

TEST_F(PBaseToolsTest, AThrownNodeWithRemoveFlagIsGone) {
    enterStation(false);
    TQSprite* node = tool(kCanOrigin + Vec2{75, 105});
    node->retain();
    ASSERT_TRUE(station->checkTrashCollision(node, true, {}, "can"));
    stepSeconds(0.45f);
    EXPECT_EQ(node->getParent(), nullptr);
    node->release();
}

TEST_F(PBaseToolsTest, AStationLeftMidThrowLetsItsLayoutGo) {
    enterStation(false);
    TQSprite* node = tool(kCanOrigin + Vec2{75, 105});
    eng::Node* layout = station->getSceneJson();
    layout->retain();
    ASSERT_TRUE(station->checkTrashCollision(node, false, {}, "can"));
    stepFrames(1);
    station->removeFromParentAndCleanup(true);
    station = nullptr;
    // References handed to the pool are dropped only when it is cleared, so the count is read
    // after this; the 1 left is the test's own retain.
    eng::AutoreleasePool::current().clear();
    EXPECT_EQ(layout->getReferenceCount(), 1)
        << "the tool in the can no longer holds the layout it came from";
    layout->release();
}

TEST_F(PBaseToolsTest, PowderFallsOneGrainEvery02Seconds) {
    enterStation(false);
    eng::Node* layout = station->getSceneJson();
    station->playPowderAnimation("food/friedDrumstick/sauce", 2, {500, 500}, 150.f, 0.5f, 1.f);
    // The grains are in the layout from the start, before time moves. At 0.2 s apart the third
    // starts at 0.4 s, so at 0.5 s it is still under way, and by 1.5 s none is left.
    EXPECT_EQ(childrenAtZ(layout, PBase::kPowderZOrder), 3);
    stepSeconds(0.5f);
    EXPECT_EQ(childrenAtZ(layout, PBase::kPowderZOrder), 3) << "the last grain is still falling";
    stepSeconds(1.f);
    EXPECT_EQ(childrenAtZ(layout, PBase::kPowderZOrder), 0);
}

TEST_F(PBaseToolsTest, GeometryHelpers) {
    enterStation(false);
    TQSprite* a = tool({500, 500});
    TQSprite* b = tool({500, 500});
    b->setScale(3.f);
    // b is three times a's size around the same centre. With true the first node must lie wholly
    // inside the second; with false an overlap is enough. A null node gives false in either place.
    EXPECT_TRUE(station->isNodeInNode(a, b, true));
    EXPECT_FALSE(station->isNodeInNode(b, a, true));
    EXPECT_TRUE(station->isNodeInNode(b, a, false));
    EXPECT_FALSE(station->isNodeInNode(a, nullptr, false));
    EXPECT_FALSE(station->isNodeInNode(nullptr, a, true));
    const eng::Rect world = station->calculateBbInWorld(a);
    EXPECT_NEAR(world.getMidX(), 500, 0.01f);
    const Vec2 can = station->getSceneNodePosInScene("can");
    EXPECT_NEAR(can.x, kCanOrigin.x + 75, 0.01f);
    EXPECT_NEAR(can.y, kCanOrigin.y + 105, 0.01f);
}

}  // namespace
