/*
 * Checks how a modal dialog swallows touches around its content, plays its show and close
 * animations, fades its mask and leaves the scene when asked to. The fixture puts a clickable
 * sprite in the scene, then a dialog above it whose content holds a panel and a button. One
 * recorder listens to the sprite, the button and the dialog, so a test reads from the recorded
 * names who got a tap. Tests step time by hand, and the length of each wait decides whether an
 * animation is checked midway or at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/LayerColor.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSprite.h"
#include "tests/framework/node/support/EventRecorder.h"
#include "tests/framework/node/support/NodeFixture.h"
#include "uikit/ZVModalDialog.h"

namespace {

using eng::Vec2;

constexpr Vec2 kPanelAt{512, 384};   // a 300 x 200 panel: (362, 284) to (662, 484)
constexpr Vec2 kButtonAt{600, 300};  // a 40 x 40 button on the panel
constexpr Vec2 kOutside{100, 100};   // where a scene button sits behind the dialog
// Differs from 1 so that a test can tell a return to the content's own scale from a reset to plain
// 1.
constexpr float kContentScale = 0.8f;

class ZVModalDialogTest : public yumbly::test::NodeFixture {
protected:
    void SetUp() override {
        NodeFixture::SetUp();
        // Touch handlers register on entering the scene: flags first, then the scene.
        behind = TQSprite::create(picture("behind.png", 80, 80));
        behind->setName("behind");
        events.watch(behind);
        behind->clickAble = true;
        place(behind, kOutside);

        content = TQLayer::create();
        content->setScale(kContentScale);
        panel = TQSprite::create(picture("panel.png", 300, 200));
        panel->setPosition(kPanelAt);
        content->addChild(panel);
        button = TQSprite::create(picture("button.png", 40, 40));
        button->setName("button");
        events.watch(button);
        button->clickAble = true;
        button->touchPriority = -128;
        button->touchSwallowsTouches = true;
        // The content is scaled about the window centre, so the button moves a little.
        button->setPosition(kPanelAt + (kButtonAt - kPanelAt) * (1.f / kContentScale));
        content->addChild(button);

        dialog = ZVModalDialog::create(content);
        ASSERT_NE(dialog, nullptr);
        events.watch(dialog);
        dialog->setName("dialog");
        dialog->clickAble = true;
        scene()->addChild(dialog, 1000);
        events.withNames = true;
        stepFrame();
    }

    // Keeps the entries that contain " click" and cuts each at its first space, so a watched
    // node's name must hold no space. A click on the button followed by one on the dialog would
    // read "button;dialog;". The panel is not watched, so a tap it takes gives an empty text.
    std::string clicks() const {
        std::string text;
        for (const std::string& e : events.events) {
            if (e.find(" click") != std::string::npos) text += e.substr(0, e.find(' ')) + ";";
        }
        return text;
    }
    float contentScale() const { return content->getScale(); }
    int maskOpacity() const { return dialog->getMask()->getOpacity(); }
    void stepSeconds(float seconds) { touches.stepSeconds(seconds); }

    yumbly::test::EventRecorder events;
    TQSprite* behind = nullptr;
    TQLayer* content = nullptr;
    TQSprite* panel = nullptr;
    TQSprite* button = nullptr;
    ZVModalDialog* dialog = nullptr;
};

TEST_F(ZVModalDialogTest, HiddenDialogLetsTouchesThrough) {
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isShowing());
    touches.tap(kOutside);
    EXPECT_EQ(clicks(), "behind;");
}

TEST_F(ZVModalDialogTest, ShownDialogSwallowsEverythingButItsContent) {
    dialog->show(ZVModalDialogAnimationTypeBounce);
    // The wait lets the bounce end, so the taps meet the content at its resting scale and not at
    // one that is still changing.
    stepSeconds(0.5f);
    touches.tap(kOutside);
    EXPECT_EQ(clicks(), "dialog;") << "the scene button behind must not hear the tap";
    events.events.clear();
    touches.tap(kButtonAt);
    EXPECT_EQ(clicks(), "button;");
    events.events.clear();
    touches.tap(kPanelAt);
    EXPECT_EQ(clicks(), "") << "the panel swallows taps that miss its buttons";
}

TEST_F(ZVModalDialogTest, SecondFingerOutsideIsSwallowedWithoutClicking) {
    dialog->show(ZVModalDialogAnimationTypeBounce);
    stepSeconds(0.5f);
    touches.down(kOutside, 1);
    // The second finger lands 30 points to the right of the first while that one is still down,
    // and lifts first. Only one click may come out of the two fingers.
    touches.down(kOutside + Vec2{30, 0}, 2);
    touches.up(2);
    touches.up(1);
    EXPECT_EQ(clicks(), "dialog;");
}

TEST_F(ZVModalDialogTest, ShowAnimationsStartAtHalfAndEndAtTheSavedScale) {
    for (int type : {ZVModalDialogAnimationTypeBounce, ZVModalDialogAnimationTypeBack}) {
        SCOPED_TRACE(type);
        dialog->show(type);
        // A step of zero seconds applies the animation's first state without moving it on: 0.5 *
        // 0.8 = 0.4.
        stepFrame(0.f);
        EXPECT_NEAR(contentScale(), 0.5f * kContentScale, 1e-3f);
        EXPECT_TRUE(content->isVisible());
        stepSeconds(0.15f);
        if (type == ZVModalDialogAnimationTypeBounce) {
            // After 0.15 s the bounce has already passed the final 0.8 and must come back to it;
            // the back animation is not held to this.
            EXPECT_GT(contentScale(), kContentScale);
        }
        stepSeconds(0.45f);
        EXPECT_NEAR(contentScale(), kContentScale, 1e-3f);
        EXPECT_EQ(content->getOpacity(), 255);

        dialog->close(false);
        stepSeconds(0.6f);
        EXPECT_FALSE(content->isVisible());
        EXPECT_FALSE(dialog->isVisible());
        // With false passed to close the dialog is only hidden, which lets the second round of the
        // loop show the same object again.
        EXPECT_EQ(dialog->getParent(), scene());
    }
}

TEST_F(ZVModalDialogTest, ShowTwicePlaysTheAnimationOnce) {
    dialog->show(ZVModalDialogAnimationTypeBounce);
    stepSeconds(0.25f);
    const float midway = contentScale();
    dialog->show(ZVModalDialogAnimationTypeBounce);
    // Were the animation started afresh, this zero-length step would put the scale back to 0.4
    // instead of leaving it midway.
    stepFrame(0.f);
    EXPECT_FLOAT_EQ(contentScale(), midway);
}

TEST_F(ZVModalDialogTest, CloseWithoutRemoveCanShowAgain) {
    dialog->show(ZVModalDialogAnimationTypeBack);
    stepSeconds(0.6f);
    dialog->close(false);
    EXPECT_FALSE(dialog->isShowing());
    touches.tap(kButtonAt);
    EXPECT_EQ(clicks(), "") << "a closing dialog's buttons are off";
    // Showing ends at once on close, but the dialog stays visible while it animates out: it is
    // still there after 0.55 s and gone after 0.1 s more.
    stepSeconds(0.55f);
    EXPECT_TRUE(dialog->isVisible());
    stepSeconds(0.1f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getParent(), scene());

    dialog->show(ZVModalDialogAnimationTypeBounce);
    stepSeconds(0.5f);
    EXPECT_NEAR(contentScale(), kContentScale, 1e-3f);
    EXPECT_EQ(content->getOpacity(), 255) << "the back animation's fade is undone";
    touches.tap(kButtonAt);
    EXPECT_EQ(clicks(), "button;");
}

TEST_F(ZVModalDialogTest, CloseWithRemoveTakesTheDialogOutAfter07Seconds) {
    // Leaving the scene drops the parent's reference. This extra one keeps the dialog alive for
    // the getParent check after the removal, and is given back at the end.
    dialog->retain();
    dialog->show(ZVModalDialogAnimationTypeBounce);
    stepSeconds(0.5f);
    dialog->close(true);
    dialog->close(true);  // a second tap on a close button is harmless
    // The two waits bracket the removal: still in the scene at 0.65 s, out of it by 0.75 s.
    stepSeconds(0.65f);
    EXPECT_EQ(dialog->getParent(), scene());
    stepSeconds(0.1f);
    EXPECT_EQ(dialog->getParent(), nullptr);
    dialog->release();
}

TEST_F(ZVModalDialogTest, MaskStepsByFivePerFrameToExactly150AndBackToZero) {
    struct Step {
        int frames;  // since show or close, at 60 frames per second
        int opacity;
    };
    dialog->show(ZVModalDialogAnimationTypeBounce);
    EXPECT_EQ(dialog->getMask()->getContentSize().width, 1024);
    EXPECT_EQ(dialog->getMask()->getContentSize().height, 768);
    int done = 0;
    for (const Step& s : {Step{1, 5}, Step{2, 10}, Step{10, 50}, Step{29, 145}, Step{30, 150}, Step{90, 150}}) {
        // The table counts frames from the start of the fade, so only the difference is stepped:
        // from frame 2 to frame 10 that is 8 frames, and the opacity goes from 10 to 50.
        touches.stepFrames(s.frames - done);
        done = s.frames;
        EXPECT_EQ(maskOpacity(), s.opacity) << "fade-in, frame " << s.frames;
    }

    dialog->close(false);
    done = 0;
    // Closing runs the same steps downwards from 150, so 30 frames reach 0. Frame 60 shows that
    // the value stays there and does not go below.
    for (const Step& s : {Step{1, 145}, Step{2, 140}, Step{29, 5}, Step{30, 0}, Step{60, 0}}) {
        touches.stepFrames(s.frames - done);
        done = s.frames;
        EXPECT_EQ(maskOpacity(), s.opacity) << "fade-out, frame " << s.frames;
    }
}

TEST_F(ZVModalDialogTest, NullContentMakesNoDialog) {
    EXPECT_EQ(ZVModalDialog::create(nullptr), nullptr);
}

}  // namespace
