#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace host {

// Desktop sound through SDL2_mixer: the background track is mixer music, effects are chunks on
// mixing channels. If the audio device cannot be opened the backend stays silent (isOpen false).
class MixerAudioBackend : public eng::AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool isOpen() const { return m_open; }

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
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
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    // The channel still playing effect `id`, or -1 when it finished (channels are reused).
    int channelOf(unsigned int id) const;

    bool m_open = false;
    std::map<std::string, Mix_Music*> m_music;
    std::string m_currentMusic;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::vector<unsigned int> m_channelOwner;  // effect id last started on each channel
};

}  // namespace host
