/*
 * Builds small node trees and checks which nodes the audit reports as touch targets, with what box
 * and which flags. The tests place clickable boxes with plain numbers, run the audit over a 1024
 * by 768 view and look the results up by name. They cover plain geometry first, then nesting,
 * scrolling and scale, and last padding, touch order and movable strips.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "framework/node/TQHScrollLayer.h"
#include "framework/node/TQSprite.h"
#include "host/scripted/TargetAudit.h"

namespace {

using host::TargetAudit;

// Owns the root that the test trees hang from, and gives the tests one helper to add a target and
// one to run the audit.
class TargetAuditTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = eng::Node::create();
        // The root needs a reference of its own to outlive any clearing of the autorelease pool;
        // TearDown gives it back.
        root->retain();
    }
    void TearDown() override {
        root->release();
        // Cleared after the root is released, so that nodes still waiting in the pool do not live
        // on into the next test.
        eng::AutoreleasePool::current().clear();
    }

    // A clickable box of `w` x `h` with its lower-left corner at (x, y) in `parent`.
    TQSprite* target(eng::Node* parent, const char* name, float x, float y, float w, float h) {
        TQSprite* sprite = TQSprite::create();
        sprite->setName(name);
        sprite->setContentSize({w, h});
        // With the anchor at zero the position is the lower-left corner, so edges can be read
        // straight from the arguments: x 100 and width 200 end at 300.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({x, y});
        sprite->clickAble = true;
        parent->addChild(sprite);
        return sprite;
    }
    // Indexes the result by name. Names must be unique within a test, as a second target of the
    // same name would replace the first.
    std::map<std::string, TargetAudit::Target> audit() const {
        std::map<std::string, TargetAudit::Target> byName;
        for (const TargetAudit::Target& t : TargetAudit::collect(root, kVisible)) byName[t.name] = t;
        return byName;
    }

    static constexpr eng::Rect kVisible{0, 0, 1024, 768};
    eng::Node* root = nullptr;
};

TEST_F(TargetAuditTest, FlagsSmallCrowdedAndOutsideTargets) {
    target(root, "wide", 100, 100, 200, 100);
    target(root, "near", 304, 100, 100, 100);  // 4 points right of "wide"
    // The width of 120 is ample, so the height of 40 alone earns this one its flag.
    target(root, "thin", 600, 100, 120, 40);
    // Runs from x 980 to 1060 and so sticks out past the right edge at 1024.
    target(root, "cut", 980, 600, 80, 80);
    target(root, "fine", 100, 400, 64, 64);
    target(root, "hidden", 100, 600, 10, 10)->setVisible(false);
    target(root, "off", 300, 600, 10, 10)->setEnabled(false, false);
    const auto found = audit();
    // Seven boxes were added; the invisible and the disabled one drop out. The lookups with at()
    // below would throw on a missing name.
    ASSERT_EQ(found.size(), 5u) << "hidden and disabled nodes are not targets";
    EXPECT_EQ(found.at("wide").flags, "crowded");
    EXPECT_EQ(found.at("wide").neighbour, "near");
    EXPECT_FLOAT_EQ(found.at("wide").gap, 4.f);
    EXPECT_EQ(found.at("near").flags, "crowded");
    EXPECT_EQ(found.at("thin").flags, "small");
    EXPECT_EQ(found.at("cut").flags, "outside");
    EXPECT_EQ(found.at("fine").flags, "");
    EXPECT_FLOAT_EQ(found.at("thin").box.size.height, 40.f);
}

// A button on its panel is not crowded by the panel; a full-screen mask is no target; scrolled
// content out of the scroll's view is not there to hit; the on-screen size counts the scale.
TEST_F(TargetAuditTest, NestedMasksScrolledAndScaledTargets) {
    TQSprite* panel = target(root, "panel", 100, 100, 400, 300);
    // Lies at 110 to 190 on both axes, wholly inside the panel's 100 to 500 by 100 to 400.
    target(panel, "button", 10, 10, 80, 80);
    target(root, "mask", 0, 0, 1024, 768);
    TQHScrollLayer* scroll = TQHScrollLayer::create();
    scroll->setContentSize({300, 150});
    scroll->setAnchorPoint({0, 0});
    scroll->setPosition({600, 500});
    root->addChild(scroll);
    target(scroll, "shown", 10, 10, 100, 100);
    // Starts at x 900 in a scroll view only 300 wide, so no part of it shows.
    target(scroll, "scrolledAway", 900, 10, 100, 100);
    // 100 points scaled by 0.5 leave 50 on screen, which is small although the content size is
    // not.
    target(root, "half", 700, 100, 100, 100)->setScale(0.5f);
    const auto found = audit();
    EXPECT_EQ(found.count("mask"), 0u);
    EXPECT_EQ(found.count("scrolledAway"), 0u);
    ASSERT_EQ(found.count("button"), 1u);
    EXPECT_EQ(found.at("button").flags, "");
    EXPECT_EQ(found.at("panel").flags, "");
    ASSERT_EQ(found.count("shown"), 1u);
    EXPECT_EQ(found.at("half").flags, "small");
    EXPECT_FLOAT_EQ(found.at("half").box.size.width, 50.f);
}

// A padded picture is judged by its padded box; a full-screen swallowing blocker asked first hides
// what lies under it; a sideways strip brings in what lies beside the view.
TEST_F(TargetAuditTest, PaddingBlockersAndSidewaysStrips) {
    // 10 points of padding on each side turn 40 into 60. Without them it would be as low as "thin"
    // in the first test, which is flagged small.
    target(root, "padded", 100, 100, 40, 40)->setTouchPadding(10);
    TQSprite* blocker = target(root, "blocker", 0, 0, 1024, 768);
    TQSprite* under = target(root, "under", 300, 100, 80, 80);
    TQSprite* above = target(root, "above", 500, 100, 80, 80);
    eng::TouchDispatcher* dispatcher = eng::TouchDispatcher::getInstance();
    // A lower number is asked first. At -200 this target gets its touch before the swallowing
    // blocker at -100, while the one at 0 comes too late.
    dispatcher->addTargetedDelegate(above, -200, true);
    dispatcher->addTargetedDelegate(blocker, -100, true);
    dispatcher->addTargetedDelegate(under, 0, true);
    auto found = audit();
    EXPECT_EQ(found.count("under"), 0u) << "the blocker takes every touch meant for it";
    ASSERT_EQ(found.count("above"), 1u);
    ASSERT_EQ(found.count("padded"), 1u);
    EXPECT_EQ(found.at("padded").flags, "");
    EXPECT_FLOAT_EQ(found.at("padded").box.size.width, 60.f);
    dispatcher->removeAllDelegates();

    blocker->removeFromParent();
    TQSprite* strip = target(root, "strip", 0, 300, 10, 10);
    strip->moveAble = true;
    strip->moveAbleY = false;
    // Begins at x 1200, beyond the right edge at 1024, but its parent strip can move along x and
    // bring it into view.
    target(strip, "beyond", 1200, 0, 80, 80);
    target(root, "above the view", 100, 800, 80, 80);
    found = audit();
    EXPECT_EQ(found.at("beyond").flags, "");
    EXPECT_TRUE(found.at("beyond").scrollsIn);
    EXPECT_EQ(found.at("above the view").flags, "outside") << "the strip slides sideways only";
}

}  // namespace
