/*
 * Plays the home scene from the first visit to the way into a station, using simulated touches and
 * stepped time. The fixture opens Welcome either fresh with open() or as if returning from a
 * station with comeBack(), which first sets the static first-run flag and train position that the
 * scene starts from. Layout nodes are found by name, turned into screen points by onScreen() and
 * tapped through tapLater(), which waits out the click throttle. Results are read from train and
 * landscape positions, the running scene's name, saved settings and calls recorded by the host.
 */
#include "game/home/Welcome.h"

#include <gtest/gtest.h>

#include <set>

#include "app/Common.h"
#include "app/SceneRegistry.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePresenter.h"
#include "engine/scene/Scene.h"
#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostActions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/layout/TQSpritePList.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSprite.h"
#include "framework/node/TQSpriteAni.h"
#include "game/core/Gold.h"
#include "game/home/Store.h"
#include "game/home/WelcomeTrainGlide.h"
#include "tests/app/support/RecordingHost.h"
#include "tests/game/core/support/CoreFixture.h"
#include "tests/uikit/support/GateDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "uikit/ZVModalDialog.h"
#include "uikit/ZVToolbar.h"

namespace {

using eng::Vec2;
using yumbly::test::findGate;
using yumbly::test::passGate;
using yumbly::test::tapGateBird;
using Glide = WelcomeTrainGlide;

// A station scene for the tests: an empty scene under the station's name.
eng::Scene* stationScene() {
    eng::Scene* scene = eng::Scene::create();
    // The name is how runningName() shows that the scene change happened.
    scene->setName("TestStationScene");
    return scene;
}

// Welcome keeps its first-run flag and last train position in static members, which outlive a
// scene. SetUp therefore resets them, so that no test inherits the state of the one before.
class WelcomeTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        eng::FramePresenter::uninstall();  // play logic only
        // The date must be set before getSystemYMD() is read below, otherwise lastDay would hold
        // another day.
        setDate("20260501");
        // Today's bonus is taken, so no dialog covers the train.
        eng::UserDefault::getInstance()->setStringForKey("lastDay", TQUtils::getSystemYMD());
        Welcome::s_firstRun = true;
        Welcome::s_lastTrainPosX = -1.f;
        // Carriage 4 is the one station registered here; the test for an absent station relies on
        // there being no P006.
        SceneRegistry::registerScene("P004", &stationScene);
        HostActions::setCurrent(&host);
    }

    void TearDown() override {
        HostActions::setCurrent(nullptr);
        // A global that one test changes to 0.75; left there, it would distort the tests that
        // follow.
        TO_SCALE_HEIGHT = 1.f;
        Welcome::s_firstRun = true;
        CoreFixture::TearDown();
    }

    // The home scene as it is seen again after a station, with the train at x.
    void comeBack(float trainX) {
        // Both statics must be set before open(), because the scene reads them when it starts.
        Welcome::s_firstRun = false;
        Welcome::s_lastTrainPosX = trainX;
        open();
        stepSeconds(1.f);
    }
    void open() {
        home = Welcome::create();
        ASSERT_NE(home, nullptr);
        scene()->addChild(home);
        stepFrames(1);
    }

    eng::Node* node(const char* name) const { return home->getHomeJson()->getSubNodeByKey(name); }
    // The middle of a layout node on the screen.
    Vec2 onScreen(const char* name, const Vec2& offset = {0.f, 0.f}) const {
        // A node's position is given in its parent's space, so the parent does the conversion. The
        // offset is added before it and therefore counts in layout points, not screen points.
        eng::Node* n = node(name);
        return n->getParent()->convertToWorldSpace(n->getPosition() + offset);
    }
    // The store a lock button opened goes away again.
    void closeStore() {
        // The first wait lets the store pop in, the second lets it fade out. Together they add 1.2
        // s, which matters to tests that count the time since a lock was tapped.
        stepSeconds(0.6f);
        ASSERT_NE(Store::getOpenStore(), nullptr);
        Store::getOpenStore()->goBack();
        stepSeconds(0.6f);
    }
    float trainX() const { return home->getTrain()->getPositionX(); }
    std::string runningName() const { return eng::Director::getInstance()->getRunningScene()->getName(); }
    // A tap after the one-second click throttle has passed.
    void tapLater(const Vec2& at) {
        // This wait also moves the game clock, so each call brings the tap 1.1 s further from
        // whatever happened before.
        stepSeconds(1.1f);
        touches.tap(at);
        stepFrames(1);
    }

    std::vector<std::string> hostCalls(int action) const {
        std::vector<std::string> out;
        for (const RecordingHost::Call& call : host.calls())
            if (call.action == action) out.push_back(call.parameter);
        return out;
    }

    Welcome* home = nullptr;
    RecordingHost host;
};

