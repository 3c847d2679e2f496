/*
 * Checks what buttons add to sprites: click effects with sound, idle animations, a title label and
 * class-wide defaults. The fixture places a watched button, taps it with simulated touches, steps
 * time and then reads its scale, the recorded events and the recorded audio calls. The defaults
 * are static and would leak from one test into the next, so the fixture restores them after each.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/LabelTTF.h"
#include "framework/node/TQButton.h"
#include "tests/framework/node/support/EventRecorder.h"
#include "tests/framework/node/support/NodeFixture.h"
#include "tests/framework/node/support/RecordedAudio.h"

namespace {

using eng::Vec2;

constexpr Vec2 kAt{500, 400};

class TQButtonTest : public yumbly::test::NodeFixture {
protected:
    void SetUp() override {
        NodeFixture::SetUp();
        // The recorder is held in an optional so that it can start after the base fixture is set
        // up and end before that fixture is torn down.
        audio.emplace();
        TQUtils::addEffect("button", "sound/button.mp3");
    }

    void TearDown() override {
        audio.reset();
        // These are the values a new button starts with, and the defaults test relies on finding
        // them.
        TQButton::setClickEffectDefault(0);
        TQButton::setClickButtonSoundName("button");
        NodeFixture::TearDown();
    }

    TQButton* button(int clickEffectType, int idleType = 0) {
        TQButton* b = TQButton::create(picture("button.png", 80, 40));
        recorder.watch(b);
        b->clickAble = true;
        b->setClickEffectType(clickEffectType);
        // The idle type has to be set before place(), because the animation starts when the button
        // enters the scene.
        b->setIdleAnimationType(idleType);
        return place(b, kAt);
    }

    yumbly::test::EventRecorder recorder;
    std::optional<yumbly::test::RecordedAudio> audio;
};

TEST_F(TQButtonTest, TheClickBounceSwallowsASecondTapWithinItsSixTenths) {
    struct Case {
        const char* name;
        int type;
        float gap;
        size_t clicks, sounds;
    } cases[] = {
        {"bounce, 0.3 s apart", 1, 0.3f, 1, 1},
        {"bounce, 0.7 s apart", 1, 0.7f, 2, 2},
        {"no effect", 0, 0.3f, 2, 0},
        {"sound only", 2, 0.3f, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQButton* b = button(c.type);
        // Without a double-click handler a quick second tap can't turn into a dblClick, which the
        // click count would miss.
        b->setOnDblClick(nullptr, nullptr);
        recorder.events.clear();
        audio->clear();
        touches.tap(kAt);
        touches.stepSeconds(c.gap);
        touches.tap(kAt);
        // A swallowed tap is silent too: with the bounce, 0.3 s apart gives one click and one
        // sound. The effects that don't bounce let both taps through.
        EXPECT_EQ(recorder.count("click"), c.clicks);
        EXPECT_EQ(audio->count("playEffect"), c.sounds);
        b->removeFromParent();
    }
}

TEST_F(TQButtonTest, TheBounceScalesUpAndSettlesBack) {
    TQButton* b = button(1);
    touches.tap(kAt);
    // 6 frames are 0.1 s, when the bounce is at its peak of 1.2. The next 0.5 s completes its 0.6
    // s, after which the scale is back and the tagged action is gone.
    touches.stepFrames(6);
    EXPECT_NEAR(b->getScale(), 1.2f, 1e-3f);
    touches.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(b->getScale(), 1.f);
    EXPECT_EQ(b->getActionByTag(TQButton::kBounceActionTag), nullptr);
}

TEST_F(TQButtonTest, IdleAnimationsRunForeverFromTheSceneEntry) {
    // The bounce cycle is a 5 s wait plus the 0.6 s bounce, so the second peak falls at 5.6 + 5 +
    // 0.1 = 10.7 s. Breathing takes 1 s down to 0.8 and 1 s back, a 2 s cycle.
    struct Case {
        const char* name;
        int type;
        float at;
        float scale;
    } cases[] = {
        {"none", 0, 5.1f, 1.f},
        {"bounce waits 5 s", 1, 4.9f, 1.f},
        {"bounce after 5 s", 1, 5.1f, 1.2f},
        {"bounce again after the next 5 s", 1, 10.7f, 1.2f},
        {"breathing in", 2, 1.f, 0.8f},
        {"breathing out", 2, 2.f, 1.f},
        {"breathing again", 2, 3.f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQButton* b = button(0, c.type);
        touches.stepSeconds(c.at);
        EXPECT_NEAR(b->getScale(), c.scale, 1e-3f);
        b->removeFromParent();
    }
}

TEST_F(TQButtonTest, EnteringAgainStartsNoSecondIdleAnimation) {
    TQButton* b = button(0, 2);
    b->retain();
    b->removeFromParent();
    place(b, kAt);
    // Leaving and entering again must not stack a second animation on the first; two at once would
    // both drive the scale.
    EXPECT_EQ(b->numberOfRunningActions(), 1u);
    b->release();
}

TEST_F(TQButtonTest, TheTitleIsMadeOnDemandAndHiddenByANullText) {
    TQButton* b = button(0);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    b->setTitle("OK");
    eng::LabelTTF* title = b->getTitleControl();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "OK");
    EXPECT_TRUE(title->isVisible());
    // The title sits in the middle of the 80 x 40 button.
    EXPECT_EQ(title->getPosition(), (Vec2{40, 20}));
    EXPECT_FLOAT_EQ(title->getFontSize(), 20.f);
    b->setTitleFontSize(30.f);
    b->setTitleColor({1, 2, 3});
    EXPECT_FLOAT_EQ(title->getFontSize(), 30.f);
    EXPECT_EQ(title->getColor(), (eng::Color3B{1, 2, 3}));
    // A null text only hides the label. It remains a child, so the count stays at 1 and its font
    // and colour need not be set again.
    b->setTitle(nullptr);
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(b->getChildrenCount(), 1u);

    // Game code may clear the button's children; the title comes back with its next text.
    b->removeAllChildren();
    // Emptying the pool drops pending references, so the label survives only if the button itself
    // holds one. The next text then attaches the same label again instead of making a new one.
    eng::AutoreleasePool::current().clear();
    b->setTitle("Again");
    ASSERT_EQ(b->getTitleControl(), title);
    EXPECT_EQ(title->getParent(), b);
    EXPECT_EQ(title->getString(), "Again");
    EXPECT_TRUE(title->isVisible());
}

TEST_F(TQButtonTest, ClassWideDefaultsReachOnlyButtonsMadeAfterwards) {
    // Created before the defaults change, this button must keep the old values: a button takes
    // them when it is made and doesn't look them up later.
    TQButton* before = TQButton::create();
    TQButton::setClickEffectDefault(1);
    TQButton::setClickButtonSoundName("pop");
    TQButton* after = TQButton::create();
    EXPECT_EQ(before->getClickEffectType(), 0);
    EXPECT_EQ(before->getClickSoundName(), "button");
    EXPECT_EQ(after->getClickEffectType(), 1);
    EXPECT_EQ(after->getClickSoundName(), "pop");
}

}  // namespace
