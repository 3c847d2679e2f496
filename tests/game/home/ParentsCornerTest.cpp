/*
 * Works the parents' corner through its buttons and checks the stored settings, the button
 * pictures and the messages sent to the host. The fixture opens the dialog over an owner node that
 * counts closings, with a recording host in place of a real one. Taps go through the touch system
 * at a button's centre, while the host's yes or no is passed in by calling the answer method
 * directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Common.h"
#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostActions.h"
#include "app/utils/TQUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQSpritePList.h"
#include "game/core/CustomerPatience.h"
#include "game/core/Gold.h"
#include "game/core/StationProgress.h"
#include "game/home/ParentsCorner.h"
#include "game/home/Welcome.h"
#include "tests/app/support/RecordingHost.h"
#include "tests/game/core/support/CoreFixture.h"
#include "uikit/ZVModalDialog.h"

namespace {

class Owner : public eng::Node {
public:
    void onClosed() { ++closes; }
    int closes = 0;
};

class ParentsCornerTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Set before the dialog opens, so a request it makes reaches the recorder.
        HostActions::setCurrent(&host);
        owner = new Owner();
        owner->autorelease();
        scene()->addChild(owner);
        corner = ParentsCorner::show(owner, 10, owner, callfunc_selector(Owner::onClosed));
        ASSERT_NE(corner, nullptr);
        // Gives the dialog half a second to open before the first tap.
        stepSeconds(0.5f);
    }
    void TearDown() override {
        // The host is a member of this fixture, so the global pointer must be dropped before the
        // fixture is destroyed.
        HostActions::setCurrent(nullptr);
        CoreFixture::TearDown();
    }
    void tapButton(int tag) {
        eng::Node* button = corner->getBoard()->getSubNodeByIndex(tag);
        ASSERT_NE(button, nullptr);
        const eng::Size size = button->getContentSize();
        // The centre is worked out in the button's own space and then converted, so it stays right
        // wherever the board stands and however it is scaled.
        touches.tap(button->convertToWorldSpace({size.width / 2.f, size.height / 2.f}));
        stepFrames(1);
    }
    std::string picture(int tag) { return corner->getBoard()->getSubSpriteByIndex(tag)->getSpriteFileName(); }

    RecordingHost host;
    Owner* owner = nullptr;
    ParentsCorner* corner = nullptr;
};

TEST_F(ParentsCornerTest, PatienceAndSwitchesAreStoredAndShown) {
    EXPECT_EQ(CustomerPatience::get(), CustomerPatience::Normal) << "the described game by default";
    EXPECT_EQ(picture(ParentsCorner::kNormalTag), "parentsCorner/normal_on.png");
    tapButton(ParentsCorner::kRelaxedTag);
    // Read straight from the settings store, which fixes the stored number for Relaxed as 2.
    // Changing that number would change the meaning of settings already saved.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey(CustomerPatience::kSettingKey), 2);
    EXPECT_EQ(picture(ParentsCorner::kRelaxedTag), "parentsCorner/relaxed_on.png");
    EXPECT_EQ(picture(ParentsCorner::kNormalTag), "parentsCorner/normal.png");
    tapButton(ParentsCorner::kGentleTag);
    EXPECT_EQ(CustomerPatience::get(), CustomerPatience::Gentle);

    tapButton(ParentsCorner::kMusicTag);
    EXPECT_TRUE(TQUtils::getIsBGMusicMute());
    EXPECT_FALSE(TQUtils::getIsEffectMute()) << "each switch alone";
    EXPECT_EQ(picture(ParentsCorner::kMusicTag), "parentsCorner/music_off.png");
    tapButton(ParentsCorner::kEffectsTag);
    EXPECT_TRUE(TQUtils::getIsEffectMute());
    EXPECT_EQ(picture(ParentsCorner::kEffectsTag), "parentsCorner/effects_off.png");

    corner->retain();  // looked at after it has left its parent
    tapButton(ParentsCorner::kCloseTag);
    // The owner hears of the closing within the frame after the tap, while the dialog may take up
    // to 1.1 s more to leave its parent.
    EXPECT_EQ(owner->closes, 1);
    stepSeconds(1.1f);
    EXPECT_EQ(corner->getParent(), nullptr);
    corner->release();
}

// Sets progress and parents' settings side by side, each to something other than its fresh state
// where it matters, so that a reset clearing too little or too much shows. Gold, learn mode,
// journeys, the unlocked item and the day and first-play keys must go; the survey answer, patience
// and music switch must stay.
TEST_F(ParentsCornerTest, StartAgainAsksFirstAndClearsOnlyTheProgress) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    Gold::addGold(300);
    StationProgress::setLearnMode(1, false);
    StationProgress::addJourneyDone(1);
    ASSERT_TRUE(Common::setUnlocked("blueButton003"));
    settings->setStringForKey("lastDay", "20260501");
    settings->setBoolForKey("isFirstPlay", false);
    settings->setBoolForKey("playerSurveyAge", true);
    CustomerPatience::set(CustomerPatience::Relaxed);
    TQUtils::setIsBGMusicMute(true);
    settings->flush();

    // The tap only asks the question. Nothing is cleared until an answer arrives, and the recorder
    // gives none by itself.
    tapButton(ParentsCorner::kStartAgainTag);
    ASSERT_FALSE(host.calls().empty());
    EXPECT_EQ(host.calls().back().action, HostAction::MessageYesNo);
    EXPECT_EQ(host.calls().back().parameter, ParentsCorner::kStartAgainQuestion);
    corner->onStartAgainAnswer(ParentsCorner::kStartAgainTag, "no");
    EXPECT_EQ(Gold::getTotalGold(), 300) << "no keeps everything";

    corner->onStartAgainAnswer(ParentsCorner::kStartAgainTag, "yes");
    EXPECT_EQ(Gold::getTotalGold(), 0);
    EXPECT_TRUE(StationProgress::isLearnMode(1));
    EXPECT_EQ(StationProgress::getJourneysDone(1), 0);
    EXPECT_FALSE(Common::isUnlocked("blueButton003"));
    // Asks for the key itself, since a getter with a fallback could not tell a removed key from a
    // stored default.
    EXPECT_FALSE(settings->hasKey("lastDay"));
    EXPECT_FALSE(settings->hasKey("isFirstPlay"));
    EXPECT_TRUE(settings->getBoolForKey("playerSurveyAge"));
    EXPECT_EQ(CustomerPatience::get(), CustomerPatience::Relaxed);
    EXPECT_TRUE(TQUtils::getIsBGMusicMute());
    EXPECT_TRUE(Welcome::s_firstRun) << "the home scene starts as on a first start";
    // The cleared store is on disk: a fresh read agrees.
    eng::UserDefault::destroyInstance();
    EXPECT_EQ(Gold::getTotalGold(), 0);
    // Relaxed is not the default, so this also proves that the kept settings were written. Zero
    // gold alone would look the same with an empty file.
    EXPECT_EQ(CustomerPatience::get(), CustomerPatience::Relaxed);
}

}  // namespace
