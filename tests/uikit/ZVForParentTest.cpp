#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "framework/layout/TQSpritePList.h"
#include "framework/node/TQSprite.h"
#include "framework/node/TQSpriteAni.h"
#include "tests/game/core/support/CoreFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/uikit/support/GateDriver.h"
#include "uikit/ZVForParent.h"
#include "uikit/ZVModalDialog.h"

namespace {

using yumbly::test::gateBird;
using yumbly::test::gateClose;
using yumbly::test::tapGateBird;

// The owner of the gate: counts the passes and may take the gate's parent away on one.
class Owner : public eng::Node {
public:
    void onPassed(int v, const char* t) {
        ++passes;
        value = v;
        text = t ? t : "";
        if (removeOnPass) removeOnPass->removeFromParent();
    }
    int passes = 0;
    int value = 0;
    std::string text;
    eng::Node* removeOnPass = nullptr;
    void onBehindClick(eng::Node*, void*) { ++*behindClicks; }
    int* behindClicks = nullptr;
};

class ZVForParentTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ZVForParent::s_isShowing = -1;
        owner = new Owner();
        owner->autorelease();
        scene()->addChild(owner);
        stepFrames(1);
    }

    ZVForParent* open(eng::Node* parent = nullptr) {
        return ZVForParent::show(parent ? parent : owner, 100, owner, forparent_selector(Owner::onPassed), 7,
                                 "mail", 0);
    }
    // Whether a gate named "forParent" still hangs below the node.
    static bool hasGate(eng::Node* parent) {
        for (eng::Node* child : parent->getChildren())
            if (child->getName() == "forParent") return true;
        return false;
    }

    Owner* owner = nullptr;
};

TEST_F(ZVForParentTest, ExactlyTheCountPassesOneMoreOrLessDoesNot) {
    struct Case {
        int extraTaps;
        int passes;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.extraTaps);
        owner->passes = 0;
        ZVForParent* gate = open();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(ZVForParent::s_isShowing, 1);
        tapGateBird(touches, gate, gate->getRequiredTaps() + c.extraTaps);
        // The pass waits 1.5 s after the last tap; a tap too many has closed the gate already.
        stepSeconds(1.4f);
        EXPECT_EQ(owner->passes, 0);
        stepSeconds(1.2f);  // past the pass and past the 2 s a short count waits for more
        EXPECT_EQ(owner->passes, c.passes);
        EXPECT_EQ(ZVForParent::s_isShowing, 0);
        stepSeconds(1.f);
        EXPECT_FALSE(hasGate(owner)) << "a passed or closed gate leaves its parent";
    }
    EXPECT_EQ(owner->value, 7);
    EXPECT_EQ(owner->text, "mail");
}

TEST_F(ZVForParentTest, EachTapMustFollowWithinTwoSeconds) {
    ZVForParent* gate = open();
    ASSERT_NE(gate, nullptr);
    tapGateBird(touches, gate, gate->getRequiredTaps(), 1.9f);
    stepSeconds(1.6f);
    EXPECT_EQ(owner->passes, 1) << "taps 1.9 s apart still count";

    gate = open();
    ASSERT_NE(gate, nullptr);
    tapGateBird(touches, gate, 1);
    stepSeconds(2.05f);
    EXPECT_EQ(ZVForParent::s_isShowing, 0) << "a 2 s pause closes the gate";
    EXPECT_FALSE(gate->getDialog()->isShowing());
    touches.tap(gateBird(gate));  // too late: the closing dialog takes no more taps
    stepSeconds(3.f);
    EXPECT_EQ(owner->passes, 1);
}

TEST_F(ZVForParentTest, ClosingFailsAndTheBirdAnswersEveryTap) {
    ZVForParent* gate = open();
    ASSERT_NE(gate, nullptr);
    tapGateBird(touches, gate, 1);
    EXPECT_EQ(countEffect("forParentBird"), 1u);
    EXPECT_EQ(gate->getTaps(), 1);
    touches.tap(gateClose(gate));
    EXPECT_EQ(countEffect("close"), 1u);
    EXPECT_EQ(ZVForParent::s_isShowing, 0);
    stepSeconds(0.9f);
    EXPECT_TRUE(hasGate(owner)) << "the dialog animates out first";
    stepSeconds(0.2f);
    EXPECT_FALSE(hasGate(owner));
    stepSeconds(3.f);
    EXPECT_EQ(owner->passes, 0);
}

