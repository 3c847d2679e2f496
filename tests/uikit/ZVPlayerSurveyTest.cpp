/*
 * Runs the age and gender surveys as a player would, by tapping the buttons of their layouts, and
 * checks what is stored and when the owner is called back. A survey is opened as a child of the
 * owner and reports through a callback that only counts. An answer sets a flag in the user
 * defaults, and a later request that finds the flag calls the owner at once without opening
 * anything. A recording host takes the place of the platform, so that the message asking for an
 * age can be counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostActions.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "tests/app/support/RecordingHost.h"
#include "tests/game/core/support/CoreFixture.h"
#include "tests/support/LogCapture.h"
#include "uikit/ZVModalDialog.h"
#include "uikit/ZVPlayerSurvey.h"

namespace {

class Owner : public eng::Node {
public:
    void onSurveyDone() { ++calls; }
    void onBehindClick(eng::Node*, void*) { ++behindClicks; }
    int calls = 0;
    int behindClicks = 0;
};

class ZVPlayerSurveyTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        HostActions::setCurrent(&host);
        owner = new Owner();
        owner->autorelease();
        scene()->addChild(owner);
    }
    // The host is a member of the fixture, so the global pointer to it is cleared before the
    // fixture goes away.
    void TearDown() override {
        HostActions::setCurrent(nullptr);
        CoreFixture::TearDown();
    }
    ZVPlayerSurvey* open(ZVSurveyType type) {
        ZVPlayerSurvey* survey =
            ZVPlayerSurvey::showDialog(type, owner, 10, owner, callfunc_selector(Owner::onSurveyDone));
        // Gives the dialog time to finish its opening animation, so that later taps find the
        // buttons at rest. The result is null when no survey could be opened.
        stepSeconds(0.5f);
        return survey;
    }
    // Taps the middle of a button found by its layout key. The centre is taken in the button's own
    // space and converted to world space, so scaled or moved parents are accounted for. For a 96 x
    // 96 button that is the local point (48, 48).
    void tap(ZVPlayerSurvey* survey, const char* name) {
        eng::Node* button = survey->getLayout()->getSubNodeByKey(name);
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(button, nullptr) << name;
        const eng::Size size = button->getContentSize();
        touches.tap(button->convertToWorldSpace({size.width / 2.f, size.height / 2.f}));
        stepSeconds(0.1f);
    }
    static std::string ageText(ZVPlayerSurvey* survey) {
        return survey->getLayout()->getSubLabelByKey("textAge")->getString();
    }
    size_t messages() const {
        size_t n = 0;
        for (const RecordingHost::Call& call : host.calls())
            n += call.action == HostAction::MessageBox && call.parameter == ZVPlayerSurvey::kEnterAgeMessage;
        return n;
    }
    // Looks at the owner's direct children only, which is where a survey is attached.
    bool hasSurvey() const {
        for (eng::Node* child : owner->getChildren())
            if (dynamic_cast<ZVPlayerSurvey*>(child)) return true;
        return false;
    }

    RecordingHost host;
    Owner* owner = nullptr;
};

TEST_F(ZVPlayerSurveyTest, AnAgeOfTwoDigitsIsAnsweredOnceAndForAll) {
    ZVPlayerSurvey* survey = open(ZVSurveyTypeAgePink);
    ASSERT_NE(survey, nullptr);
    eng::Node* cancel = survey->getLayout()->getSubNodeByKey("btnCancel");
    // There is nothing to clear yet; the button appears once a digit has been entered.
    EXPECT_FALSE(cancel->isVisible());
    for (const char* digit : {"num1", "num2", "num3"}) tap(survey, digit);
    EXPECT_EQ(ageText(survey), "12") << "a third digit is refused";
    EXPECT_TRUE(cancel->isVisible());
    tap(survey, "btnOK");
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(countEffect("close"), 1u);
    // Destroying the instance drops the values held in memory, so the next getInstance has to read
    // what was written to storage.
    eng::UserDefault::destroyInstance();  // flushed: a fresh read agrees
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey(ZVPlayerSurvey::kAgeKey));
    stepSeconds(1.1f);
    EXPECT_FALSE(hasSurvey());

    // The pink survey was the one answered, yet the green one is skipped too: both look at the
    // same age flag.
    ZVPlayerSurvey::showAgeDialogGreen(owner, 10, owner, callfunc_selector(Owner::onSurveyDone));
    EXPECT_EQ(owner->calls, 2) << "answered: the owner goes on at once";
    EXPECT_FALSE(hasSurvey());
}

TEST_F(ZVPlayerSurveyTest, NoAgeOrZeroAsksAgainAndCancelClears) {
    ZVPlayerSurvey* survey = open(ZVSurveyTypeAgeGreen);
    ASSERT_NE(survey, nullptr);
    tap(survey, "btnOK");
    EXPECT_EQ(messages(), 1u);
    tap(survey, "num0");
    tap(survey, "btnOK");
    EXPECT_EQ(messages(), 2u) << "0 is no age";
    tap(survey, "btnCancel");
    EXPECT_EQ(ageText(survey), "");
    EXPECT_FALSE(survey->getLayout()->getSubNodeByKey("btnCancel")->isVisible());
    // The 0 typed before is gone after the cancel, so the text is "7" and not "07".
    tap(survey, "num7");
    EXPECT_EQ(ageText(survey), "7");
    EXPECT_TRUE(survey->getDialog()->isShowing());
    EXPECT_EQ(owner->calls, 0);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey(ZVPlayerSurvey::kAgeKey));
}

TEST_F(ZVPlayerSurveyTest, GenderIsAskedUntilAnswered) {
    ZVPlayerSurvey::showGenderDialog(owner, 10, owner, callfunc_selector(Owner::onSurveyDone));
    stepSeconds(0.5f);
    ASSERT_TRUE(hasSurvey());
    EXPECT_EQ(owner->calls, 0);
    // This test has no pointer from the call that opened the survey, so it takes the owner's last
    // child. The cast gives null if something else was added after it.
    ZVPlayerSurvey* survey = dynamic_cast<ZVPlayerSurvey*>(owner->getChildren().back());
    ASSERT_NE(survey, nullptr);
    tap(survey, "btnGirl");
    EXPECT_EQ(owner->calls, 1);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey(ZVPlayerSurvey::kGenderKey));
    stepSeconds(1.1f);
    ZVPlayerSurvey::showGenderDialog(owner, 10, owner, callfunc_selector(Owner::onSurveyDone));
    EXPECT_EQ(owner->calls, 2);
    EXPECT_FALSE(hasSurvey());
}

TEST_F(ZVPlayerSurveyTest, ASurveyThatCannotOpenStillLetsTheOwnerGoOn) {
    LogCapture log;
    // 7 stands for a type the survey has no layout for. The callback must still come, or an owner
    // waiting for it would be stuck; the flags stay unset, so the question is not taken as
    // answered.
    EXPECT_EQ(open(static_cast<ZVSurveyType>(7)), nullptr);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(log.count("cannot open"), 1u);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey(ZVPlayerSurvey::kAgeKey));
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey(ZVPlayerSurvey::kGenderKey));
}

// An overlay beneath that asks early (the store's buttons, at -100003) hears nothing while the
// survey is up, and the survey's own buttons still work.
TEST_F(ZVPlayerSurveyTest, TheSurveyAsksBeforeEveryOverlayBeneath) {
    TQSprite* behind = TQSprite::create(picture("behind.png", 1024, 768));
    // Centred at 1024 x 768, the sprite lies under both tap points below, so its zero clicks mean
    // that the survey took the touches.
    behind->setPosition(512, 384);
    behind->touchPriority = -100003;
    behind->touchSwallowsTouches = true;
    behind->setOnClick(owner, callfuncND_selector(Owner::onBehindClick));
    scene()->addChild(behind);
    ZVPlayerSurvey* survey = open(ZVSurveyTypeGender);
    ASSERT_NE(survey, nullptr);
    touches.tap({512, 384});  // the board between the two faces
    touches.tap({20, 20});
    EXPECT_EQ(owner->behindClicks, 0);
    tap(survey, "btnBoy");
    EXPECT_EQ(owner->calls, 1);
}

}  // namespace