TEST_F(WelcomeTest, TheFirstVisitShowsTitleAndPlayThenRollsTheTrainIn) {
    open();
    for (const char* timeline : {"aniPlayIn", "aniPlayIdle", "aniPlayOut", "aniUIIn", "aniTrain", "aniButterfly"}) {
        // The waits below are computed from aniTrain, so a timeline of zero length would make the
        // checks on timing meaningless.
        EXPECT_GT(home->getHomeJson()->getAnimationDuration(timeline), 0.f) << timeline;
    }
    EXPECT_FALSE(home->getTrain()->isEnabled());
    auto* play = dynamic_cast<TQSprite*>(node("play"));
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isEnabled());
    stepSeconds(1.f);
    EXPECT_TRUE(play->isEnabled()) << "after the title has come in";
    EXPECT_FALSE(dynamic_cast<TQSprite*>(node("yellowButton002"))->isEnabled()) << "locks wait for the train";

    touches.tap(play->getParent()->convertToWorldSpace(play->getPosition()));
    stepFrames(1);
    EXPECT_EQ(countEffect("train"), 1u);
    EXPECT_FALSE(play->isEnabled());
    const float roll = home->getHomeJson()->getAnimationDuration("aniTrain");
    EXPECT_GT(roll, 1.f);
    // The train comes from the right, so while it rolls its x is above the resting place. Together
    // the two waits last one full roll plus 0.7 s.
    stepSeconds(0.5f + roll / 2.f);
    EXPECT_GT(trainX(), Glide::kRestMaxX) << "still rolling in";
    EXPECT_FALSE(home->getTrain()->isEnabled());
    stepSeconds(roll / 2.f + 0.2f);
    // Taps on the train and on the locks are accepted only once it has arrived.
    EXPECT_FLOAT_EQ(trainX(), Glide::kRestMaxX);
    EXPECT_TRUE(home->getTrain()->isEnabled());
    EXPECT_TRUE(dynamic_cast<TQSprite*>(node("yellowButton002"))->isEnabled());
    EXPECT_FALSE(node("title")->isVisible());
    EXPECT_FALSE(play->isVisible());
}

