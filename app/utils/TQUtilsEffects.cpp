/*
 * Keeps a registry of effect files and plays them by key or index through the audio engine. A key
 * is first looked up to an index; the plain play functions then check the mute switch, while the
 * Force variants go straight to the file. The switch lives in SoundState, whose volume0Mute
 * decides whether muting works by volume or by pausing.
 */
#include "app/utils/SoundState.h"
#include "app/utils/TQUtils.h"
#include "engine/audio/AudioEngine.h"

namespace {

constexpr unsigned kNoSound = static_cast<unsigned>(-1);

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}

// The file name without folder and extension; only the last dot ends the key.
std::string effectKey(const std::string& path) {
    std::string name = TQUtils::getFileName(path);
    // "sfx/hit.big.wav" gives "hit.big"; a name without a dot is its own key.
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

void TQUtils::addEffect(const std::string& path) {
    addEffect(effectKey(path), path);
}

void TQUtils::addEffect(const std::string& key, const std::string& path) {
    SoundState& s = SoundState::shared();
    // Key and file are appended together, as one index serves both vectors. A repeated key is
    // appended too, but lookup then finds the earlier entry.
    s.effectKeys.push_back(key);
    s.effectFiles.push_back(path);
    audio()->preloadEffect(path);
}

void TQUtils::addEffectOnce(const std::string& path) {
    // Compares keys, not paths: once "a/hit.wav" is registered, "b/hit.wav" is skipped.
    if (getEffectIndexByKey(effectKey(path)) < 0) addEffect(path);
}

int TQUtils::getEffectIndexByKey(const std::string& key) {
    const std::vector<std::string>& keys = SoundState::shared().effectKeys;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

int TQUtils::getEffectCount() {
    return static_cast<int>(SoundState::shared().effectKeys.size());
}

unsigned TQUtils::playEffect(const std::string& key, bool loop) {
    return playEffectByIndex(getEffectIndexByKey(key), loop);
}

unsigned TQUtils::playEffectForce(const std::string& key, bool loop) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop);
}

unsigned TQUtils::playEffectByIndex(int index, bool loop) {
    if (getIsEffectMute()) {
        // Volume-zero muting plays silently, so the caller still gets a sound id.
        if (!SoundState::shared().volume0Mute) return kNoSound;
        audio()->setEffectsVolume(0.f);
    }
    return playEffectForceByIndex(index, loop);
}

unsigned TQUtils::playEffectForceByIndex(int index, bool loop) {
    const std::vector<std::string>& files = SoundState::shared().effectFiles;
    // An unknown key arrives here as -1 from the lookup and ends as kNoSound.
    if (index < 0 || index >= static_cast<int>(files.size())) return kNoSound;
    return audio()->playEffect(files[static_cast<size_t>(index)], loop);
}

void TQUtils::stopEffect(unsigned soundId) {
    audio()->stopEffect(soundId);
}

void TQUtils::stopAllEffect() {
    audio()->stopAllEffects();
}

bool TQUtils::getIsEffectMute() {
    return SoundState::readSwitch(SoundState::shared().effectMute, "isEffectMute");
}

void TQUtils::setIsEffectMute(bool mute) {
    SoundState& s = SoundState::shared();
    // An unchanged switch touches neither the store nor the engine's volume or pause state.
    if (getIsEffectMute() == mute) return;
    SoundState::writeSwitch(s.effectMute, "isEffectMute", mute);
    if (s.volume0Mute) {
        audio()->setEffectsVolume(mute ? 0.f : 1.f);
    } else if (mute) {
        audio()->pauseAllEffects();
    } else {
        audio()->resumeAllEffects();
    }
}

void TQUtils::releaseEffect(const std::string& path) {
    // The registry entry stays, so the indexes of the other effects do not shift.
    audio()->unloadEffect(path);
}

void TQUtils::clearEffect() {
    SoundState& s = SoundState::shared();
    // Unloading needs the file names, so it runs before the lists are emptied.
    for (const std::string& file : s.effectFiles) audio()->unloadEffect(file);
    s.effectKeys.clear();
    s.effectFiles.clear();
}
