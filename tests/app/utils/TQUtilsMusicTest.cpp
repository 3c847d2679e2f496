/*
 * Drives music and muting through TQUtils and compares the complete list of calls that reach the
 * audio layer, so an extra call fails a test as surely as a lacking one. TQUtils remembers the
 * track, the volume and the mute flag between calls, and the flag is also written to the store.
 * Muting works in two ways: by volume zero, as in the tests that leave the mode alone, or by
 * pausing after setVolume0ToMute(false). clearAudio() drops the calls made during preparation.
 */
#include <gtest/gtest.h>

#include "app/utils/TQUtils.h"
#include "tests/app/support/AppServicesFixture.h"

namespace {

using Calls = std::vector<std::string>;

class TQUtilsMusicTest : public AppServicesFixture {};

TEST_F(TQUtilsMusicTest, FirstStartReadsSoundOnAndPlaysLooped) {
    EXPECT_FALSE(TQUtils::getIsBGMusicMute());
    EXPECT_FALSE(TQUtils::getIsEffectMute());
    TQUtils::playBackgroundMusic("sound/background0.mp3");
    EXPECT_EQ(audioCalls(), Calls{"playMusic sound/background0.mp3 loop=1"});
}

TEST_F(TQUtilsMusicTest, VolumeZeroMutingKeepsTheTrackRunning) {
    TQUtils::setBackgroundMusicVolume(0.5f);
    TQUtils::playBackgroundMusic("sound/background1.mp3");
    clearAudio();

    TQUtils::setIsBGMusicMute(true);
    EXPECT_EQ(audioCalls(), Calls{"setMusicVolume 0"});
    // -1 equals neither state of the flag, so it cannot be mistaken for a stored value.
    EXPECT_EQ(storedInteger("isBGMusicMute", -1), 1);

    clearAudio();
    TQUtils::setIsBGMusicMute(false);
    // Unmuting brings back the volume chosen before the mute, here 0.5, not full volume.
    EXPECT_EQ(audioCalls(), Calls{"setMusicVolume 0.5"});
    EXPECT_EQ(storedInteger("isBGMusicMute", -1), 0);

    clearAudio();
    TQUtils::setIsBGMusicMute(false);  // unchanged: nothing at all
    EXPECT_TRUE(audioCalls().empty());
}

TEST_F(TQUtilsMusicTest, MutedFromAnEarlierSessionStartsTheTrackSilently) {
    TQUtils::setIsBGMusicMute(true);  // no track yet: only the store changes
    EXPECT_TRUE(audioCalls().empty());
    // Dropping the state in memory forces the next getter to take the flag from the store.
    TQUtils::resetSoundState();  // next start reads the store
    EXPECT_TRUE(TQUtils::getIsBGMusicMute());
    TQUtils::playBackgroundMusic("sound/background2.mp3");
    // The volume must fall to zero before the track starts, or its first moments would be heard.
    EXPECT_EQ(audioCalls(), (Calls{"setMusicVolume 0", "playMusic sound/background2.mp3 loop=1"}));
}

TEST_F(TQUtilsMusicTest, PausingMutingWaitsForUnmuteToStart) {
    TQUtils::setVolume0ToMute(false);
    TQUtils::setIsBGMusicMute(true);
    // In pausing mode a muted start only remembers the track; the unmute below then has to play
    // it, as there is nothing to resume.
    TQUtils::playBackgroundMusic("sound/background3.mp3");
    EXPECT_TRUE(audioCalls().empty());
    TQUtils::setIsBGMusicMute(false);
    EXPECT_EQ(audioCalls(), Calls{"playMusic sound/background3.mp3 loop=1"});

    clearAudio();
    TQUtils::setIsBGMusicMute(true);
    TQUtils::setIsBGMusicMute(false);  // the same track: resumed, not restarted
    EXPECT_EQ(audioCalls(), (Calls{"pauseMusic", "resumeMusic"}));
}

TEST_F(TQUtilsMusicTest, BackgroundAndForegroundRestartTheTrackFromItsBeginning) {
    TQUtils::playBackgroundMusic("sound/background0.mp3");
    clearAudio();
    TQUtils::pauseMusic();
    EXPECT_EQ(audioCalls(), (Calls{"stopMusic release=0", "stopAllEffects"}));
    clearAudio();
    // The track was stopped, not paused, so its remembered name is what allows it to be played
    // again.
    TQUtils::resumeMusic();
    EXPECT_EQ(audioCalls(), Calls{"playMusic sound/background0.mp3 loop=1"});
}

TEST_F(TQUtilsMusicTest, MutedMusicIsNotTouchedByBackgroundOrForeground) {
    TQUtils::playBackgroundMusic("sound/background0.mp3");
    TQUtils::setIsBGMusicMute(true);
    clearAudio();
    TQUtils::pauseMusic();
    TQUtils::resumeMusic();
    EXPECT_TRUE(audioCalls().empty());
}

TEST_F(TQUtilsMusicTest, StoppedMusicStaysStoppedAfterForeground) {
    TQUtils::playBackgroundMusic("sound/background0.mp3");
    TQUtils::stopBackgroundMusic();
    clearAudio();
    TQUtils::stopBackgroundMusic();  // nothing playing: no second stop
    // An explicit stop, unlike pauseMusic(), leaves no track for the foreground to restart.
    TQUtils::resumeMusic();
    EXPECT_TRUE(audioCalls().empty());
}

TEST_F(TQUtilsMusicTest, VolumeWaitsWhileMutedByVolumeZero) {
    TQUtils::playBackgroundMusic("sound/background0.mp3");
    TQUtils::setIsBGMusicMute(true);
    clearAudio();
    TQUtils::setBackgroundMusicVolume(0.25f);
    // Passing 0.25 on at once would make the muted track audible, so it is only remembered until
    // the unmute.
    EXPECT_TRUE(audioCalls().empty());
    EXPECT_FLOAT_EQ(TQUtils::getBackgroundMusicVolume(), 0.25f);
    TQUtils::setIsBGMusicMute(false);
    EXPECT_EQ(audioCalls(), Calls{"setMusicVolume 0.25"});
}

}  // namespace