TEST_F(WelcomeTest, ComingBackRestoresTheTrainWithinItsEndsWithoutTheIntro) {
    comeBack(Glide::kDragMaxX - 10.f);  // saved while a drag pulled it past the locomotive's end
    EXPECT_FLOAT_EQ(trainX(), Glide::kRestMaxX);
    EXPECT_FALSE(node("title")->isVisible());
    EXPECT_FALSE(node("play")->isVisible());
    EXPECT_TRUE(home->getTrain()->isEnabled());
    EXPECT_TRUE(dynamic_cast<TQSprite*>(node("yellowButton001_3"))->isEnabled());
    // The landscape stands where the train's place puts it.
    EXPECT_FLOAT_EQ(node("bg001")->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(node("bg002")->getPositionX(), 0.f);
}

TEST_F(WelcomeTest, AFlickThrowsTheTrainAndTheLandscapeFollows) {
    comeBack(2000.f);
    // 80 points to the left in 100 ms: 160 points further than the finger took it.
    touches.down({600, 400});
    for (int i = 1; i <= 6; ++i) {
        // The frame is stepped before the move so that the six moves are spread over time; a
        // flick's strength depends on how fast the finger went.
        stepFrames(1);
        touches.move({600.f - 80.f * static_cast<float>(i) / 6.f, 400});
    }
    const float released = trainX();
    // The train follows the finger one to one: 2000 - 80 = 1920.
    EXPECT_FLOAT_EQ(released, 1920.f);
    touches.up();
    stepFrames(1);
    // The landscape keeps following after the finger is gone, until the throw has run out.
    EXPECT_TRUE(home->isFollowingTrain());
    stepSeconds(0.6f);
    EXPECT_FALSE(home->isFollowingTrain());
    EXPECT_FLOAT_EQ(trainX(), released - 160.f);
    // For every 100 points the train moves, bg001 moves 50 and bg002 moves 120, which gives the
    // view its depth.
    EXPECT_FLOAT_EQ(node("bg001")->getPositionX(), (trainX() - Glide::kRestMaxX) * 0.5f);
    EXPECT_FLOAT_EQ(node("bg002")->getPositionX(), (trainX() - Glide::kRestMaxX) * 1.2f);
}

TEST_F(WelcomeTest, OnAWideScreenTheFlickThrowsTheSameScreenDistance) {
    TO_SCALE_HEIGHT = 0.75f;  // the layout is drawn at 3/4 on a 16:9 screen
    comeBack(2000.f);
    touches.down({600, 400});
    for (int i = 1; i <= 6; ++i) {
        stepFrames(1);
        touches.move({600.f - 60.f * static_cast<float>(i) / 6.f, 400});
    }
    const float released = trainX();
    touches.up();
    stepSeconds(0.6f);
    // 60 screen points are 80 layout points; thrown twice that far in the layout.
    EXPECT_NEAR(released, 1920.f, 0.01f);
    EXPECT_NEAR(trainX(), released - 160.f, 0.01f);
}

TEST_F(WelcomeTest, ADragPastTheEndSpringsBack) {
    // Starting 50 points before the end, a pull of 200 would reach kRestMaxX + 150 if nothing held
    // the train.
    comeBack(Glide::kRestMaxX - 50.f);
    touches.down({300, 400});
    // With this rest the touch lasts over half a second, far longer than the 100 ms of the flick
    // test.
    stepSeconds(0.4f);
    for (int i = 1; i <= 8; ++i) {
        touches.move({300.f + 200.f * static_cast<float>(i) / 8.f, 400});
        stepFrames(1);
    }
    EXPECT_FLOAT_EQ(trainX(), Glide::kDragMaxX) << "held at the end of the drag range";
    touches.up();
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(trainX(), Glide::kRestMaxX);
}

TEST_F(WelcomeTest, ATapOnACarriageOpensItsStationAndTheTrainWaits) {
    // Carriages are 456 points apart, so carriage n comes into view at kRestMaxX - (n - 1) * 456;
    // for carriage 4 that is 1368 points to the left.
    comeBack(Glide::kRestMaxX - 3 * 456.f);  // carriage 4 on screen
    tapLater(onScreen("train04"));
    EXPECT_FALSE(home->getTrain()->isEnabled()) << "no second carriage during the fade";
    // The default of true shows that the tap really stored false.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("isFirstPlay", true));
    stepSeconds(1.f);
    EXPECT_EQ(runningName(), "TestStationScene");
}

TEST_F(WelcomeTest, AStationNotInTheGameLeavesTheTrainUsable) {
    comeBack(Glide::kRestMaxX - 5 * 456.f);  // carriage 6 on screen: no P006 in this test
    LogCapture log;
    tapLater(onScreen("train06"));
    EXPECT_EQ(log.count("Welcome: station 6 is not in this build yet"), 1u);
    // A failed start must not leave the train disabled or isFirstPlay changed, or the player would
    // be stuck on the home screen.
    EXPECT_TRUE(home->getTrain()->isEnabled());
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("isFirstPlay", true));
    stepSeconds(1.f);
    EXPECT_NE(runningName(), "TestStationScene");
    // Carriages are numbered 1 to 9, so these are the first numbers outside at either end.
    EXPECT_FALSE(home->gotoScene(0));
    EXPECT_FALSE(home->gotoScene(10));
}

