#pragma once

#include <string>

namespace eng {

// What the audio engine needs of a sound system. Paths are full paths of existing files; effect ids
// are chosen by the audio engine (never 0) and stay unique for the process. Volumes are 0..1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // --- The background track (one at a time) ---
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    // With `release` the track's data is freed too.
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // --- Effects ---
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(unsigned int id, const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void pauseEffect(unsigned int id) = 0;
    virtual void resumeEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace eng
