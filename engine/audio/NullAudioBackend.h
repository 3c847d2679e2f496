#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing and records every call, for headless runs and tests. Each call is one line:
// the operation followed by its arguments, e.g. "playEffect 3 /res/sound/button.mp3 loop=0",
// "setMusicVolume 0.5", "stopMusic release=1".
class NullAudioBackend : public AudioBackend {
public:
    const std::vector<std::string>& getCalls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return m_musicStarted && !m_musicPaused; }
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void playEffect(unsigned int id, const std::string& path, bool loop) override;
    void stopEffect(unsigned int id) override;
    void pauseEffect(unsigned int id) override;
    void resumeEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

private:
    void record(std::string line) { m_calls.push_back(std::move(line)); }

    std::vector<std::string> m_calls;
    bool m_musicStarted = false;
    bool m_musicPaused = false;
};

}  // namespace eng
