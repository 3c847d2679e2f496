/*
 * Plays one music track and many overlapping effects through SDL_mixer. Sounds are loaded on first
 * use and kept by path; m_open guards the mixer calls, and without a device the maps and the
 * channel table stay empty. The caller's effect ids are tied to mixer channels through
 * m_channelOwner, which playEffect fills and the calls for a single effect search. Whatever frees
 * a sound must first stop it and then drop it from its map, or a later play would use a dead
 * pointer.
 */
#include "host/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"

namespace host {

namespace {

constexpr int kChannels = 32;

// Scales 0 ... 1 to the mixer's 0 ... 128, rounded to the nearest step: 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The sound loaded on first use and kept under its path; null (one log line) when unreadable, and
// remembered so, as a sound is asked for at every play.
template <typename Sound, typename Load>
Sound* loadOnce(std::map<std::string, Sound*>& loaded, const std::string& path, const char* kind, Load load) {
    auto it = loaded.find(path);
    if (it != loaded.end()) return it->second;
    Sound* sound = load(path.c_str());
    // Stored even when null: the next request finds the entry above and returns at once, without
    // another disk access or log line.
    loaded[path] = sound;
    if (!sound) {
        eng::logContentFault(eng::LogLevel::Warning, "MixerAudio", path, "cannot load %s: %s (%s)", kind,
                             Mix_GetError(), path.c_str());
        return nullptr;
    }
    return sound;
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ENG_LOGE("MixerAudio", "no audio subsystem, sound is off (%s)", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ENG_LOGE("MixerAudio", "cannot open the audio device, sound is off (%s)", Mix_GetError());
        // Undoes the initialisation above, because the destructor does nothing while m_open is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Sized by the number of channels the mixer really provides, which playEffect and unloadEffect
    // rely on as their bound.
    m_channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    m_open = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!m_open) return;
    // Playback stops before the sounds are freed, and they are freed before the device closes.
    // Failed loads sit in the maps as null, which both free functions accept.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
    for (auto& [path, music] : m_music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudioBackend::music(const std::string& path) {
    return m_open ? loadOnce(m_music, path, "music", Mix_LoadMUS) : nullptr;
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& path) {
    // Wrapped in a lambda because Mix_LoadWAV is a macro in some SDL_mixer releases and could not
    // be passed by name.
    return m_open ? loadOnce(m_chunks, path, "effect", [](const char* file) { return Mix_LoadWAV(file); })
                  : nullptr;
}

void MixerAudioBackend::preloadMusic(const std::string& path) {
    music(path);
}

void MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    Mix_Music* track = music(path);
    if (!track) return;
    if (Mix_PlayMusic(track, loop ? -1 : 0) != 0) {
        ENG_LOGW("MixerAudio", "cannot play music: %s (%s)", Mix_GetError(), path.c_str());
        return;
    }
    // Set only once the track has started, so that stopMusic releases a track that was really
    // played.
    m_currentMusic = path;
}

void MixerAudioBackend::stopMusic(bool release) {
    if (!m_open) return;
    Mix_HaltMusic();
    // Without `release` the track stays loaded and its path remembered, so a later call can still
    // free it.
    if (!release || m_currentMusic.empty()) return;
    auto it = m_music.find(m_currentMusic);
    if (it != m_music.end()) {
        Mix_FreeMusic(it->second);
        m_music.erase(it);
    }
    m_currentMusic.clear();
}

void MixerAudioBackend::pauseMusic() {
    if (m_open) Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    if (m_open) Mix_ResumeMusic();
}

bool MixerAudioBackend::isMusicPlaying() const {
    // The mixer counts paused music as playing, hence the second test.
    return m_open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) {
    if (m_open) Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudioBackend::preloadEffect(const std::string& path) {
    chunk(path);
}

void MixerAudioBackend::playEffect(unsigned int id, const std::string& path, bool loop) {
    Mix_Chunk* sound = chunk(path);
    if (!sound) return;
    // -1 takes any free channel. When all are busy the new effect is dropped and the running ones
    // go on.
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= m_channelOwner.size()) {
        ENG_LOGD("MixerAudio", "no free channel (%s)", path.c_str());
        return;
    }
    // Overwrites the id of the effect that used this channel before, which can no longer be found
    // from here on.
    m_channelOwner[static_cast<size_t>(channel)] = id;
}

int MixerAudioBackend::channelOf(unsigned int id) const {
    for (size_t channel = 0; channel < m_channelOwner.size(); ++channel) {
        // The owner entry outlives its effect, so the channel must also still be active. A paused
        // channel counts as active, which is how resumeEffect finds it again.
        if (m_channelOwner[channel] == id && Mix_Playing(static_cast<int>(channel))) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

void MixerAudioBackend::stopEffect(unsigned int id) {
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::pauseEffect(unsigned int id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::resumeEffect(unsigned int id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::stopAllEffects() {
    if (m_open) Mix_HaltChannel(-1);
}

void MixerAudioBackend::pauseAllEffects() {
    if (m_open) Mix_Pause(-1);
}

void MixerAudioBackend::resumeAllEffects() {
    if (m_open) Mix_Resume(-1);
}

// Also forgets a load that failed, so the next play of this path tries the file again.
void MixerAudioBackend::unloadEffect(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it == m_chunks.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (int channel = 0; channel < static_cast<int>(m_channelOwner.size()); ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == it->second) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    if (m_open) Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace host