TEST_F(WelcomeTest, CarriageTapsAreIgnoredOnTheGroundAndJustAfterALockButton) {
    comeBack(Glide::kRestMaxX - 3 * 456.f);
    // The wheels stand in front of the flowery ground strip.
    const float groundTop = home->getHomeJson()->getSubSpriteByKey("Bg02_1")->getContentRectInWorld().getMaxY();
    // Five points below the top of the ground strip, at the x of carriage 4, so only the height
    // decides that the tap is ignored.
    tapLater({onScreen("train04").x, groundTop - 5.f});
    stepSeconds(0.6f);
    EXPECT_NE(runningName(), "TestStationScene");

    // A tap on a lock button; the carriage opens only 3 s later.
    auto* lock = dynamic_cast<TQSprite*>(node("yellowButton002"));
    ASSERT_NE(lock, nullptr);
    // The lock is moved onto carriage 4 so that one tap hits both. The screen point has to be
    // converted to the space of the lock's own parent first.
    lock->setPosition(lock->getParent()->convertToNodeSpace(onScreen("train04", {0, 60})));
    tapLater(onScreen("train04", {0, 60}));
    EXPECT_GT(home->getLastLockClickTime(), 0);
    closeStore();
    EXPECT_NE(runningName(), "TestStationScene") << "the lock's tap reached the carriage too";
    // About 2.3 s after the lock was tapped: 1.2 s in closeStore() and 1.1 s in tapLater().
    tapLater(onScreen("train04"));
    stepSeconds(0.6f);
    EXPECT_NE(runningName(), "TestStationScene") << "within 3 s of the lock";
    stepSeconds(1.5f);
    // Now about 5.5 s after the lock: 2.3 + 0.6 + 1.5 + 1.1.
    tapLater(onScreen("train04"));
    stepSeconds(0.6f);
    EXPECT_EQ(runningName(), "TestStationScene");
}

TEST_F(WelcomeTest, AClockThatWentBackDoesNotHoldTheCarriagesShut) {
    setDate("20260510");
    // The fixture stored the earlier date, so on this new day the bonus dialog would otherwise
    // cover the train.
    eng::UserDefault::getInstance()->setStringForKey("lastDay", TQUtils::getSystemYMD());
    comeBack(Glide::kRestMaxX - 3 * 456.f);
    tapLater(onScreen("yellowButton006"));
    EXPECT_GT(home->getLastLockClickTime(), 0);
    closeStore();
    // The lock's tap now lies about a day in the future, so the time since it is negative. A bare
    // test for less than 3 s would keep the carriages shut until the clock caught up.
    setDate("20260509");
    tapLater(onScreen("train04"));
    stepSeconds(0.6f);
    EXPECT_EQ(runningName(), "TestStationScene");
}

TEST_F(WelcomeTest, LocksFollowTheUnlockFlags) {
    // Goods 001 (the street lamps) and 014 (cotton candy, carriage lock 6) are bought.
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    ASSERT_TRUE(Common::setUnlocked("yellowButton001"));
    ASSERT_TRUE(Common::setUnlocked("yellowButton014"));
    settings->flush();
    // Opened after the purchases are stored, because this test looks at how a new scene sets up
    // its locks.
    comeBack(Glide::kRestMaxX);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(node(("yellowButton001_" + std::to_string(i)).c_str())->isVisible()) << i;
    }
    EXPECT_FALSE(node("blueButton006")->isVisible());
    EXPECT_TRUE(node("blueButton005")->isVisible());
    EXPECT_TRUE(node("yellowButton002")->isVisible());
    // The five street lamp locks share one goods key, so the part from the underscore on is
    // dropped; a name without one stays as it is.
    EXPECT_EQ(Welcome::getLockKey("yellowButton001_3"), "yellowButton001");
    EXPECT_EQ(Welcome::getLockKey("blueButton004"), "blueButton004");
}

TEST_F(WelcomeTest, ALockButtonOpensTheStoreAndWhatWasBoughtLosesItsLock) {
    comeBack(Glide::kRestMaxX);
    tapLater(onScreen("yellowButton002"));
    stepSeconds(0.6f);
    Store* store = Store::getOpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getParent(), home);
    // The flag is set directly, without gold or a tap, so only the refresh on closing is tested.
    ASSERT_TRUE(Common::setUnlocked("yellowButton002"));  // bought while the store is open
    store->goBack();
    stepSeconds(0.6f);
    EXPECT_FALSE(node("yellowButton002")->isVisible());
    EXPECT_TRUE(node("yellowButton003")->isVisible());
    // The gold view must be usable again once the store has gone.
    EXPECT_TRUE(home->getGoldView()->isEnabled());
}

