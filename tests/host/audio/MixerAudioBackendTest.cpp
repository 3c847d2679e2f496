/*
 * Plays a missing, an empty, a garbled and a half-length copy of one sound through the real mixer
 * backend and counts the log lines each causes. A table drives the same run of preload, effect and
 * music calls for each file, and a log capture opened per case keeps the counts apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "host/audio/MixerAudioBackend.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Damaged sounds through the real mixer on SDL's silent driver: a file that cannot be decoded is
// named once however often it is played, and plays nothing; a sound cut short plays what is left.
TEST(MixerAudioBackendTest, ADamagedSoundIsNamedOnceAndPlaysNothing) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver variable has to be set before this line, since SDL reads it when its audio is
    // initialised.
    host::MixerAudioBackend mixer;
    if (!mixer.isOpen()) GTEST_SKIP() << "no SDL audio, not even its dummy driver";
    TempFolder folder;
    const std::string sound = readAll(RESOURCES_DIR "/sound/button.mp3");
    ASSERT_FALSE(sound.empty());
    std::string garbled = sound;
    // The fixed seed gives the same garbage on each run. The top byte is used because the low bits
    // of such a generator repeat after short periods.
    uint32_t noise = 19;
    for (size_t i = 0; i < garbled.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        garbled[i] = static_cast<char>(noise >> 24);
    }
    const struct {
        const char* damage;
        std::string file;
        size_t lines;
    } cases[] = {
        {"missing", folder / "missing.mp3", 1},
        {"empty", folder.write("empty.mp3", ""), 1},
        {"garbled", folder.write("garbled.mp3", garbled), 1},
        {"truncated", folder.write("truncated.mp3", sound.substr(0, sound.size() / 2)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        LogCapture log;
        mixer.preloadEffect(c.file);
        mixer.playEffect(1, c.file, false);
        mixer.playEffect(2, c.file, true);
        mixer.preloadMusic(c.file);
        mixer.playMusic(c.file, true);
        mixer.stopMusic(true);
        EXPECT_EQ(log.getLines().size(), c.lines);
        // The lines must also name the file, so an unrelated message cannot make up the expected
        // total.
        EXPECT_EQ(log.count(c.file), log.getLines().size());
    }
    mixer.stopAllEffects();
}

}  // namespace
