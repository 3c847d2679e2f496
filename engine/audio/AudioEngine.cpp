/*
 * Passes sound requests from one shared object on to an interchangeable backend. Names are turned
 * into full paths first, and a request whose file is not found stops there. The engine itself
 * keeps the volumes, the effect id counter and the names already reported missing, while it asks
 * the backend whether music is playing. Stop, pause and resume go straight through without a check
 * here.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

namespace {
std::unique_ptr<AudioEngine> g_instance;

float clampVolume(float volume) {
    return std::clamp(volume, 0.f, 1.f);
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!g_instance) g_instance.reset(new AudioEngine());
    return g_instance.get();
}

void AudioEngine::destroyInstance() {
    // The next getInstance() builds a new engine with the null backend and full volumes; pointers
    // from earlier calls dangle.
    g_instance.reset();
}

AudioEngine::AudioEngine() : m_backend(std::make_unique<NullAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // The volumes live in the engine, so a new backend has to be told them; a track playing on the
    // old one is not carried over.
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

std::string AudioEngine::resolve(const std::string& name) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    // insert().second is true only for the first miss of a name. The set only silences the log:
    // the lookup is still made on every call.
    if (path.empty() && m_reportedMissing.insert(name).second) {
        ENG_LOGW("AudioEngine", "sound file not found (%s)", name.c_str());
    }
    return path;
}

unsigned int AudioEngine::nextEffectId() {
    // 0 and the all-ones value never name a sound: callers use them for "none".
    if (++m_lastEffectId == 0xffffffffu) m_lastEffectId = 1;
    return m_lastEffectId;
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    std::string path = resolve(name);
    if (!path.empty()) m_backend->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    std::string path = resolve(name);
    // A missing file leaves the current track as it is.
    if (!path.empty()) m_backend->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    m_backend->stopMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic() {
    m_backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    m_backend->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return m_backend->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

void AudioEngine::preloadEffect(const std::string& name) {
    std::string path = resolve(name);
    if (!path.empty()) m_backend->preloadEffect(path);
}

unsigned int AudioEngine::playEffect(const std::string& name, bool loop) {
    // The id is used up even when the file is missing: a failed first call returns 1 and the next
    // call returns 2.
    unsigned int id = nextEffectId();
    std::string path = resolve(name);
    if (!path.empty()) m_backend->playEffect(id, path, loop);
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    m_backend->stopEffect(id);
}

void AudioEngine::pauseEffect(unsigned int id) {
    m_backend->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned int id) {
    m_backend->resumeEffect(id);
}

void AudioEngine::stopAllEffects() {
    m_backend->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    m_backend->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    m_backend->resumeAllEffects();
}

void AudioEngine::unloadEffect(const std::string& name) {
    // Bypasses resolve(), so unloading a missing file logs nothing here and does not use up that
    // name's one warning.
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (!path.empty()) m_backend->unloadEffect(path);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

}  // namespace eng