TEST_F(WelcomeTest, EyesBlinkWithThreeFramesAndTheSoundSwitchShowsTheMuteSetting) {
    // Set before the scene is built, so the switch has to show its off picture from the start.
    TQUtils::setIsBGMusicMute(true);
    comeBack(Glide::kRestMaxX);
    for (int i = 1; i <= 10; ++i) {
        const std::string name = TQUtils::createFileName("eye", i, 3, "");
        auto* eye = dynamic_cast<TQSpriteAni*>(node(name.c_str()));
        ASSERT_NE(eye, nullptr) << name;
        ASSERT_NE(eye->getAnimation(), nullptr) << name;
    }
    TQSprite* sound = home->getHomeJson()->getSubSpriteByKey("sound");
    EXPECT_EQ(sound->getSpriteFileName(), "food/homePage/ui/sound_off.png");
    EXPECT_FALSE(node("store")->isVisible());
    // The switch turns music and effects on together, and off again.
    tapLater(onScreen("sound"));
    EXPECT_FALSE(TQUtils::getIsBGMusicMute());
    EXPECT_FALSE(TQUtils::getIsEffectMute());
    EXPECT_EQ(sound->getSpriteFileName(), "food/homePage/ui/sound.png");
    tapLater(onScreen("sound"));
    // Only the music was muted at first, so the second tap is what proves that effects are
    // switched along with it.
    EXPECT_TRUE(TQUtils::getIsBGMusicMute());
    EXPECT_TRUE(TQUtils::getIsEffectMute());
    EXPECT_EQ(sound->getSpriteFileName(), "food/homePage/ui/sound_off.png");
}

TEST_F(WelcomeTest, TheBackKeyAsksTheHostButTheCornerIsNoBackKey) {
    comeBack(Glide::kRestMaxX);
    // The toolbar does own a back item, but it is hidden here, and a hidden item must not react in
    // the corner.
    eng::Node* back = home->getToolbar()->getItemByTag(ZVToolbar::kBackTag);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isVisible());
    // Forgets the sounds made so far, so a button sound counted below can only come from the
    // corner tap.
    clearEffects();
    tapLater({1, 1});
    EXPECT_EQ(countEffect("button"), 0u);
    EXPECT_TRUE(hostCalls(HostAction::HostRequest).empty());
    home->getToolbar()->keyBackClicked();
    stepFrames(1);
    // Exactly one request, which the key must have caused because the list was empty after the
    // corner tap.
    EXPECT_EQ(hostCalls(HostAction::HostRequest), std::vector<std::string>{""});
}

TEST_F(WelcomeTest, TheInfoDialogOpensSendsFeedbackAndCloses) {
    // The version comes from the host; this answer must turn up at the end of the feedback text.
    host.setAnswer(HostAction::VersionText, "1.2");
    comeBack(Glide::kRestMaxX);
    ZVModalDialog* dialog = home->getInfoDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isShowing());
    tapLater(onScreen("info"));
    stepSeconds(0.6f);
    EXPECT_TRUE(dialog->isShowing());
    auto* board = dynamic_cast<TQSpritePList*>(dialog->getContent());
    ASSERT_NE(board, nullptr);
    // onScreen() searches only the home layout, so nodes on the dialog's board need their own
    // conversion.
    auto middleOf = [](eng::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); };
    // The e-mail leaves the game: only a grown-up who counts the bird's taps right sends it.
    tapLater(middleOf(board->getSubSpriteByKey("btnContactUs")));
    ZVForParent* gate = findGate(home);
    ASSERT_NE(gate, nullptr);
    // One tap too many: if the gate asks for 3, the bird gets 4.
    tapGateBird(touches, gate, gate->getRequiredTaps() + 1);
    stepSeconds(2.5f);
    EXPECT_TRUE(hostCalls(HostAction::SendEMail).empty()) << "a wrong count sends nothing";
    tapLater(middleOf(board->getSubSpriteByKey("btnContactUs")));
    // The second tap on the button opens a new gate, so the earlier pointer must not be used
    // again.
    gate = findGate(home);
    ASSERT_NE(gate, nullptr);
    passGate(touches, gate);
    EXPECT_EQ(hostCalls(HostAction::SendEMail),
              std::vector<std::string>{"support@yumbly.example|Feedback about Yumbly!(Android) V1.2"});
    EXPECT_TRUE(dialog->isShowing()) << "the info dialog waits under the gate";
    tapLater(middleOf(board->getSubSpriteByKey("btnClose")));
    stepSeconds(0.7f);
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_GE(countEffect("close"), 1u);
}

