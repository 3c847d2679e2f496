/*
 * Checks the registry of sound effects in TQUtils, and what playing and muting send to the audio
 * backend. Effects are added under a key, found by key or index, and played through the recording
 * backend of the fixture. The registry and mute state live in TQUtils, and the fixture resets them
 * before each test.
 */
#include <gtest/gtest.h>

#include "app/utils/TQUtils.h"
#include "tests/app/support/AppServicesFixture.h"

namespace {

using Calls = std::vector<std::string>;
// What the play functions return when nothing was played: -1 as an unsigned value.
constexpr unsigned kNoSound = static_cast<unsigned>(-1);

class TQUtilsEffectsTest : public AppServicesFixture {};

TEST_F(TQUtilsEffectsTest, KeysAreFileNamesUpToTheLastDot) {
    TQUtils::addEffect("sound/button.mp3");
    TQUtils::addEffect("sound/a.b.mp3");
    TQUtils::addEffect("noext");
    TQUtils::addEffect("custom", "sound/close.mp3");
    EXPECT_EQ(TQUtils::getEffectIndexByKey("button"), 0);
    // "sound/a.b.mp3" loses its folder and ".mp3", leaving "a.b"; cutting at the first dot would
    // leave "a".
    EXPECT_EQ(TQUtils::getEffectIndexByKey("a.b"), 1);
    EXPECT_EQ(TQUtils::getEffectIndexByKey("noext"), 2);
    EXPECT_EQ(TQUtils::getEffectIndexByKey("custom"), 3);
    // Keys are case-sensitive, and a key that is not found gives -1.
    EXPECT_EQ(TQUtils::getEffectIndexByKey("Button"), -1);
}

TEST_F(TQUtilsEffectsTest, DuplicatesStayButOnlyTheFirstIsFound) {
    TQUtils::addEffect("sound/button.mp3");
    TQUtils::addEffect("button", "sound/close.mp3");
    TQUtils::addEffectOnce("other/button.wav");
    // addEffect() accepts a key that is already taken, while addEffectOnce() skips it, so three
    // calls leave two entries.
    EXPECT_EQ(TQUtils::getEffectCount(), 2);
    clearAudio();
    TQUtils::playEffect("button");
    EXPECT_EQ(audioCalls().size(), 1u);
    EXPECT_NE(audioCalls()[0].find("sound/button.mp3"), std::string::npos);
}

TEST_F(TQUtilsEffectsTest, UnknownKeysAndIndexesPlayNothing) {
    TQUtils::addEffect("sound/button.mp3");
    clearAudio();
    EXPECT_EQ(TQUtils::playEffect("forParentBird"), kNoSound);
    // One effect is registered, so index 0 is the only valid one and 1 is just past the end.
    EXPECT_EQ(TQUtils::playEffectByIndex(1), kNoSound);
    // Forcing does not lift the range check.
    EXPECT_EQ(TQUtils::playEffectForceByIndex(-1), kNoSound);
    EXPECT_TRUE(audioCalls().empty());
}

TEST_F(TQUtilsEffectsTest, VolumeZeroMutingStillPlaysSilently) {
    TQUtils::addEffect("sound/button.mp3");
    TQUtils::setIsEffectMute(true);
    // Read from the file, so the mute was written to disk at once and not only kept in memory.
    EXPECT_EQ(storedInteger("isEffectMute", -1), 1);
    clearAudio();
    unsigned id = TQUtils::playEffect("button", true);
    EXPECT_NE(id, kNoSound);
    // Muted by volume, the effect still gets a real id, and the volume is set to 0 again just
    // before it plays.
    EXPECT_EQ(audioCalls(),
              (Calls{"setEffectsVolume 0", "playEffect " + std::to_string(id) + " sound/button.mp3 loop=1"}));
    clearAudio();
    TQUtils::setIsEffectMute(false);
    EXPECT_EQ(audioCalls(), Calls{"setEffectsVolume 1"});
}

TEST_F(TQUtilsEffectsTest, PausingMutingRefusesButForceStillPlays) {
    TQUtils::setVolume0ToMute(false);
    TQUtils::addEffect("sound/button.mp3");
    TQUtils::setIsEffectMute(true);
    EXPECT_EQ(audioCalls().back(), "pauseAllEffects");
    clearAudio();
    EXPECT_EQ(TQUtils::playEffect("button"), kNoSound);
    EXPECT_TRUE(audioCalls().empty());
    // Forcing skips the mute check that refused the same key just above.
    EXPECT_NE(TQUtils::playEffectForce("button"), kNoSound);
    EXPECT_EQ(audioCalls().size(), 1u);
    TQUtils::setIsEffectMute(false);
    EXPECT_EQ(audioCalls().back(), "resumeAllEffects");
}

TEST_F(TQUtilsEffectsTest, ClearUnloadsEveryFileAndEmptiesTheRegistry) {
    TQUtils::addEffect("sound/button.mp3");
    TQUtils::addEffect("sound/close.mp3");
    clearAudio();
    TQUtils::clearEffect();
    // Files are unloaded in the order in which they were added.
    EXPECT_EQ(audioCalls(), (Calls{"unloadEffect sound/button.mp3", "unloadEffect sound/close.mp3"}));
    EXPECT_EQ(TQUtils::getEffectCount(), 0);
}

}  // namespace