TEST_F(ZVForParentTest, OneGateAtATimeAndItsNumberIsTheCount) {
    std::set<int> counts;
    for (int round = 0; round < 12; ++round) {
        ZVForParent* gate = open();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(open(), nullptr) << "a second gate while one is open";
        const int count = gate->getRequiredTaps();
        counts.insert(count);
        EXPECT_EQ(gate->getBoard()->getSubSpriteByKey("num")->getSpriteFileName(),
                  "forParent/00" + std::to_string(count) + ".png");
        gate->closeMe();
        stepSeconds(1.1f);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
}

// Every picture of an open gate is drawn from the gate's sheet, which no cache keeps; a sheet that
// cannot be read costs one log line and the gate shows the pictures' own files.
TEST_F(ZVForParentTest, TheGateDrawsFromItsOwnSheetElseFromItsFiles) {
    TempFolder shadow;
    shadow.write(ZVForParent::kSheetFile, "<plist><dict><key>frames</key>");
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "sheet" : "damaged sheet");
        if (!readable) eng::FileUtils::getInstance()->setSearchPaths({shadow.path(), YUMBLY_RESOURCES_DIR});
        LogCapture log;
        ZVForParent* gate = open();
        ASSERT_NE(gate, nullptr);
        TQSpritePList* board = gate->getBoard();
        std::set<eng::Texture2D*> textures{board->getTexture(), gate->getBird()->getTexture()};
        for (const char* key : {"branch", "btnClose", "num"}) textures.insert(board->getSubSpriteByKey(key)->getTexture());
        EXPECT_EQ(textures.size(), readable ? 1u : 5u);
        EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame("forParent/board.png"));
        EXPECT_EQ(log.getLines().size(), readable ? 0u : 1u);
        EXPECT_EQ(log.count("gate.sheet.plist"), readable ? 0u : 1u);
        gate->closeMe();
        stepSeconds(1.1f);
    }
}

TEST_F(ZVForParentTest, AGateLeavingWithItsParentLetsTheNextOneOpen) {
    eng::Node* holder = eng::Node::create();
    scene()->addChild(holder);
    ZVForParent* gate = open(holder);
    ASSERT_NE(gate, nullptr);
    tapGateBird(touches, gate, gate->getRequiredTaps());
    holder->removeFromParent();  // the scene changed under the gate, its pass still pending
    EXPECT_EQ(ZVForParent::s_isShowing, 0);
    stepSeconds(2.f);
    EXPECT_EQ(owner->passes, 0) << "a gate taken away never calls back";
    EXPECT_NE(open(), nullptr);
}

TEST_F(ZVForParentTest, TheCallbackMayRemoveTheGatesParent) {
    eng::Node* holder = eng::Node::create();
    holder->retain();  // looked at after the scene lets it go
    scene()->addChild(holder);
    owner->removeOnPass = holder;
    ZVForParent* gate = open(holder);
    ASSERT_NE(gate, nullptr);
    yumbly::test::passGate(touches, gate);
    EXPECT_EQ(owner->passes, 1);
    EXPECT_EQ(holder->getParent(), nullptr);
    holder->release();
    EXPECT_EQ(ZVForParent::s_isShowing, 0);
    EXPECT_NE(open(), nullptr);
}

// An overlay beneath that asks early (as the store's buttons do, at -100003) hears nothing while
// the gate is up: neither a tap on the board nor one beside it.
TEST_F(ZVForParentTest, TheGateAsksBeforeEveryOverlayBeneath) {
    TQSprite* behind = TQSprite::create(picture("behind.png", 1024, 768));
    behind->setPosition(512, 384);
    behind->touchPriority = -100003;
    behind->touchSwallowsTouches = true;
    int behindClicks = 0;
    behind->setOnClick(owner, callfuncND_selector(Owner::onBehindClick));
    owner->behindClicks = &behindClicks;
    scene()->addChild(behind);
    ZVForParent* gate = open();
    ASSERT_NE(gate, nullptr);
    stepSeconds(0.5f);
    const eng::Vec2 onBoard = gate->getBoard()->convertToWorldSpace({280.f, 350.f});  // the board's title
    for (const eng::Vec2& at : {onBoard, eng::Vec2{20, 20}}) touches.tap(at);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(gate->getTaps(), 0);
    EXPECT_TRUE(gate->getDialog()->isShowing());
    tapGateBird(touches, gate, 1);
    EXPECT_EQ(gate->getTaps(), 1);
}

}  // namespace