// The information dialog and its pressed looks draw from the dialog's sheet while the scene lives;
// the scene lets the sheet go with itself. A sheet that cannot be read costs one line, and the dialog
// shows the pictures' own files.
TEST_F(WelcomeTest, TheInfoDialogDrawsFromItsOwnSheetWhileTheSceneLives) {
    auto boardOf = [this] { return dynamic_cast<TQSpritePList*>(home->getInfoDialog()->getContent()); };
    // Counts distinct textures over the board and its five buttons: 6 when each picture comes from
    // its own file, 1 when all share the sheet.
    auto texturesOf = [](TQSpritePList* board) {
        std::set<eng::Texture2D*> textures{board->getTexture()};
        for (const char* name : {"btnClose", "btnLikeUs", "btnContactUs", "btnRateForUs", "btnParents"})
            textures.insert(board->getSubSpriteByKey(name)->getTexture());
        return textures.size();
    };
    TempFolder shadow;
    // The text breaks off after the first key, so the sheet is found but cannot be parsed.
    shadow.write("infoDialog/dialog.sheet.plist", "<plist><dict><key>frames</key>");
    const std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    std::vector<std::string> shadowed{shadow.path()};
    // The shadow folder stands first and wins for this one file, while other resources are still
    // found in the usual folders.
    shadowed.insert(shadowed.end(), paths.begin(), paths.end());
    eng::FileUtils::getInstance()->setSearchPaths(shadowed);
    {
        LogCapture log;
        comeBack(Glide::kRestMaxX);
        ASSERT_NE(boardOf(), nullptr);
        EXPECT_EQ(texturesOf(boardOf()), 6u) << "the files";
        EXPECT_EQ(log.count("dialog.sheet.plist"), 1u);
        // The first scene has to go before the second is built, so that the second one loads its
        // sheet anew.
        home->removeFromParent();
        stepFrames(1);
    }
    // With the normal paths back, the intact sheet is found again.
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    comeBack(Glide::kRestMaxX);
    TQSpritePList* board = boardOf();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(texturesOf(board), 1u);
    TQSprite* rate = board->getSubSpriteByKey("btnRateForUs");
    rate->loadSpriteTexture("infoDialog/rate_selected.png", false);
    EXPECT_EQ(rate->getTexture(), board->getTexture()) << "a pressed look stays on the sheet";
    home->removeFromParent();
    // The scene may be destroyed with its removal, so the fixture's pointer is cleared.
    home = nullptr;
    stepFrames(1);
    EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame("infoDialog/board.png"));
}

TEST_F(WelcomeTest, TheCloudStripsTakeTurns) {
    comeBack(Glide::kRestMaxX);
    TQLayer* first = home->getCloudNow();
    TQLayer* second = home->getCloudNext();
    ASSERT_TRUE(first && second);
    // The layout supplies the first strip; the second has the same number of children and waits
    // unseen for its turn.
    EXPECT_EQ(first, node("cloud"));
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->getChildrenCount(), first->getChildrenCount());
    stepSeconds(103.f);  // the first strip has crossed: 4089 points at 40 a second, 102.225 s
    // 104 s counts the second inside comeBack(). 1.775 s at 40 points a second gives 71 points, so
    // the first strip should be near -4160.
    const float onwards = (104.f - 102.225f) * 40.f;  // since then, with the second of coming back
    EXPECT_NEAR(first->getPositionX(), -4089.f - onwards, 1.f);
    EXPECT_EQ(home->getCloudNow(), second);
    EXPECT_TRUE(second->isVisible());
    // The second strip sets off from 1365 when the first reaches -4089, so it should now be near
    // 1294. The tolerance of one point covers the single frame stepped by open(), about 0.67
    // points.
    EXPECT_NEAR(second->getPositionX(), 1365.f - onwards, 1.f);
}

}  // namespace
