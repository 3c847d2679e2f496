/*
 * Puts a recording backend behind the audio engine and compares the text of the calls that reach
 * it. SetUp creates sound files in a temporary folder and makes that folder the search path, so
 * relative names given to the engine arrive at the backend as full paths; file() builds the same
 * paths for the expected lists. TearDown destroys both singletons, so volumes and search paths do
 * not carry over into the next test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::AudioEngine;
using Calls = std::vector<std::string>;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Empty files are enough, since the tests only need the names to resolve.
        m_temp.write("sound/background0.mp3", "");
        m_temp.write("sound/button.mp3", "");
        eng::FileUtils::getInstance()->setSearchPaths({m_temp.path()});
        auto backend = std::make_unique<eng::NullAudioBackend>();
        // Taken before the move, which empties the unique_ptr. From then on the engine owns the
        // backend.
        m_backend = backend.get();
        audio()->setBackend(std::move(backend));
        // Installing a backend already sends it both volumes; without this, those two calls would
        // head every expected list.
        m_backend->clearCalls();
    }
    void TearDown() override {
        AudioEngine::destroyInstance();
        eng::FileUtils::destroyInstance();
    }
    static AudioEngine* audio() { return AudioEngine::getInstance(); }
    std::string file(const std::string& name) const { return m_temp / name; }

    TempFolder m_temp;
    // Not owned: valid until the engine gets another backend or is destroyed.
    eng::NullAudioBackend* m_backend = nullptr;
};

TEST_F(AudioEngineTest, TheNullBackendRecordsEveryCallWithItsArguments) {
    audio()->preloadEffect("sound/button.mp3");
    audio()->playBackgroundMusic("sound/background0.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->setBackgroundMusicVolume(0.5f);
    unsigned int first = audio()->playEffect("sound/button.mp3");
    unsigned int second = audio()->playEffect("sound/button.mp3", true);
    audio()->pauseEffect(second);
    audio()->resumeEffect(second);
    audio()->stopEffect(first);
    // Out of range on purpose: the backend has to receive the clamped value 1.
    audio()->setEffectsVolume(3.f);
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic(true);
    audio()->unloadEffect("sound/button.mp3");

    // Ids are never 0 here, and two plays of one sound get different ids, so each can be paused or
    // stopped by itself.
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    const std::string button = file("sound/button.mp3");
    // The whole list is compared, so an extra, missing or reordered call fails. Asking whether
    // music is playing leaves no entry.
    EXPECT_EQ(m_backend->getCalls(), (Calls{
                                         "preloadEffect " + button,
                                         "playMusic " + file("sound/background0.mp3") + " loop=1",
                                         "setMusicVolume 0.5",
                                         "playEffect " + std::to_string(first) + " " + button + " loop=0",
                                         "playEffect " + std::to_string(second) + " " + button + " loop=1",
                                         "pauseEffect " + std::to_string(second),
                                         "resumeEffect " + std::to_string(second),
                                         "stopEffect " + std::to_string(first),
                                         "setEffectsVolume 1",
                                         "pauseMusic",
                                         "resumeMusic",
                                         "stopAllEffects",
                                         "stopMusic release=1",
                                         "unloadEffect " + button,
                                     }));
    EXPECT_EQ(audio()->getEffectsVolume(), 1.f) << "volumes are clamped to 0..1";
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, AMissingFileLogsOnceAndPlaysNothing) {
    LogCapture log;
    // Even a sound that cannot be found gets its own non-zero id, while the backend hears nothing
    // of it.
    unsigned int id = audio()->playEffect("sound/missing.mp3");
    unsigned int again = audio()->playEffect("sound/missing.mp3");
    audio()->playBackgroundMusic("sound/missing.mp3");
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, again);
    EXPECT_TRUE(m_backend->getCalls().empty());
    // Three requests, two for an effect and one for music, share a single line in the log.
    EXPECT_EQ(log.count("AudioEngine: sound file not found (sound/missing.mp3)"), 1u);
}

TEST_F(AudioEngineTest, ANewBackendStartsWithTheCurrentVolumes) {
    audio()->setBackgroundMusicVolume(0.25f);
    // Clamped to 0, which is the value the new backend must be given.
    audio()->setEffectsVolume(-1.f);
    auto backend = std::make_unique<eng::NullAudioBackend>();
    eng::NullAudioBackend* fresh = backend.get();
    // The new backend missed both setters above, so the engine has to pass on the stored volumes
    // when it is installed, music first.
    audio()->setBackend(std::move(backend));
    EXPECT_EQ(fresh->getCalls(), (Calls{"setMusicVolume 0.25", "setEffectsVolume 0"}));
}

}  // namespace
