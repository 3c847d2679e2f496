#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The game's sound: one background track and short effects, each addressed by resource name.
// Names go through the file search paths; a missing file logs one line (once per name) and plays
// nothing, and playEffect still answers a fresh id so callers need no special case.
// Sound goes to a backend: the null one (records calls) until the host installs a real one.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    // Takes over `backend` and gives it the current volumes; null restores the null backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return m_backend.get(); }

    // --- Background music ---
    void preloadBackgroundMusic(const std::string& name);
    void playBackgroundMusic(const std::string& name, bool loop = false);
    // With `releaseData` the track is also unloaded.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1

    // --- Effects ---
    void preloadEffect(const std::string& name);
    // An id for stopEffect / pauseEffect / resumeEffect; never 0.
    unsigned int playEffect(const std::string& name, bool loop = false);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void unloadEffect(const std::string& name);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);  // clamped to 0..1

private:
    AudioEngine();
    // The file's full path, or "" after logging (once) that it is missing.
    std::string resolve(const std::string& name);
    unsigned int nextEffectId();

    std::unique_ptr<AudioBackend> m_backend;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
    unsigned int m_lastEffectId = 0;
    std::set<std::string> m_reportedMissing;
};

}  // namespace eng
