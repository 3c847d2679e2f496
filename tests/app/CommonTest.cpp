/*
 * Checks the sound side of Common: filling the effect table, and starting or stopping background
 * music by number or picture name. The music tests compare the log of audio calls from the
 * fixture, so a call that should do nothing shows up as a missing entry.
 */
#include <gtest/gtest.h>

#include "app/Common.h"
#include "app/utils/TQUtils.h"
#include "tests/app/support/AppServicesFixture.h"

namespace {

using Calls = std::vector<std::string>;

class CommonTest : public AppServicesFixture {};

TEST_F(CommonTest, EffectTableIsRegisteredInOrder) {
    // Added before loading to show that loadEffect starts from an empty table; otherwise this
    // entry would take index 0 and shift the rest.
    TQUtils::addEffect("sound/leftover.mp3");
    Common::loadEffect();
    ASSERT_EQ(TQUtils::getEffectCount(), Common::getEffectTableSize());
    EXPECT_EQ(Common::getEffectTableSize(), 42);
    EXPECT_EQ(TQUtils::getEffectIndexByKey("leftover"), -1);
    EXPECT_EQ(TQUtils::getEffectIndexByKey("button"), 0);
    EXPECT_EQ(TQUtils::getEffectIndexByKey("camera"), 5);
    EXPECT_EQ(TQUtils::getEffectIndexByKey("steam_whistle"), 26);
    EXPECT_EQ(TQUtils::getEffectIndexByKey("jonrneyend2"), 40);
    EXPECT_EQ(TQUtils::getEffectIndexByKey("forParentBird"), 41);
    // Every file of the table exists, so each one was preloaded.
    int preloads = 0;
    // rfind with position 0 matches at the start of the call, and each match adds 1.
    for (const std::string& call : audioCalls()) preloads += call.rfind("preloadEffect ", 0) == 0;
    EXPECT_EQ(preloads, 42);
}

TEST_F(CommonTest, TheSameTrackNumberKeepsTheMusicGoing) {
    Common::playBgMusic(2);
    Common::playBgMusic(2);
    EXPECT_EQ(audioCalls(), Calls{"playMusic sound/background2.mp3 loop=1"});
    EXPECT_EQ(Common::getPlayingBgMusicNo(), 2);
    Common::playBgMusic(0);
    EXPECT_EQ(audioCalls().back(), "playMusic sound/background0.mp3 loop=1");
    Common::stopBgMusic();
    EXPECT_EQ(Common::getPlayingBgMusicNo(), 0);
}

TEST_F(CommonTest, TrackByPictureNameSwapsTheFirstPngExtension) {
    // The second call with the same name must not restart the track, hence a single entry in the
    // log.
    Common::playBgMusic(std::string("sound/background1.png"));
    Common::playBgMusic(std::string("sound/background1.png"));
    EXPECT_EQ(audioCalls(), Calls{"playMusic sound/background1.mp3 loop=1"});
}

}  // namespace
